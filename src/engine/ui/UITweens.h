/*
 * Wraps component properties as tweens that run to an end value over a duration. Most pass a
 * getter and a setter to Tweens::ToProperty with the component as target. The two text tweens use
 * plain callbacks instead, so they guard the component with a Ref and set the target themselves.
 */
#pragma once

// Tween shortcuts for the user-interface toolkit. Each component is its tweens' target, so
// Tweens::Kill(component) reaches them and a destroyed component ends them quietly.

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine::TweenShortcuts {

inline Tween GraphicColor(Graphic* graphic, Color end, float duration) {
    return Tweens::ToProperty(graphic, &Graphic::color, &Graphic::set_color, end, duration);
}

// Reads the colour again at each write and replaces only alpha, so changes made to the other
// channels during the fade survive.
inline Tween Fade(Graphic* graphic, float end, float duration) {
    return Tweens::ToProperty(
        graphic, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            Color c = g.color();
            c.a = a;
            g.set_color(c);
        },
        end, duration);
}

inline Tween Fade(CanvasGroup* group, float end, float duration) {
    return Tweens::ToProperty(group, &CanvasGroup::alpha, &CanvasGroup::set_alpha, end, duration);
}

inline Tween AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Tweens::ToProperty(rect, &RectTransform::anchoredPosition, &RectTransform::set_anchoredPosition, end,
                              duration);
}

// Takes y afresh at each write, so an AnchorPosY tween can run on the same rectangle at the same
// time without either undoing the other.
inline Tween AnchorPosX(RectTransform* rect, float end, float duration) {
    return Tweens::ToProperty(
        rect, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) { r.set_anchoredPosition({x, r.anchoredPosition().y}); }, end, duration);
}

inline Tween AnchorPosY(RectTransform* rect, float end, float duration) {
    return Tweens::ToProperty(
        rect, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) { r.set_anchoredPosition({r.anchoredPosition().x, y}); }, end, duration);
}

inline Tween SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Tweens::ToProperty(rect, &RectTransform::sizeDelta, &RectTransform::set_sizeDelta, end, duration);
}

inline Tween Value(Slider* slider, float end, float duration) {
    return Tweens::ToProperty(
        slider, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.set_value(v); }, end, duration);
}

inline Tween NormalizedPosition(ScrollRect* scroll, Vector2 end, float duration) {
    return Tweens::ToProperty(
        scroll, [](ScrollRect& s) { return s.normalizedPosition(); },
        [](ScrollRect& s, Vector2 v) { s.set_normalizedPosition(v); }, end, duration);
}

// The callbacks hold a Ref rather than the raw pointer, so a call after the label is destroyed
// reads an empty string or writes nothing. The richText flag goes to the tween and does not change
// the label's own supportRichText.
inline Tween TextTo(Text* text, std::string end, float duration, bool richText = true) {
    Ref<Text> ref(text);
    return Tweens::Text([ref]() { return ref ? ref->text() : std::string(); },
                        [ref](const std::string& value) {
                            if (ref) ref->set_text(value);
                        },
                        std::move(end), duration, richText)
        .SetTarget(text);
}

// Needs no getter, since the start value is given: the label's current text is not read. Each step
// passes through set_text, which ignores an equal string, so steps that show the same number do
// not mark the layout dirty.
inline Tween CounterTo(Text* text, int from, int to, float duration, bool groupSeparators = true) {
    Ref<Text> ref(text);
    return Tweens::Counter(
               [ref](const std::string& value) {
                   if (ref) ref->set_text(value);
               },
               from, to, duration, groupSeparators)
        .SetTarget(text);
}

}  // namespace engine::TweenShortcuts
