/*
 * Adds a sprite, a colour and two flips to Renderer; without a sprite the local box is a default
 * Bounds.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    Bounds localBounds() const override;
};

}  // namespace engine
