/*
 * Keeps a texture's pixels in memory, row by row from the bottom, and moves them between callers,
 * image files, render targets and the render backend. Pixel writes change only this copy; Apply
 * hands the texture to the backend, and LoadImage calls Apply itself. Apply can also drop the
 * copy, after which pixel access fails through CheckReadable until LoadImage fills it again. Calls
 * with bad blocks, colour counts or image bytes log an error and leave the pixels as they were.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/internal/RenderBackend.h"

#include <limits>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Maps a coordinate into 0..size-1; size must be at least 1.
int Wrap(int v, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    int r = v % size;
    // In C++ the remainder takes the sign of the dividend: with size 4, -1 gives -1, which becomes
    // 3.
    return r < 0 ? r + size : r;
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture("Texture2D"), _format(format), _mipChain(mipChain) {
    // Both sides must be at least 1, or Wrap would divide by zero.
    if (width <= 0 || height <= 0) {
        Log::Error("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not valid; using 1x1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    _width = width;
    _height = height;
    // New textures read as opaque white, so an unfilled one tints nothing.
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Color32(255, 255, 255, 255));
}

// Pixel access has to ask this first: once Apply has dropped the pixels, the vector is empty and
// any index would be out of range.
bool Texture2D::CheckReadable() const {
    if (_readable) return true;
    Log::Error("Texture2D '" + name + "' is not readable", this);
    return false;
}

// Gives a valid index for any x and y. In a 4x4 repeating texture, (-1, 1) becomes 1 * 4 + 3 = 7.
int Texture2D::Index(int x, int y) const {
    return Wrap(y, _height, wrapMode) * _width + Wrap(x, _width, wrapMode);
}

Color32 Texture2D::Store(Color color) const {
    Color32 c = static_cast<Color32>(color);
    // RGB24 has no alpha, so pixels of that format are kept opaque whatever the caller passes.
    if (_format == TextureFormat::RGB24) c.a = 255;
    return c;
}

// Coordinates outside the image follow wrapMode here, whereas SetPixel ignores them.
Color Texture2D::GetPixel(int x, int y) const {
    if (!CheckReadable()) return Color();
    return Color(_pixels[static_cast<size_t>(Index(x, y))]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable()) return Color();
    // Pixel centres lie at half positions, hence the 0.5. With width 2, u = 0.5 gives fx = 0.5, an
    // even mix of pixels 0 and 1.
    const float fx = u * static_cast<float>(_width) - 0.5f, fy = v * static_cast<float>(_height) - 0.5f;
    // floor, not a plain cast, which rounds towards zero: for fx = -0.5 it gives x0 = -1 and tx =
    // 0.5, where a cast would give 0 and -0.5 and make the unclamped lerp extrapolate. GetPixel
    // then wraps the -1.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Color a = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!CheckReadable()) return;
    // Silently dropping outside pixels is what lets ReadPixels copy an area that overlaps the
    // edge.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y * _width + x)] = Store(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, _width, _height);
}

// The result is row by row from the block's lowest row: a 2x2 block at (1, 1) in a texture 4 wide
// reads indices 5, 6, 9 and 10. An empty block is allowed and gives an empty vector, the same as a
// failure.
std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    if (!CheckReadable()) return {};
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > _width || y + blockHeight > _height) {
        Log::Error("Texture2D.GetPixels: the block is outside the texture", this);
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i) out.emplace_back(_pixels[static_cast<size_t>((y + j) * _width + x + i)]);
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    SetPixels(0, 0, _width, _height, colors);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    if (!CheckReadable()) return;
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > _width || y + blockHeight > _height) {
        Log::Error("Texture2D.SetPixels: the block is outside the texture", this);
        return;
    }
    // An exact count keeps colors[k++] in range below. All checks come before the first write, so
    // a refused call changes nothing.
    if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)) {
        Log::Error("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours given for a block of " +
                       std::to_string(blockWidth * blockHeight) + " pixels",
                   this);
        return;
    }
    size_t k = 0;
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i)
            _pixels[static_cast<size_t>((y + j) * _width + x + i)] = Store(colors[k++]);
}

// Returns a copy; changes to it have to go back through SetPixels32.
std::vector<Color32> Texture2D::GetPixels32() const {
    if (!CheckReadable()) return {};
    return _pixels;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (!CheckReadable()) return;
    if (colors.size() != _pixels.size()) {
        Log::Error("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours given for " +
                       std::to_string(_pixels.size()) + " pixels",
                   this);
        return;
    }
    _pixels = colors;
    // Store is bypassed by the whole-vector copy, so its opaque-alpha rule for RGB24 is repeated
    // here.
    if (_format == TextureFormat::RGB24)
        for (auto& c : _pixels) c.a = 255;
}

// The first argument is ignored. The upload count rises even when no backend is active.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    ++_uploadCount;
    // Must run before the pixels are released below, while the texture still has them to hand
    // over.
    if (auto* backend = internal::RenderBackend::active()) backend->Upload(*this);
    if (makeNoLongerReadable) {
        _readable = false;
        _pixels.clear();
        // clear alone keeps the capacity, so this asks for the memory back. Width and height stay
        // valid.
        _pixels.shrink_to_fit();
    }
}

// Old contents are replaced with white, not scaled, and nothing is uploaded until Apply. A refusal
// is reported only by the return value, without a log entry.
bool Texture2D::Reinitialize(int width, int height) {
    if (width <= 0 || height <= 0 || !_readable) return false;
    _width = width;
    _height = height;
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(255, 255, 255, 255));
    return true;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& data, bool markNonReadable) {
    if (data.empty()) {
        Log::Error("Texture2D.LoadImage: no image bytes given; texture left unchanged", this);
        return false;
    }
    int w = 0, h = 0, components = 0;
    stbi_set_flip_vertically_on_load_thread(1);  // image rows come top first; ours bottom first
    // STBI_rgb_alpha forces four bytes per pixel whatever the file holds; components receives the
    // file's own channel count and is not used.
    unsigned char* decoded =
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &components, STBI_rgb_alpha);
    // stb keeps this setting per thread, so it is turned off at once, before either exit, to keep
    // later decodes on this thread from being flipped.
    stbi_set_flip_vertically_on_load_thread(0);
    if (!decoded) {
        const char* reason = stbi_failure_reason();
        Log::Error(std::string("Texture2D.LoadImage: the bytes are not a readable PNG or JPEG image (") +
                       (reason ? reason : "unknown") + "); texture left unchanged",
                   this);
        return false;
    }
    // Members change only from here on, after decoding has succeeded, which is how a failed load
    // leaves the texture intact.
    _width = w;
    _height = h;
    _format = TextureFormat::RGBA32;
    // A texture whose pixels were dropped earlier becomes readable again, unless markNonReadable
    // makes Apply drop them once more.
    _readable = true;
    _pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < _pixels.size(); ++i)
        _pixels[i] = Color32(decoded[i * 4], decoded[i * 4 + 1], decoded[i * 4 + 2], decoded[i * 4 + 3]);
    stbi_image_free(decoded);
    Apply(true, markNonReadable);
    return true;
}

// Reads the size without decoding the pixels and logs nothing on failure.
bool Texture2D::ReadImageSize(const std::vector<uint8_t>& data, int& width, int& height) {
    int components = 0;
    width = height = 0;
    // stb takes the length as an int, so larger buffers are refused; these early exits report 0x0.
    if (data.empty() || data.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    return stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &components) == 1;
}

// Rows top first, as image files store them.
std::vector<uint8_t> Texture2D::TopDownBytes() const {
    std::vector<uint8_t> bytes(_pixels.size() * 4);
    for (int y = 0; y < _height; ++y) {
        // With height 3, the bottom row y = 0 goes to file row 2 and y = 2 to row 0.
        const int row = _height - 1 - y;
        for (int x = 0; x < _width; ++x) {
            const Color32& c = _pixels[static_cast<size_t>(y * _width + x)];
            uint8_t* out = &bytes[static_cast<size_t>((row * _width + x) * 4)];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }
    }
    return bytes;
}

namespace {
// stb can deliver the encoded file in several pieces, so each one is added to the end of the
// vector passed as context.
void AppendChunk(void* context, void* chunk, int size) {
    auto* target = static_cast<std::vector<uint8_t>*>(context);
    auto* begin = static_cast<uint8_t*>(chunk);
    target->insert(target->end(), begin, begin + size);
}
}  // namespace

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    if (!CheckReadable()) return {};
    const std::vector<uint8_t> bytes = TopDownBytes();
    std::vector<uint8_t> png;
    // The last argument is the row stride in bytes; rows are packed without padding, four bytes
    // per pixel.
    if (!stbi_write_png_to_func(AppendChunk, &png, _width, _height, 4, bytes.data(), _width * 4)) {
        Log::Error("Texture2D.EncodeToPNG: encoding failed", this);
        return {};
    }
    return png;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (!CheckReadable()) return {};
    const std::vector<uint8_t> bytes = TopDownBytes();
    std::vector<uint8_t> jpg;
    // Quality is limited to 1..100, so 0 encodes as 1 and 250 as 100. JPEG has no alpha channel,
    // so transparency is lost.
    if (!stbi_write_jpg_to_func(AppendChunk, &jpg, _width, _height, 4, bytes.data(), std::clamp(quality, 1, 100))) {
        Log::Error("Texture2D.EncodeToJPG: encoding failed", this);
        return {};
    }
    return jpg;
}

// Copies from the active render target, asking the backend first and falling back to
// pixel-by-pixel reads when there is none or it declines. The result stays in memory until Apply.
void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    if (!CheckReadable()) return;
    RenderTexture* target = RenderTexture::active();
    if (auto* backend = internal::RenderBackend::active()) {
        std::vector<Color32> read;
        if (backend->ReadPixels(target, source, read)) {
            // Fractions are cut off, so a width of 2.7 copies two columns. The backend's pixels
            // are taken as rows of w, with row j going to destY + j.
            const int w = static_cast<int>(source.width);
            for (int j = 0; j < static_cast<int>(source.height); ++j)
                for (int i = 0; i < w; ++i) SetPixel(destX + i, destY + j, Color(read[static_cast<size_t>(j * w + i)]));
            return;
        }
    }
    for (int j = 0; j < static_cast<int>(source.height); ++j) {
        for (int i = 0; i < static_cast<int>(source.width); ++i) {
            const int sx = static_cast<int>(source.x) + i, sy = static_cast<int>(source.y) + j;
            // With no active render target, this path fills the area with black.
            Color c = target ? target->ReadPixel(sx, sy) : Color::black();
            // SetPixel clips at the edges: with destX = -1 the first source column is dropped.
            SetPixel(destX + i, destY + j, c);
        }
    }
}

}  // namespace engine
