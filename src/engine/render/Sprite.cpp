/*
 * Computes a sprite's local box from its pixel rectangle.
 */
#include "engine/render/Sprite.h"

namespace engine {

Bounds Sprite::bounds() const {
    const float ppu = _pixelsPerUnit > 0 ? _pixelsPerUnit : 100.0f;
    const Vector3 size(_rect.width / ppu, _rect.height / ppu, 0);
    // A 100x50 rect with pivot (50, 0) at 100 pixels per unit gives centre (0, 0.25).
    const Vector3 center((_rect.width * 0.5f - _pivot.x) / ppu, (_rect.height * 0.5f - _pivot.y) / ppu, 0);
    return Bounds(center, size);
}

}  // namespace engine
