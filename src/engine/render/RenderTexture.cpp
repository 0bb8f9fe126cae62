/*
 * Manages a headless colour buffer and the current render target. Create allocates the buffer,
 * which set_active does on demand, and Release empties it together with the draw record. The
 * target is held by Ref, so a destroyed texture does not stay behind as a dangling pointer.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/internal/RenderBackend.h"
#include "engine/render/internal/RenderSystem.h"

#include <algorithm>

namespace engine {

namespace {
Ref<RenderTexture>& Active() {
    static Ref<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture("RenderTexture"), _depth(depth), _format(format) {
    if (width <= 0 || height <= 0) {
        // Logged before the correction, so the message shows the requested size.
        Log::Error("RenderTexture: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not valid; using 1x1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    _width = width;
    _height = height;
}

RenderTexture::~RenderTexture() {
    if (auto* backend = internal::RenderBackend::active()) backend->Forget(*this);
}

bool RenderTexture::Create() {
    if (_created) return true;
    // Widened before multiplying, so a large size does not overflow int.
    _color.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Color(0, 0, 0, 0));
    _created = true;
    return true;
}

void RenderTexture::Release() {
    if (auto* backend = internal::RenderBackend::active()) backend->Forget(*this);
    _created = false;
    _color.clear();
    _color.shrink_to_fit();
    _draws.clear();
    _clearCount = 0;
}

RenderTexture* RenderTexture::active() {
    return Active().Get();
}

void RenderTexture::set_active(RenderTexture* target) {
    if (target) internal::RenderSystem::Ensure();
    if (target && !target->IsCreated()) target->Create();
    Active() = Ref<RenderTexture>(target);
}

Color RenderTexture::ReadPixel(int x, int y) const {
    if (!_created) return Color(0, 0, 0, 0);
    // Coordinates outside are moved to the nearest edge. Rows lie one after another: in a texture
    // 4 wide, (1, 2) is element 9.
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _color[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

// Without a created buffer there is nothing to fill, so this does nothing.
void RenderTexture::ClearColor(Color color) {
    std::fill(_color.begin(), _color.end(), color);
}

}  // namespace engine
