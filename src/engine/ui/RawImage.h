#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/MaskableGraphic.h"

#include <memory>

namespace engine {

class Texture;

// A texture drawn in the element's rectangle through the `uvRect` window of its coordinates.
class RawImage : public MaskableGraphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    // Sizes the rectangle to the shown part of the texture, in pixels.
    void SetNativeSize();
};

}  // namespace engine
