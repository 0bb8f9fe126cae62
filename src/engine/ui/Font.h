#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A TrueType font read with stb_truetype. Sizes are em sizes in canvas units (or pixels).
// Bold and italic use the family's sibling files ("-Bold", "-Oblique", "-BoldOblique" next to
// the regular file) when they exist, else the regular face. Shared through std::shared_ptr.
// One glyph's coverage image; `left` and `top` place its upper-left pixel from the pen on the
// baseline (y up), in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;  // rows from the top
};

class Font : public Object {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    Font();
    ~Font() override;
    Font(const Font&);
    Font& operator=(const Font&) = delete;

    // None, with a logged error, when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans, loaded once.
    static std::shared_ptr<Font> Default();

    const std::string& path() const { return _path; }
    bool HasCharacter(char32_t character) const;
    // Above the baseline (positive), below it (negative) and between lines, for a size.
    float Ascent(float size, FontStyle style = FontStyle::Normal) const;
    float Descent(float size, FontStyle style = FontStyle::Normal) const;
    float LineHeight(float size, FontStyle style = FontStyle::Normal) const;
    float GetAdvance(char32_t character, float size, FontStyle style = FontStyle::Normal) const;
    float GetKerning(char32_t left, char32_t right, float size, FontStyle style = FontStyle::Normal) const;
    // Rasterises a glyph at an em size in pixels; false for a size that is not positive.
    bool RasterizeGlyph(char32_t character, float pixelSize, FontStyle style, GlyphBitmap& out) const;

private:
    struct Face;
    const Face& FaceFor(FontStyle style) const;
    std::string _path;
    std::shared_ptr<Face> _faces[4];
};

}  // namespace engine
