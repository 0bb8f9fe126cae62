/*
 * Holds one step of a tween sequence as plain data: what to animate, how, towards which end value,
 * and what to put back afterwards. TweenSequence picks the tween by animationType and then, for
 * many kinds, by targetType; that pair decides which of the endValue and optional fields are read.
 * SaveStep fills initialState and RestoreStep writes it back, both using the IsTweening predicates
 * to choose the part that matters. Saving has to come before the step's tween runs, or a
 * half-animated value would be kept as the start.
 */
#pragma once

#include "util/events/PersistentEvent.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

#include <memory>
#include <string>

namespace game {

// The saved values a step's target goes back to before every rebuild.
struct TweenSequenceInitialState {
    // Local position, not world: SaveStep reads localPosition and RestoreStep sets it.
    engine::Vector3 initialPosition;
    engine::Vector3 initialAnchoredPosition;
    engine::Quaternion initialRotation = engine::Quaternion::identity();
    engine::Vector3 initialScale = engine::Vector3::one();
    engine::Color initialColor = engine::Color::white();
    float initialFadeValue = 1;
    std::string initialText;
    float initialAspect = 0;
    engine::Color initialBackgroundColor;
    float initialFOV = 60;
    float initialOrthographicSize = 5;
    engine::Rect initialPixelRect;
    engine::Rect initialRect;
    engine::Vector2 initialSizeDelta;
    // Set by SaveStep. Until then the fields above are only defaults, and RestoreStep leaves the
    // target alone.
    bool saved = false;
};

// One step of a tween sequence.
class TweenSequenceData {
public:
    // The numeric values index the name table in AnimationTypeName, so a new entry must go in the
    // same place in both.
    enum class AnimationType {
        None = 0, Move, LocalMove, Rotate, LocalRotate, Scale, Color, Fade, Text, PunchPosition, PunchRotation,
        PunchScale, ShakePosition, ShakeRotation, ShakeScale, CameraAspect, CameraBackgroundColor, CameraFieldOfView,
        CameraOrthoSize, CameraPixelRect, CameraRect, UIWidthHeight, Event
    };
    enum class TargetType {
        Unset = 0, Camera, CanvasGroup, Image, Light, RectTransform, Renderer, SpriteRenderer, Rigidbody, Rigidbody2D,
        Text, Transform, ToolkitSprite, ToolkitTextMesh, WorldText, CanvasText
    };

    TweenSequenceData() = default;
    // An authoring duplicate: every field but the event list and the saved state, which start new.
    static TweenSequenceData DuplicateOf(const TweenSequenceData& other);

    std::string title;
    float delay = 0;
    float duration = 1;
    engine::Ease easeType = engine::Ease::OutQuad;
    float overshoot = 1.70158f;
    float amplitude = 1.70158f;
    float period = 0;
    engine::AnimationCurve easeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::LoopType loopType = engine::LoopType::Restart;
    int loops = 1;
    bool isRelative = false;
    bool isFrom = false;
    bool isActive = true;
    bool isVisible = true;
    // Set by the authoring tool once the step is complete; invalid steps are skipped.
    bool isValid = false;
    // Runs together with the previous step instead of after it.
    bool isLinked = false;
    bool overrideTarget = false;
    engine::Ref<engine::Component> target;
    engine::Ref<engine::GameObject> targetGO;
    AnimationType animationType = AnimationType::None;
    TargetType targetType = TargetType::Unset;
    TargetType forcedTargetType = TargetType::Unset;
    bool useTargetAsV3 = false;
    PersistentEvent<> stepEvent;
    float endValueFloat = 0;
    engine::Vector3 endValueV3;
    engine::Vector2 endValueV2;
    engine::Color endValueColor = engine::Color::white();
    std::string endValueString;
    engine::Rect endValueRect;
    engine::Ref<engine::Transform> endValueTransform;
    // The optional fields change meaning with animationType. This flag is snapping for a Move, but
    // for Scale and UIWidthHeight it means endValueFloat is used for every axis.
    bool optionalBool0 = false;
    float optionalFloat0 = 0;
    int optionalInt0 = 0;
    engine::RotateMode optionalRotationMode = engine::RotateMode::Fast;
    engine::ScrambleMode optionalScrambleMode = engine::ScrambleMode::None;
    // The renderer's colour property name for a Color step; a Text step passes it to the text
    // tween instead.
    std::string optionalString;
    engine::Tween tween;
    // Held by shared pointer, so a plain copy of a step shares this record with its source and
    // saving one changes both. DuplicateOf gives the copy its own.
    std::shared_ptr<TweenSequenceInitialState> initialState = std::make_shared<TweenSequenceInitialState>();

    static const char* AnimationTypeName(AnimationType type);

    bool IsTweeningPosition() const;
    bool IsTweeningRotation() const;
    bool IsTweeningScale() const;
    bool IsTweeningRectTransform() const { return animationType == AnimationType::UIWidthHeight; }
    // A fade counts as a colour because it is the alpha of the target's colour that gets saved and
    // restored.
    bool IsTweeningColor() const { return animationType == AnimationType::Color || animationType == AnimationType::Fade; }
    bool IsTweeningText() const { return animationType == AnimationType::Text; }
    bool IsTweeningCamera() const;
};

}  // namespace game
