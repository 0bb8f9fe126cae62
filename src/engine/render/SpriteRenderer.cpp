/*
 * Derives the renderer's local box from its sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Sprite.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Bounds b = sprite->bounds();
    // Flipping mirrors about the pivot, so only the centre moves.
    if (flipX) b.center.x = -b.center.x;
    if (flipY) b.center.y = -b.center.y;
    return b;
}

}  // namespace engine
