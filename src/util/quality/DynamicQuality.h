#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class RenderPipelineAsset;
class Text;
}  // namespace engine

namespace game {

// Keeps the frame rate near its target by adapting the render pipeline's render scale (and the
// shadow distance that follows it) to the median frame rate of the last 200 frames; applies a
// new render scale at most every 300th frame. Also serves the energy-saving switch (30 fps and
// no multisampling, or 60 fps and 4x) and switches it on at the first launch on devices with
// four cores or fewer. Frame times are the engine's unscaled ones.
class DynamicQuality : public TavikBehavior {
public:
    DynamicQuality() = default;
    // The copy starts unmeasured; it wakes on its own.
    DynamicQuality(const DynamicQuality& other);

    static constexpr const char* FirstLaunchKey = "FistDynamicLaunch";

    bool executeInEditor = false;
    // Replaced at wake-up by the engine's target frame rate.
    int targetFPS = 60;
    float currentFPS = 0;
    float averageFPS = 0;
    float medianFPS = 0;
    float renderScale = 0;
    float renderLoweringAverage = 0;
    engine::Vector2 renderScaleRange{0.3f, 1.0f};
    bool debugTexts = false;
    engine::Ref<engine::Text> FPSText;
    engine::Ref<engine::Text> renderScaleText;
    engine::Ref<engine::Text> shadowDistanceText;

    void OnCreate() override;
    virtual void OnEnergySavingChange();
    void OnFrame() override;
    virtual void MonitorFPS();
    virtual void RenderScale();
    virtual void ShadowDistance();
    // The spreadsheet's inclusive percentile of `sequence` (0 when empty), taken over a sorted
    // copy so that the ring keeps its order.
    virtual float Percentile(const std::vector<float>& sequence, float excelPercentile);
    void OnDestroyed() override;
    // The debug page's full-debug switch calls it.
    virtual void SetDebugState(bool state);

    int samplesCount() const { return _averageSamplesCount; }
    const std::vector<float>& loweringThresholds() const { return _loweringThresholds; }

private:
    static constexpr int _averageSamplesSize = 200;
    static constexpr float _downScalingStep = 0.005f;
    static constexpr float _upScalingStep = 0.001f;
    static constexpr float _renderScalingThreshold = 5.0f;
    static constexpr float _minimumDPI = 120.0f;
    static constexpr float _renderScaleRound = 0.05f;

    std::vector<float> _averageFPSSamples;
    std::vector<float> _sortedSamples;  // scratch for the percentile, allocated once
    int _averageSamplesCount = 0;
    int _averageSamplesIndex = 0;
    float _unscaledDeltaTime = 0;
    bool _isLowering = false;
    std::vector<float> _loweringThresholds;
    int _loweringIndex = 0;
    engine::Ref<engine::RenderPipelineAsset> _pipelineAsset;
    float _initialRenderScale = 0;
    float _initialShadowDistance = 0;
    int _initialMsaaSampleCount = 1;
    engine::Ref<engine::GameObject> _canvas;
};

}  // namespace game
