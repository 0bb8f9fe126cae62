/*
 * Fades the child meshes of one piece of scenery. The renderers are gathered once on the first
 * frame; SetVisibility then starts a tween that reads currentAlpha and applies each new value
 * through SetAlpha.
 */
#include "battle/match/Hideable.h"

#include "battle/match/AlphaFade.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace game {

void Hideable::OnFirstFrame() {
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        _renderers.push_back(renderer);
}

void Hideable::SetVisibility(bool visible) {
    // With no renderers gathered there is nothing to fade, so the request is dropped.
    if (_renderers.empty()) return;
    RestartAlphaFade(_tween, this, &Hideable::currentAlpha, &Hideable::SetAlpha, visible ? 1.0f : Alpha, Duration);
}

void Hideable::SetAlpha(float alpha) {
    _currentAlpha = alpha;
    for (const engine::Ref<engine::MeshRenderer>& rendererRef : _renderers) {
        // A renderer may be destroyed after it was gathered, so each reference is resolved again.
        // Materials with another shader keep their look.
        engine::MeshRenderer* renderer = rendererRef.Get();
        if (!renderer) continue;
        for (const std::shared_ptr<engine::Material>& material : renderer->materials())
            if (material && material->shader() && material->shader()->name == ShaderName) material->SetFloat("_Alpha", alpha);
    }
}

}  // namespace game
