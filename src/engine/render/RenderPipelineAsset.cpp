/*
 * Holds the checked setters of the pipeline settings and the process-wide choice of the active
 * asset, which is created on the first read unless one was set.
 */
#include "engine/render/RenderPipelineAsset.h"

#include "engine/core/Ref.h"
#include "engine/render/internal/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RenderPipelineAsset::set_renderScale(float value) {
    // NaN would pass through clamp unchanged, so non-finite values are dropped and the old scale
    // stays.
    if (!std::isfinite(value)) return;
    _renderScale = std::clamp(value, 0.1f, 2.0f);
}

void RenderPipelineAsset::set_shadowDistance(float value) {
    if (!std::isfinite(value)) return;
    _shadowDistance = std::max(0.0f, value);
}

void RenderPipelineAsset::set_msaaSampleCount(int value) {
    // Rounds down to an allowed count: 6 gives 4, and 0 or a negative value gives 1.
    _msaaSampleCount = value >= 8 ? 8 : value >= 4 ? 4 : value >= 2 ? 2 : 1;
}

namespace {
struct PipelineState {
    Ref<RenderPipelineAsset> asset;
    bool chosen = false;  // set explicitly (possibly to none)
};
PipelineState& State() {
    static PipelineState state;
    return state;
}
}  // namespace

RenderPipelineAsset* QualitySettings::renderPipeline() {
    internal::RenderSystem::Ensure();
    PipelineState& s = State();
    // The flag tells "set to none" from "not set yet"; without it, a null choice would be replaced
    // by a default asset.
    if (!s.asset && !s.chosen) s.asset = AssetRegistry::Create<RenderPipelineAsset>();
    return s.asset.Get();
}

void QualitySettings::set_renderPipeline(RenderPipelineAsset* asset) {
    internal::RenderSystem::Ensure();
    State().asset = Ref<RenderPipelineAsset>(asset);
    State().chosen = true;
}

void QualitySettings::ResetForTests() {
    State() = PipelineState{};
}

}  // namespace engine
