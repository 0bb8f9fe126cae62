#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

// A CPU-side image; row 0 is the bottom row, as in GL textures. Pixels are stored
// as bytes, so a colour read back is the written one quantised to 1/255.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    TextureFormat format() const { return _format; }
    bool mipChain() const { return _mipChain; }
    bool isReadable() const { return _readable; }

    // Out-of-range coordinates follow wrapMode (Clamp clamps, the others repeat).
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // The whole image, row by row from the bottom; the count must be width * height.
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);

    // Uploads the pixels (headless: counts the uploads). makeNoLongerReadable drops CPU access.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int uploadCount() const { return _uploadCount; }
    // The stored pixels without the readable check, for the GPU backend's uploads (empty once
    // made non-readable).
    const std::vector<Color32>& storedPixels() const { return _pixels; }
    bool Reinitialize(int width, int height);

    // Decodes PNG or JPEG bytes (stb_image); the texture takes the image's size and RGBA32.
    // Bad bytes are logged and leave the texture unchanged.
    bool LoadImage(const std::vector<uint8_t>& data, bool markNonReadable = false);
    // The pixel size a PNG or JPEG holds, read from its header without decoding it; false for
    // bytes that are no such image.
    static bool ReadImageSize(const std::vector<uint8_t>& data, int& width, int& height);
    std::vector<uint8_t> EncodeToPNG() const;
    // quality 1..100.
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    // Copies a block of the active render texture (headless contents) into this texture.
    void ReadPixels(Rect source, int destX, int destY);

private:
    bool CheckReadable() const;
    std::vector<uint8_t> TopDownBytes() const;
    int Index(int x, int y) const;
    Color32 Store(Color color) const;
    TextureFormat _format;
    bool _mipChain;
    bool _readable = true;
    int _uploadCount = 0;
    std::vector<Color32> _pixels;
};

}  // namespace engine
