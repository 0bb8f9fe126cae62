#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawRecord.h"

#include <vector>

namespace engine {
class Mesh;
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace engine::internal {

// A rasterising backend behind the immediate commands. Headless runs have none and keep the
// recorded state only; a GPU backend installs itself while it runs. `target` none is the screen.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Clear(RenderTexture* target, bool clearDepth, bool clearColor, Color color, float depth) = 0;
    virtual void DrawMeshNow(RenderTexture* target, const Mesh& mesh, const DrawRecord& pass) = 0;
    // Rows from the bottom, `source` in pixels of the target; false when nothing could be read.
    virtual bool ReadPixels(RenderTexture* target, Rect source, std::vector<Color32>& pixels) = 0;
    // The texture's pixels changed (Texture2D::Apply), before they may be dropped.
    virtual void Upload(const Texture2D& texture) = 0;
    // The target's storage is about to go (release or destruction).
    virtual void Forget(const RenderTexture& target) = 0;

    static RenderBackend* active() { return _active; }
    static void set_active(RenderBackend* backend) { _active = backend; }

private:
    static inline RenderBackend* _active = nullptr;
};

}  // namespace engine::internal
