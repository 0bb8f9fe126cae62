/*
 * Lays the text out in font pixels and scales the result to world units for the size and the
 * origin. No layout is cached: size() and blockOrigin() each run a full one per call.
 */
#include "engine/ui/WorldText.h"

namespace engine {

TextLayout WorldText::layout() const {
    TextGenerationSettings s;
    s.font = font ? font : Font::Default();
    s.fontSize = static_cast<float>(fontSize);
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.alignment = alignment == Alignment::Left ? TextAnchor::UpperLeft
                  : alignment == Alignment::Center ? TextAnchor::UpperCenter
                                                   : TextAnchor::UpperRight;
    s.color = color;
    const float unit = worldUnitsPerPixel();
    // The unit must be positive because it divides wrapWidth below. With characterSize 1 the unit
    // is 0.1, so a wrapWidth of 5 becomes 50 font pixels.
    const bool wraps = enableWordWrapping && wrapWidth > 0 && unit > 0;
    s.horizontalOverflow = wraps ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    const float width = wraps ? wrapWidth / unit : TextGenerator::GetPreferredWidth(text, s);
    s.extents = {width, 0};
    return TextGenerator::Generate(text, s);
}

Vector2 WorldText::size() const {
    const TextLayout l = layout();
    return Vector2(l.width, l.height) * worldUnitsPerPixel();
}

Vector2 WorldText::blockOrigin() const {
    const Vector2 s = size();
    return {-s.x * HorizontalAlignment(anchor), s.y * VerticalAlignment(anchor)};
}

}  // namespace engine
