/*
 * Works out the layout sizes and drawing rectangles of an element that shows a sprite. The
 * measurements go through overrideSprite(), so a set override decides them in place of the plain
 * sprite, and pixelsPerUnit() converts sprite pixels to canvas units. GetFilledRect cuts down the
 * result of GetDrawingRect. Setters that affect min or preferred size mark the layout dirty.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::set_sprite(std::shared_ptr<Sprite> value) {
    if (value == _sprite) return;
    _sprite = std::move(value);
    SetLayoutDirty();
}

void Image::set_overrideSprite(std::shared_ptr<Sprite> value) {
    if (value == _overrideSprite) return;
    _overrideSprite = std::move(value);
    SetLayoutDirty();
}

void Image::set_type(Type value) {
    if (value == _type) return;
    _type = value;
    SetLayoutDirty();
}

void Image::set_fillAmount(float value) { _fillAmount = Mathf::Clamp01(value); }

float Image::pixelsPerUnit() const {
    const Sprite* s = overrideSprite().get();
    const float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit : 100.0f;
    // A sprite at 200 on a canvas with reference 100 and multiplier 1 gives 2, so 64 sprite pixels
    // take 32 units. A zero or negative result becomes 1 because callers divide by it.
    const float ppu = spritePpu / reference * pixelsPerUnitMultiplier;
    return ppu > 0 ? ppu : 1.0f;
}

void Image::SetNativeSize() {
    const Sprite* s = overrideSprite().get();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const Vector2 size = s->rect().size() / pixelsPerUnit();
    // Joins the anchors first, so that sizeDelta is the full size and not a difference from the
    // parent's.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(size);
}

Rect Image::GetDrawingRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    const Sprite* s = overrideSprite().get();
    if (!preserveAspect || !s || (_type != Type::Simple && _type != Type::Filled)) return r;
    const Vector2 spriteSize = s->rect().size();
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt->pivot();
    // A sprite wider in proportion than the rectangle keeps the width and loses height: 2:1 in 100
    // by 100 gives a height of 50, and a pivot of 0.5 moves it up by 25. Otherwise the height is
    // kept and the width shrinks.
    if (spriteRatio > rectRatio) {
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

Rect Image::GetFilledRect() const {
    Rect r = GetDrawingRect();
    if (_type != Type::Filled) return r;
    if (fillMethod == FillMethod::Horizontal) {
        const float width = r.width * _fillAmount;
        // Filling from the right keeps the right edge in place: a width of 100 filled to 0.3
        // becomes 30 and x moves by 70. Radial methods leave the rectangle whole.
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) r.x += r.width - width;
        r.width = width;
    } else if (fillMethod == FillMethod::Vertical) {
        const float height = r.height * _fillAmount;
        if (fillOrigin == static_cast<int>(OriginVertical::Top)) r.y += r.height - height;
        r.height = height;
    }
    return r;
}

float Image::minWidth() const {
    const Sprite* s = overrideSprite().get();
    if (!s || (_type != Type::Sliced && _type != Type::Tiled)) return 0;
    // A sliced or tiled image should not get narrower than its two side borders: 10 and 10 pixels
    // at 2 pixels per unit give 10.
    return (s->border().x + s->border().z) / pixelsPerUnit();
}

float Image::minHeight() const {
    const Sprite* s = overrideSprite().get();
    if (!s || (_type != Type::Sliced && _type != Type::Tiled)) return 0;
    return (s->border().y + s->border().w) / pixelsPerUnit();
}

float Image::preferredWidth() const {
    const Sprite* s = overrideSprite().get();
    return s ? s->rect().width / pixelsPerUnit() : 0;
}

float Image::preferredHeight() const {
    const Sprite* s = overrideSprite().get();
    return s ? s->rect().height / pixelsPerUnit() : 0;
}

}  // namespace engine
