#pragma once

#include "engine/math/Color.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Texture.h"

#include <vector>

namespace engine {

enum class RenderTextureFormat { ARGB32, Depth, ARGBHalf, Default, R8, RFloat, ARGBFloat };

// An off-screen render target. Headless, its colour buffer holds what GL::Clear wrote and the
// draws submitted into it are recorded in order (nothing is rasterised).
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;

    int depth() const { return _depth; }
    RenderTextureFormat format() const { return _format; }
    int antiAliasing = 1;
    bool useMipMap = false;

    // Allocates the buffers; using an uncreated texture as a target creates it.
    bool Create();
    // Frees the buffers and the draw record; the object stays usable.
    void Release();
    bool IsCreated() const { return _created; }

    // The current render target; none means the screen.
    static RenderTexture* active();
    static void set_active(RenderTexture* target);

    // Headless read-back of the colour buffer (clear colour (0, 0, 0, 0) when never cleared).
    Color ReadPixel(int x, int y) const;
    const std::vector<DrawRecord>& draws() const { return _draws; }
    int clearCount() const { return _clearCount; }

private:
    friend class GL;
    friend class Graphics;
    void ClearColor(Color color);
    int _depth;
    RenderTextureFormat _format;
    bool _created = false;
    int _clearCount = 0;
    std::vector<Color> _color;
    std::vector<DrawRecord> _draws;
};

}  // namespace engine
