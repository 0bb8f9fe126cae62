#pragma once

#include "engine/core/Asset.h"

namespace engine {

// The render pipeline's settings that the game adapts at run time.
class RenderPipelineAsset : public Asset {
public:
    RenderPipelineAsset() : Asset("UniversalRenderPipelineAsset") {}
    explicit RenderPipelineAsset(std::string assetName) : Asset(std::move(assetName)) {}

    // Fraction of the screen resolution the 3D scene is drawn at; kept within 0.1..2.
    float renderScale() const { return _renderScale; }
    void set_renderScale(float value);
    // Shadows are drawn up to this distance from the camera; 0 or more.
    float shadowDistance() const { return _shadowDistance; }
    void set_shadowDistance(float value);
    // 1 (none), 2, 4 or 8; 0 is taken as 1, other values as the next lower allowed one.
    int msaaSampleCount() const { return _msaaSampleCount; }
    void set_msaaSampleCount(int value);
    bool supportsMainLightShadows = true;
    bool supportsAdditionalLightShadows = false;
    bool supportsHDR = true;

private:
    float _renderScale = 1.0f;
    float _shadowDistance = 50.0f;
    int _msaaSampleCount = 4;
};

// The active render pipeline settings. A default asset is made on first use; setting none
// leaves no pipeline asset (readers then find none).
class QualitySettings {
public:
    static RenderPipelineAsset* renderPipeline();
    static void set_renderPipeline(RenderPipelineAsset* asset);
    static void ResetForTests();
};

}  // namespace engine
