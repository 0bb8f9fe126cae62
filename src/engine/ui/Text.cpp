/*
 * Holds a label's text settings and turns them into a laid-out block through TextGenerator.
 * Setters store a value and mark the layout dirty only when it differs. Reads go the other way:
 * GetGenerationSettings gathers the fields, and layout() generates from them on demand and keeps
 * the result. FitsRect and TextRect build on that kept layout, while the preferred sizes run a
 * separate generation at each call.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

// The kept layout is not copied, so a copy generates its own at the first layout() call. The font
// is shared with the source.
Text::Text(const Text& other)
    : MaskableGraphic(other),
      ILayoutElement(other),
      alignByGeometry(other.alignByGeometry),
      _text(other._text),
      _font(other._font),
      _fontSize(other._fontSize),
      _fontStyle(other._fontStyle),
      _lineSpacing(other._lineSpacing),
      _richText(other._richText),
      _alignment(other._alignment),
      _horizontalOverflow(other._horizontalOverflow),
      _verticalOverflow(other._verticalOverflow),
      _bestFit(other._bestFit),
      _bestFitMin(other._bestFitMin),
      _bestFitMax(other._bestFitMax) {}

// The kept layout needs no reset here, because layout() compares its inputs itself.
void Text::Changed() { SetLayoutDirty(); }

void Text::set_text(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    Changed();
}

std::shared_ptr<Font> Text::font() const { return _font ? _font : Font::Default(); }

void Text::set_font(std::shared_ptr<Font> value) {
    // Compares pointers, not font contents.
    if (value == _font) return;
    _font = std::move(value);
    Changed();
}

namespace {
template <class T>
bool Assign(T& member, T value) {
    if (member == value) return false;
    member = value;
    return true;
}
}  // namespace

void Text::set_fontSize(int value) {
    if (Assign(_fontSize, value)) Changed();
}
void Text::set_fontStyle(FontStyle value) {
    if (Assign(_fontStyle, value)) Changed();
}
void Text::set_lineSpacing(float value) {
    if (Assign(_lineSpacing, value)) Changed();
}
void Text::set_supportRichText(bool value) {
    if (Assign(_richText, value)) Changed();
}
void Text::set_alignment(TextAnchor value) {
    if (Assign(_alignment, value)) Changed();
}
void Text::set_horizontalOverflow(HorizontalWrapMode value) {
    if (Assign(_horizontalOverflow, value)) Changed();
}
void Text::set_verticalOverflow(VerticalWrapMode value) {
    if (Assign(_verticalOverflow, value)) Changed();
}
void Text::set_resizeTextForBestFit(bool value) {
    if (Assign(_bestFit, value)) Changed();
}
void Text::set_resizeTextMinSize(int value) {
    if (Assign(_bestFitMin, value)) Changed();
}
void Text::set_resizeTextMaxSize(int value) {
    if (Assign(_bestFitMax, value)) Changed();
}

// The box is a parameter because callers need different ones: the current rectangle for layout(),
// no limits for the preferred width, width alone for the preferred height.
TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = font();
    s.fontSize = static_cast<float>(_fontSize);
    s.fontStyle = _fontStyle;
    s.lineSpacing = _lineSpacing;
    s.richText = _richText;
    s.alignment = _alignment;
    s.horizontalOverflow = _horizontalOverflow;
    s.verticalOverflow = _verticalOverflow;
    s.extents = extents;
    s.resizeTextForBestFit = _bestFit;
    s.resizeTextMinSize = _bestFitMin;
    s.resizeTextMaxSize = _bestFitMax;
    s.color = color();
    return s;
}

const TextLayout& Text::layout() const {
    const RectTransform* rt = rectTransform();
    const TextGenerationSettings settings = GetGenerationSettings(rt ? rt->rect().size() : Vector2::zero());
    // Settings include the colour and the box, so a recolour or resize also regenerates.
    // Regenerating overwrites what an earlier returned reference points to.
    if (!_cache || _cache->text != _text || !(_cache->settings == settings))
        _cache = Cache{_text, settings, TextGenerator::Generate(_text, settings)};
    return _cache->layout;
}

bool Text::FitsRect() const {
    const RectTransform* rt = rectTransform();
    return TextGenerator::Fits(layout(), GetGenerationSettings(rt ? rt->rect().size() : Vector2::zero()));
}

Rect Text::TextRect() const {
    const RectTransform* rt = rectTransform();
    const Rect box = rt ? rt->rect() : Rect();
    const TextLayout& shown = layout();
    // Empty text still has one line, so no lines means that truncation dropped them all.
    if (shown.lines.empty()) return Rect(box.center().x, box.center().y, 0, 0);
    float left = box.width, right = 0, height = 0;
    for (const TextLine& line : shown.lines) {
        // Glyph positions already include the alignment offset. A line without glyphs has no
        // position to read, so its offset is worked out here.
        const float x = line.glyphCount > 0 ? shown.glyphs[static_cast<size_t>(line.firstGlyph)].position.x
                                            : (box.width - line.width) * HorizontalAlignment(_alignment);
        left = Mathf::Min(left, x);
        right = Mathf::Max(right, x + line.width);
        height += line.height;
    }
    // The shown lines stack from a top that the vertical alignment places in the box.
    const float top = box.yMax() - (box.height - height) * VerticalAlignment(_alignment);
    // Line offsets count from the box's left edge, hence the added xMin. With yMax 50, box height
    // 100, text height 30 and middle alignment, top is 50 - 70 * 0.5 = 15 and the bottom is -15.
    return Rect::MinMaxRect(box.xMin() + left, top - height, box.xMin() + right, top);
}

float Text::preferredWidth() const { return TextGenerator::GetPreferredWidth(_text, GetGenerationSettings({})); }

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // Depends on the current width, so the width must be settled before this is read.
    return TextGenerator::GetPreferredHeight(_text, GetGenerationSettings({rt ? rt->rect().width : 0.0f, 0.0f}));
}

}  // namespace engine
