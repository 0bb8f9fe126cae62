/*
 * Holds the size and sampling settings that texture classes have in common.
 */
#pragma once

#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

// Base of images that materials sample. Shared between materials through std::shared_ptr.
class Texture : public Object {
public:
    Texture() = default;
    explicit Texture(std::string textureName) : Object(std::move(textureName)) {}
    ~Texture() override = default;

    int width() const { return _width; }
    int height() const { return _height; }

    // Texture2D reads wrapMode on the CPU as well, when GetPixel or GetPixelBilinear is given
    // coordinates outside the image.
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;

protected:
    // Derived classes set the size; it stays 0x0 until they do.
    int _width = 0;
    int _height = 0;
};

}  // namespace engine
