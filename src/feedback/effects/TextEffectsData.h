#pragma once

#include "core/TavikAsset.h"
#include "feedback/FeedbackData.h"
#include "feedback/FeedbackRuntimeObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace game {

// A short text that pops up at a target, drifts, fades and goes: a world text, or a canvas
// text at the screen point of a world position. Made hidden at PreExecute so the caller's
// setters can place and write it; shown and animated from the end of the frame.
class TextEffectsData : public FeedbackDataClone<TextEffectsData>,
                        public FeedbackRuntimeObject::IFeedbackTarget,
                        public FeedbackRuntimeObject::IFeedbackPosition,
                        public FeedbackRuntimeObject::IFeedbackRotation,
                        public FeedbackRuntimeObject::IFeedbackParent,
                        public FeedbackRuntimeObject::IFeedbackScale,
                        public FeedbackRuntimeObject::IFeedbackText,
                        public FeedbackRuntimeObject::IFeedbackColor {
public:
    enum class AnimationType { Scale = 0, Fade = 1, Instant = 2 };

    bool spawnTemplate = false;
    bool spawnInWorld = true;
    bool timeScaleIndependent = false;
    // A new text of this feedback on the same target replaces the one still showing.
    bool recycleText = false;
    // When replacing, numbers add up to a running total.
    bool addValue = true;
    engine::Ref<engine::GameObject> textTemplate;
    std::shared_ptr<engine::Font> font;
    std::shared_ptr<engine::Material> material;
    engine::Color color = engine::Color::white();
    float delay = 0;
    float scaleFactor = 0.1f;
    bool faceCamera = true;
    std::string initialText;
    int sortingOrder = 0;
    engine::Ref<TavikAsset> tavikVar;
    std::string prefix;
    std::string suffix;
    std::string format;
    // Comma-separated pieces deleted from the variable's text (not trimmed).
    std::string remove;
    AnimationType showAnimationType = AnimationType::Scale;
    float showDuration = 0.3f;
    engine::Ease showEase = engine::Ease::OutQuad;
    bool hasMovement = true;
    bool waitShowAnimation = false;
    engine::Vector3 movement{0, 1, 0};
    float movementDuration = 1;
    float movementDelay = 0;
    engine::Ease movementEase = engine::Ease::OutQuad;
    AnimationType hideAnimationType = AnimationType::Fade;
    bool hidePrepend = false;
    float hideDuration = 1;
    float hideDelay = 0;
    engine::Ease hideEase = engine::Ease::OutQuad;
    bool copyTargetRotation = false;
    bool copyTargetScale = false;
    bool setAsTargetChild = false;
    engine::Vector2 positionOffset;
    engine::Vector2 positionRecycledOffset;
    engine::Vector2 positionRandomOffset;
    engine::Vector3 rotationOffset;
    // Run time: this clone's text (one of the two) and the root of its object.
    engine::Ref<engine::WorldText> worldText;
    engine::Ref<engine::Text> canvasText;
    engine::Ref<engine::Transform> transform;
    // Run time: the routine showing this clone's text.
    engine::RoutineHandle routine;

    void Initialise(FeedbackObject* asset) override;
    void PreExecute() override;
    void Execute() override;
    void OnGlobalSettings(FeedbackObject*) override {}

    // Each acts on the clone's text and does nothing while there is none.
    TextEffectsData& SetTarget(engine::GameObject* target) override;
    TextEffectsData& SetPosition(const engine::Vector3& worldPosition) override;
    TextEffectsData& SetAnchoredPosition(const engine::Vector2& position);
    TextEffectsData& SetRotation(const engine::Quaternion& rotation) override;
    TextEffectsData& SetScale(const engine::Vector3& scale) override;
    TextEffectsData& SetScale(float scale) override;
    TextEffectsData& SetParent(engine::Transform* parent) override;
    TextEffectsData& SetText(const std::string& value) override;
    TextEffectsData& SetColor(const engine::Color& value) override;
    // The placement offsets, applied after every absolute placement.
    TextEffectsData& SetOffset();

    bool HasText() const { return worldText || canvasText; }
    std::string GetString() const;
    engine::Color GetTextColor() const;
    void SetTextAlpha(float alpha);
    // Screen pixels to canvas units for a canvas text; 1 for a world text.
    float OffsetFactor() const;
};

}  // namespace game
