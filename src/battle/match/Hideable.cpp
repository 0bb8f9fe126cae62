#include "battle/match/Hideable.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"

namespace game {

void Hideable::OnFirstFrame() {
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        _renderers.push_back(renderer);
}

void Hideable::SetVisibility(bool visible) {
    if (_renderers.empty()) return;
    if (_tween.IsPlaying()) _tween.Kill();
    engine::Ref<Hideable> self(this);
    _tween = engine::Tweens::To<float>([self] { return self ? self->_currentAlpha : 0.0f; },
                                       [self](float a) {
                                           if (Hideable* owner = self.Get()) owner->SetAlpha(a);
                                       },
                                       visible ? 1.0f : Alpha, Duration)
                 .SetTarget(this);
}

void Hideable::SetAlpha(float alpha) {
    _currentAlpha = alpha;
    for (const engine::Ref<engine::MeshRenderer>& rendererRef : _renderers) {
        engine::MeshRenderer* renderer = rendererRef.Get();
        if (!renderer) continue;
        for (const std::shared_ptr<engine::Material>& material : renderer->materials())
            if (material && material->shader() && material->shader()->name == ShaderName) material->SetFloat("_Alpha", alpha);
    }
}

}  // namespace game
