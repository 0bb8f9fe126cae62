#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The box the text is laid out in; a width of 0 does not wrap.
    Vector2 extents;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Color color = Color::white();

    bool operator==(const TextGenerationSettings&) const = default;
};

struct TextGlyph {
    char32_t character = 0;
    // Left end of the glyph on its baseline, from the box's upper-left corner (y up).
    Vector2 position;
    float advance = 0;
    float size = 0;
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
};

struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;
    float height = 0;
    // Of the baseline, from the box's top (negative: below it).
    float baseline = 0;
};

struct TextLayout {
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    // The laid-out text's size (all lines, before truncation for `height`).
    float width = 0;
    float height = 0;
    float fontSizeUsed = 0;
    bool truncated = false;
    // A word longer than its line was split across lines.
    bool wordBroken = false;
};

// Lays text out: rich-text spans, explicit and wrapped line breaks (at spaces, or inside a word
// longer than the line), vertical truncation of lines that do not fit whole, alignment inside
// the box, and best fit (the largest size from min to max at which everything fits).
class TextGenerator {
public:
    static TextLayout Generate(const std::string& text, const TextGenerationSettings& settings);
    // Width of the widest line, unwrapped.
    static float GetPreferredWidth(const std::string& text, TextGenerationSettings settings);
    // Height of all lines, wrapped to the settings' width, untruncated.
    static float GetPreferredHeight(const std::string& text, TextGenerationSettings settings);
    // Whether a layout shows its whole text inside the settings' box: no line cut off, no word
    // split, nothing past the box's edges (a zero extent does not limit).
    static bool Fits(const TextLayout& layout, const TextGenerationSettings& settings);
};

}  // namespace engine
