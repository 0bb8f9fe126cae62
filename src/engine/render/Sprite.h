#pragma once

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace engine {

// A rectangle of a texture drawn as a picture: by UI images and sprite renderers. Shared
// through std::shared_ptr like textures.
class Sprite : public Object {
public:
    Sprite() = default;

    // `rect` in texture pixels; `pivot` normalised over the rect; `border` in pixels (left,
    // bottom, right, top) for sliced drawing.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->_texture = std::move(texture);
        sprite->_rect = rect;
        sprite->_pivot = Vector2(pivot.x * rect.width, pivot.y * rect.height);
        sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        sprite->_border = border;
        return sprite;
    }

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    Rect rect() const { return _rect; }
    Rect textureRect() const { return _rect; }
    // In pixels from the rect's lower-left corner.
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 border() const { return _border; }
    // Local box of the quad in world units, the pivot at the origin.
    Bounds bounds() const;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100.0f;
    Vector4 _border;
};

}  // namespace engine
