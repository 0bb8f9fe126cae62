#pragma once

#include "core/TavikBehavior.h"

namespace game {

// Carried by authored scenes; holds nothing and does nothing.
class TextureColorMatrix : public SerializedTavikBehavior {
public:
    TextureColorMatrix() = default;
    TextureColorMatrix(const TextureColorMatrix& other) = default;
};

}  // namespace game
