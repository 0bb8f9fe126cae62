#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// A label on a canvas: text with the rich-text subset (RichText.h), laid out in the element's
// rectangle. Without a font it uses the default font (DejaVu Sans). Its preferred sizes feed
// layout groups and size fitters: the unwrapped width, and the height wrapped to the current
// width.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    Text() = default;
    Text(const Text& other);

    const std::string& text() const { return _text; }
    void set_text(std::string value);
    // The set font, else the default font.
    std::shared_ptr<Font> font() const;
    void set_font(std::shared_ptr<Font> value);
    int fontSize() const { return _fontSize; }
    void set_fontSize(int value);
    FontStyle fontStyle() const { return _fontStyle; }
    void set_fontStyle(FontStyle value);
    float lineSpacing() const { return _lineSpacing; }
    void set_lineSpacing(float value);
    bool supportRichText() const { return _richText; }
    void set_supportRichText(bool value);
    TextAnchor alignment() const { return _alignment; }
    void set_alignment(TextAnchor value);
    bool alignByGeometry = false;
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void set_horizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void set_verticalOverflow(VerticalWrapMode value);
    bool resizeTextForBestFit() const { return _bestFit; }
    void set_resizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return _bestFitMin; }
    void set_resizeTextMinSize(int value);
    int resizeTextMaxSize() const { return _bestFitMax; }
    void set_resizeTextMaxSize(int value);

    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The layout for the current rectangle; recomputed when the text, settings or size changed.
    const TextLayout& layout() const;
    // The size best fit chose (the font size without best fit).
    float cachedFontSizeUsed() const { return layout().fontSizeUsed; }
    // Whether the whole text shows inside the rectangle: no line cut off, no word split across
    // lines, no line past an edge (overflow modes let text run past; that does not fit either).
    bool FitsRect() const;
    // The box the shown lines take, in the rectangle's local space.
    Rect TextRect() const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

private:
    void Changed();
    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;

    struct Cache {
        std::string text;
        TextGenerationSettings settings;
        TextLayout layout;
    };
    mutable std::optional<Cache> _cache;
};

}  // namespace engine
