#pragma once

#include "feedback/FeedbackData.h"
#include "feedback/FeedbackRuntimeObject.h"

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace game {

// Flashes a material colour of the target's renderers, then restores the colours recorded at
// the target's first blink.
class BlinkData : public FeedbackData,
                  public FeedbackRuntimeObject::IFeedbackTarget,
                  public FeedbackRuntimeObject::IFeedbackRenderer,
                  public FeedbackRuntimeObject::IFeedbackColor {
public:
    BlinkData() = default;

    // High dynamic range allowed.
    engine::Color color{0.7f, 0.7f, 0.7f, 1};
    // Empty or white space means "_Color".
    std::string propertyName = "_EmissionColor";
    // Renderers are taken in hierarchy order up to and including the first of this name.
    std::string rendererName;
    bool blinkChildrenRenderers = true;
    float delay = 0;
    float duration = 0.2f;
    // Fade back to the recorded colours; 0 restores at once.
    float endDuration = 0;
    bool timeScaleIndependent = false;
    bool multipleBlinks = false;
    // Base interval between toggles, scaled by `ease` over the blink's progress.
    float octave = 0.05f;
    engine::AnimationCurve ease = engine::AnimationCurve::Constant(0, 1, 1);
    std::vector<engine::Ref<engine::Renderer>> renderers;

    void PreExecute() override {}
    void Execute() override;
    void OnGlobalSettings(FeedbackObject*) override {}
    // A copy of its own with an empty renderer list, so filling it never touches the asset.
    std::shared_ptr<FeedbackData> Clone() const override;

    BlinkData& SetTarget(engine::GameObject* target) override;
    BlinkData& SetRenderer(engine::Renderer* renderer) override;
    BlinkData& SetRenderers(const std::vector<engine::Renderer*>& list) override;
    BlinkData& SetColor(const engine::Color& value) override;

    // The material property that blinks.
    std::string Property() const;

private:
    BlinkData(const BlinkData&) = default;
    void GetRenderers();
};

}  // namespace game
