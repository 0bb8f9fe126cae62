/*
 * Measures the frame rate and steers the pipeline's render scale and shadow distance by it. On
 * each frame MonitorFPS refreshes the median, RenderScale moves the wanted scale and now and then
 * applies it, and ShadowDistance follows the applied scale, so their order matters. OnCreate
 * records the pipeline's starting values and OnDestroyed writes them back, because the asset
 * belongs to the quality settings and not to this object. Energy saving sets the frame rate and
 * multisampling and also removes the shadows.
 */
#include "util/quality/DynamicQuality.h"

#include "util/extensions/NumberExtensions.h"

#include "core/GameData.h"
#include "core/TavikCallback.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Uses the current culture, so the decimal separator can differ between devices.
std::string FloatText(float value) {
    return engine::FormatNumber(value, {}, engine::CultureInfo::Current());
}

// Below the minimum gives the minimum, else above the maximum gives the maximum.
float ClampToRange(float value, engine::Vector2 range) {
    // RenderScale lowers the top of the range at run time, so the range can cross. std::clamp is
    // undefined for that; these ordered tests still give a result.
    if (value < range.x) return range.x;
    if (value > range.y) return range.y;
    return value;
}

}  // namespace

DynamicQuality::DynamicQuality(const DynamicQuality& other)
    : TavikBehavior(other),
      executeInEditor(other.executeInEditor),
      targetFPS(other.targetFPS),
      renderScale(other.renderScale),
      renderScaleRange(other.renderScaleRange),
      debugTexts(other.debugTexts),
      FPSText(other.FPSText),
      renderScaleText(other.renderScaleText),
      shadowDistanceText(other.shadowDistanceText) {}

void DynamicQuality::OnCreate() {
    _pipelineAsset = engine::QualitySettings::renderPipeline();
    targetFPS = engine::Application::targetFrameRate();
    // The median keeps this seed until 200 samples exist, so RenderScale does not lower the scale
    // during that time.
    medianFPS = static_cast<float>(targetFPS);
    _averageFPSSamples.assign(_averageSamplesSize, 0.0f);
    _sortedSamples.assign(_averageSamplesSize, 0.0f);
    _loweringThresholds.assign(_averageSamplesSize, 0.0f);

    const float dpi = engine::Screen::dpi();
    // The floor keeps at least 120 effective dots per inch: a 240 dpi screen may go down to 0.5. A
    // reported dpi of 0 fails the test and so is never divided by.
    if (dpi > _minimumDPI) renderScaleRange.x = _minimumDPI / dpi;

    if (auto* canvas = gameObject()->GetComponentInChildren<engine::Canvas>(true)) {
        _canvas = canvas->gameObject();
        if (debugTexts) _canvas->SetActive(true);
    }

    if (!_pipelineAsset || (engine::Application::isEditor() && !executeInEditor)) {
        gameObject()->SetActive(false);
        return;
    }

    // These must be read before OnEnergySavingChange runs below, since it overwrites the sample
    // count that OnDestroyed later restores.
    _initialRenderScale = _pipelineAsset->renderScale();
    _initialShadowDistance = _pipelineAsset->shadowDistance();
    _initialMsaaSampleCount = _pipelineAsset->msaaSampleCount();

    game::GameData* data = gameData();
    if (data && data->energySaving)
        data->energySaving->BindListener(TavikAction(this, &DynamicQuality::OnEnergySavingChange));
    // Applies the present setting at once; the listener serves later changes.
    OnEnergySavingChange();

    // The key is stored whatever the core count, so the choice is made once and a player who later
    // turns energy saving off is not overruled at the next launch.
    if (!engine::PlayerPrefs::HasKey(FirstLaunchKey)) {
        engine::PlayerPrefs::SetInt(FirstLaunchKey, 1);
        if (engine::DeviceInfo::ProcessorCount() <= 4 && data && data->energySaving)
            data->energySaving->set_value(true);
    }
}

void DynamicQuality::OnEnergySavingChange() {
    game::GameData* data = gameData();
    // Missing game data counts as not saving, which gives 4 samples.
    const bool saving = data && data->energySaving && data->energySaving->value();
    if (data && data->targetFrameRate) data->targetFrameRate->set_value(saving ? 30 : 60);
    // 1 is the engine's "no multisampling".
    if (auto* asset = _pipelineAsset.Get()) asset->set_msaaSampleCount(saving ? 1 : 4);
}

void DynamicQuality::OnFrame() {
    if (!_pipelineAsset) return;
    MonitorFPS();
    RenderScale();
    ShadowDistance();
}

void DynamicQuality::MonitorFPS() {
    _unscaledDeltaTime = engine::Time::unscaledDeltaTime();
    // A frame of no measurable length gives no sample (1 / 0 would poison the mean).
    if (_unscaledDeltaTime > 0 && std::isfinite(_unscaledDeltaTime)) {
        const float sample = 1.0f / _unscaledDeltaTime;
        currentFPS = sample;
        // The index is the next slot to write; once the ring is full that slot holds the oldest
        // sample. After slot 199 it wraps to 0.
        _averageFPSSamples[static_cast<size_t>(_averageSamplesIndex)] = sample;
        _averageSamplesIndex = (_averageSamplesIndex + 1) % _averageSamplesSize;
        if (_averageSamplesCount < _averageSamplesSize) ++_averageSamplesCount;

        float sum = 0;
        // The ring fills from slot 0, so the first _averageSamplesCount slots are exactly the ones
        // written.
        for (int i = 0; i < _averageSamplesCount; ++i) sum += _averageFPSSamples[static_cast<size_t>(i)];
        averageFPS = sum / static_cast<float>(_averageSamplesCount);
        // Percentile sorts the whole ring, and before it is full the zeros in unused slots would
        // pull the median down.
        if (_averageSamplesCount == _averageSamplesSize) medianFPS = Percentile(_averageFPSSamples, 0.5f);
    }
    if (debugTexts && FPSText) FPSText->set_text(FloatText(TavikExtensions::RoundToNearest(medianFPS, 1)));
}

float DynamicQuality::Percentile(const std::vector<float>& sequence, float excelPercentile) {
    const size_t n = sequence.size();
    if (n == 0) return 0;
    if (_sortedSamples.size() != n) _sortedSamples.resize(n);
    std::copy(sequence.begin(), sequence.end(), _sortedSamples.begin());
    std::sort(_sortedSamples.begin(), _sortedSamples.end());
    // The rank counts from 1. Example: 200 samples at 0.5 give rank 100.5, so the result lies
    // halfway between sorted elements 99 and 100, counted from 0.
    const float rank = static_cast<float>(n - 1) * excelPercentile + 1;
    if (rank <= 1) return _sortedSamples.front();
    // Without this, rank n would read one element past the end as the upper neighbour.
    if (rank >= static_cast<float>(n)) return _sortedSamples.back();
    const int k = static_cast<int>(rank);
    const float lower = _sortedSamples[static_cast<size_t>(k - 1)];
    const float upper = _sortedSamples[static_cast<size_t>(k)];
    return lower + (rank - static_cast<float>(k)) * (upper - lower);
}

void DynamicQuality::RenderScale() {
    engine::RenderPipelineAsset* asset = _pipelineAsset.Get();
    if (!asset) return;
    const float target = static_cast<float>(targetFPS);
    // Example for a target of 60: below 55 the scale drops by 0.005 a frame, above 57.5 it rises
    // by 0.001, and in between it holds. The gap keeps the two steps from undoing each other, and
    // the slower rise probes the limit gently.
    if (medianFPS < target - _renderScalingThreshold) {
        renderScale -= _downScalingStep;
        // Only the first frame of a drop is recorded, with the scale then applied, so a long drop
        // counts once in the average.
        if (!_isLowering) {
            _isLowering = true;
            _loweringThresholds[static_cast<size_t>(_loweringIndex)] = asset->renderScale();
            _loweringIndex = (_loweringIndex + 1) % _averageSamplesSize;
        }
    } else {
        _isLowering = false;
    }
    if (medianFPS > target + _renderScalingThreshold * -0.5f) renderScale += _upScalingStep;
    renderScale = ClampToRange(renderScale, renderScaleRange);

    float sum = 0;
    int count = 0;
    for (float threshold : _loweringThresholds) {
        // Zero marks a slot that has not been used yet.
        if (threshold == 0) continue;
        sum += threshold;
        ++count;
    }
    if (count > 0) {
        // Rounded down to hundredths: 0.876 becomes 0.87.
        const float mean = std::floor(sum / static_cast<float>(count) / 0.01f) * 0.01f;
        renderLoweringAverage = mean;
        // From three recorded drops on, the top of the range stays 0.1 above the mean scale at
        // which drops began, so 0.87 caps it at 0.97. The clamp above has already run, so
        // renderScale meets the new cap on the next frame.
        if (count >= 3) renderScaleRange.y = std::clamp(mean + 0.1f, 0.0f, 1.0f);
    } else {
        renderLoweringAverage = 0;
    }

    const float rounded = TavikExtensions::RoundToNearest(renderScale, _renderScaleRound);
    // The wanted scale keeps moving every frame, but the asset changes only on frame numbers
    // divisible by 300, about every 5 seconds at 60 frames per second.
    if (rounded != asset->renderScale() && engine::Time::frameCount() % 300 == 0) {
        engine::Log::Info("Perf refresh", this);
        asset->set_renderScale(rounded);
    }
    if (debugTexts && renderScaleText) renderScaleText->set_text(FloatText(asset->renderScale()));
}

void DynamicQuality::ShadowDistance() {
    engine::RenderPipelineAsset* asset = _pipelineAsset.Get();
    if (!asset) return;
    // Rounded the same way as the applied scale, so the exact comparison below can recognise the
    // lowest step.
    const float minimum = TavikExtensions::RoundToNearest(renderScaleRange.x, _renderScaleRound);
    const float scale = asset->renderScale();
    game::GameData* data = gameData();
    const bool saving = data && data->energySaving && data->energySaving->value();
    const float range = renderScaleRange.y - renderScaleRange.x;
    // Example: an initial distance of 50, a range of 0.3 to 1 and a scale of 0.65 give 50 * 0.35 /
    // 0.7 = 25.
    float distance = 0;
    // An empty or crossed range leaves no room to scale shadows: they go, as at the minimum.
    if (scale != minimum && !saving && range > 0)
        distance = _initialShadowDistance * (scale - renderScaleRange.x) / range;
    const float roundedDistance = TavikExtensions::RoundToNearest(distance, _renderScaleRound);
    if (asset->shadowDistance() != roundedDistance) asset->set_shadowDistance(roundedDistance);
    if (debugTexts && shadowDistanceText)
        shadowDistanceText->set_text(FloatText(TavikExtensions::RoundToNearest(asset->shadowDistance(), 0.1f)));
}

void DynamicQuality::OnDestroyed() {
    engine::RenderPipelineAsset* asset = _pipelineAsset.Get();
    // In the editor OnCreate may have switched the object off before reading the initial values;
    // restoring then would write the fields' defaults into the asset.
    if (!asset || (engine::Application::isEditor() && !gameObject()->activeSelf())) return;
    asset->set_renderScale(_initialRenderScale);
    asset->set_shadowDistance(_initialShadowDistance);
    asset->set_msaaSampleCount(_initialMsaaSampleCount);
}

void DynamicQuality::SetDebugState(bool state) {
    // The flag also gates the text updates in the three per-frame methods.
    debugTexts = state;
    if (auto* canvas = _canvas.Get()) canvas->SetActive(state);
}

}  // namespace game
