// The step tweens of a tween sequence and the saved values of their targets.
#include "feedback/TweenSequence.h"

#include "util/extensions/TextExtensions.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/WorldText.h"

#include <array>

namespace game {

namespace {
using AnimationType = TweenSequenceData::AnimationType;
using TargetType = TweenSequenceData::TargetType;

// Gives null both when the step has no target and when the target is of another type. Callers
// answer either case with an empty tween, so a mismatch between targetType and the real component
// drops the animation instead of failing.
template <class T>
T* As(const TweenSequenceData& step) {
    return dynamic_cast<T*>(step.target.Get());
}

// The renderer colour property a step reads: the named one, else the main colour.
std::string RendererProperty(const TweenSequenceData& step) {
    // An empty result is a signal, not a property name: RendererColor then tweens the material's
    // main colour, and SaveStep and RestoreStep fall back to "_Color".
    return TavikExtensions::IsNullOrEmpty(step.optionalString) ? std::string() : step.optionalString;
}

// Tweens one colour of the renderer's material. Without a material there is nothing to animate and
// the result is an empty tween.
engine::Tween RendererColor(engine::Renderer* renderer, const std::string& property, engine::Color end, float duration) {
    std::shared_ptr<engine::Material> material = renderer->material();
    if (!material) return {};
    if (property.empty())
        return engine::Tweens::ToProperty(material.get(), &engine::Material::color, &engine::Material::set_color, end, duration);
    return engine::TweenShortcuts::MaterialColor(material.get(), property, end, duration);
}

// Builds a fade out of any colour getter and setter. Both are copied into the tween's closures and
// run long after this call returns, so they must not capture references to locals or pointers that
// may go stale.
engine::Tween AlphaOf(std::function<engine::Color()> get, std::function<void(engine::Color)> set, float end, float duration) {
    return engine::Tweens::To<float>([get] { return get().a; },
                                     [get, set](float a) {
                                         // The colour is read again at every write, so only alpha
                                         // changes and another tween may drive red, green and blue
                                         // meanwhile. For example, (1, 0.5, 0, 1) with a = 0.25
                                         // becomes (1, 0.5, 0, 0.25).
                                         engine::Color c = get();
                                         c.a = a;
                                         set(c);
                                     },
                                     end, duration);
}

// Fades the alpha of a component's plain `color` field; the component is held by handle, so a
// destroyed target ends the fade quietly.
template <class T>
engine::Tween FadeColorField(T* target, float end, float duration) {
    engine::Ref<T> ref(target);
    return AlphaOf([ref] { return ref ? ref->color : engine::Color::clear(); },
                   [ref](engine::Color c) { if (ref) ref->color = c; }, end, duration)
        .SetTarget(target);
}

// Packs a rect into four numbers so that a camera rect can be tweened as a single value. Width
// travels in z and height in w, and ToRect must unpack them in the same order.
engine::Vector4 ToVector(const engine::Rect& r) { return {r.x, r.y, r.width, r.height}; }
engine::Rect ToRect(const engine::Vector4& v) { return {v.x, v.y, v.z, v.w}; }
}  // namespace

// Gives the enum's name as text. The pointer refers to a string literal, so callers need not copy
// or free it.
const char* TweenSequenceData::AnimationTypeName(AnimationType type) {
    // One entry per enum value, in declaration order: CameraFieldOfView is 17, and names[17] is
    // "CameraFieldOfView". The fixed size of 23 makes one entry too many a compile error, but a
    // missing one would leave a null pointer at the end.
    static constexpr std::array<const char*, 23> names = {
        "None", "Move", "LocalMove", "Rotate", "LocalRotate", "Scale", "Color", "Fade", "Text", "PunchPosition",
        "PunchRotation", "PunchScale", "ShakePosition", "ShakeRotation", "ShakeScale", "CameraAspect",
        "CameraBackgroundColor", "CameraFieldOfView", "CameraOrthoSize", "CameraPixelRect", "CameraRect",
        "UIWidthHeight", "Event"};
    // A negative value turns into a huge index here, so the single upper bound test below catches
    // bad values on both sides.
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : "Unknown";
}

// Builds the tween for one step, choosing by animation type and then, where it matters, by target
// type. An empty tween is the answer whenever the pair is not supported or the target component is
// not of the expected type. The step is taken by non-const reference because some cases clear its
// isRelative flag. Delay, ease and loops are not applied here.
engine::Tween TweenSequence::CreateStepTween(TweenSequenceData& step) {
    // The object must exist: its transform is read before the switch, even for steps that end up
    // with no tween. Save and Restore test the same lookup for null before using it.
    engine::GameObject* object = StepTargetObject(step);
    engine::Transform* transform = object->transform();
    const float duration = step.duration;
    const TargetType type = step.targetType;
    using namespace engine::TweenShortcuts;

    switch (step.animationType) {
        // The end point is settled first, from the stored vector or from another transform, and
        // only then is the tween made in the way the target type needs.
        case AnimationType::Move: {
            engine::Vector3 end = step.endValueV3;
            if (step.useTargetAsV3) {
                // The end is now an absolute position, so it must not be taken as an offset from
                // the start. The flag is changed on the step itself and stays cleared after this
                // call.
                step.isRelative = false;
                // Zero is the value the warnings below announce, so it has to be in place before
                // the checks that may leave it standing.
                end = engine::Vector3::zero();
                engine::Transform* to = step.endValueTransform.Get();
                auto* rect = As<engine::RectTransform>(step);
                if (!to) {
                    engine::Log::Warning(gameObject()->name + " :: This tween's TO target is NULL, a Vector3 of (0,0,0) will be used instead", this);
                } else if (type == TargetType::RectTransform) {
                    auto* toRect = to->GetComponent<engine::RectTransform>();
                    if (!toRect) {
                        engine::Log::Warning(gameObject()->name + " :: This tween's TO target should be a RectTransform, a Vector3 of (0,0,0) will be used instead", this);
                    } else if (!rect) {
                        engine::Log::Warning(gameObject()->name + " :: This tween's target and TO target are not of the same type. Please reassign the values", this);
                        end = step.endValueV3;
                    } else {
                        // The end rect's position in the target's anchored space.
                        engine::Vector3 offset = to->position() - rect->transform()->position();
                        // The world offset between the two is added to the current anchored
                        // position. With the target anchored at (10, 20) and at world (100, 100),
                        // an end rect at world (130, 90) gives an offset of (30, -10) and an end
                        // of (40, 10, 0). Depth is always set to 0.
                        engine::Vector3 anchored = rect->anchoredPosition3D();
                        end = {anchored.x + offset.x, anchored.y + offset.y, 0};
                    }
                } else {
                    // The position is read once, while the tween is being built. If the end
                    // transform moves later, the tween still heads for the old place.
                    end = to->position();
                }
            }
            switch (type) {
                case TargetType::RectTransform:
                    if (auto* rect = As<engine::RectTransform>(step))
                        return engine::Tweens::ToProperty(rect, &engine::RectTransform::anchoredPosition3D,
                                                          &engine::RectTransform::set_anchoredPosition3D, end, duration)
                            .SetSnapping(step.optionalBool0);
                    return {};
                // Physics bodies are moved with MovePosition and not through the transform, so the
                // motion goes through the body. The 2D variant below does the same, but drops z
                // because its position has two components.
                case TargetType::Rigidbody:
                    if (auto* body = As<engine::Rigidbody>(step))
                        return engine::Tweens::ToProperty(body, &engine::Rigidbody::position, &engine::Rigidbody::MovePosition,
                                                          end, duration)
                            .SetSnapping(step.optionalBool0);
                    return {};
                case TargetType::Rigidbody2D:
                    if (auto* body = As<engine::Rigidbody2D>(step))
                        return engine::Tweens::ToProperty(body, &engine::Rigidbody2D::position,
                                                          &engine::Rigidbody2D::MovePosition,
                                                          engine::Vector2{end.x, end.y}, duration)
                            .SetSnapping(step.optionalBool0);
                    return {};
                case TargetType::Transform:
                    return Move(transform, end, duration, step.optionalBool0);
                // Target types without a case above have no position tween, even though their
                // object has a transform.
                default:
                    return {};
            }
        }
        // Drives the object's transform whatever the target type is. Unlike Move, it ignores
        // useTargetAsV3 and always ends at endValueV3.
        case AnimationType::LocalMove:
            return LocalMove(transform, step.endValueV3, duration, step.optionalBool0);
        // A transform and a 3D body turn towards the angles in endValueV3 under
        // optionalRotationMode. A 2D body turns about one axis only, so it takes its single angle
        // from endValueFloat.
        case AnimationType::Rotate:
            if (type == TargetType::Transform) return Rotate(transform, step.endValueV3, duration, step.optionalRotationMode);
            if (type == TargetType::Rigidbody)
                if (auto* body = As<engine::Rigidbody>(step)) {
                    // The closures outlive this call, so they hold a handle and not the raw
                    // pointer. Once the body is destroyed the getter answers identity and the
                    // setter does nothing.
                    engine::Ref<engine::Rigidbody> ref(body);
                    return engine::Tweens::Rotation(
                               [ref] { return ref ? ref->rotation() : engine::Quaternion::identity(); },
                               [ref](engine::Quaternion q) {
                                   if (ref) ref->MoveRotation(q);
                               },
                               step.endValueV3, duration, step.optionalRotationMode)
                        .SetTarget(body);
                }
            if (type == TargetType::Rigidbody2D)
                if (auto* body = As<engine::Rigidbody2D>(step))
                    return engine::Tweens::ToProperty(body, &engine::Rigidbody2D::rotation,
                                                      &engine::Rigidbody2D::MoveRotation, step.endValueFloat, duration);
            return {};
        case AnimationType::LocalRotate:
            return LocalRotate(transform, step.endValueV3, duration, step.optionalRotationMode);
        case AnimationType::Scale:
            // With the flag set, a single number scales all axes: endValueFloat = 2 means (2, 2,
            // 2). Otherwise each axis has its own end value in endValueV3.
            return step.optionalBool0 ? Scale(transform, step.endValueFloat, duration) : Scale(transform, step.endValueV3, duration);
        case AnimationType::Color:
            // A colour step always goes to the exact colour given, never to a sum with the current
            // one. As in Move, the flag is cleared on the step itself and stays so.
            step.isRelative = false;
            switch (type) {
                case TargetType::Image:
                    // The cast is to Graphic, not to an image class, so any UI graphic assigned
                    // under this target type is accepted.
                    if (auto* graphic = As<engine::Graphic>(step)) return GraphicColor(graphic, step.endValueColor, duration);
                    return {};
                case TargetType::Text:
                case TargetType::CanvasText:
                    if (auto* text = As<engine::Text>(step)) return GraphicColor(text, step.endValueColor, duration);
                    return {};
                case TargetType::Light:
                    if (auto* light = As<engine::Light>(step)) return LightColor(light, step.endValueColor, duration);
                    return {};
                case TargetType::Renderer:
                    if (auto* renderer = As<engine::Renderer>(step))
                        return RendererColor(renderer, RendererProperty(step), step.endValueColor, duration);
                    return {};
                case TargetType::SpriteRenderer:
                    // The sprite's colour is a plain field without getter and setter methods, so
                    // small lambdas stand in for them. WorldText below is handled the same way.
                    if (auto* sprite = As<engine::SpriteRenderer>(step))
                        return engine::Tweens::ToProperty(
                            sprite, [](engine::SpriteRenderer& s) { return s.color; },
                            [](engine::SpriteRenderer& s, engine::Color c) { s.color = c; }, step.endValueColor, duration);
                    return {};
                case TargetType::WorldText:
                    if (auto* text = As<engine::WorldText>(step))
                        return engine::Tweens::ToProperty(
                            text, [](engine::WorldText& t) { return t.color; },
                            [](engine::WorldText& t, engine::Color c) { t.color = c; }, step.endValueColor, duration);
                    return {};
                default:
                    return {};
            }
        case AnimationType::Fade: {
            // endValueFloat is the final level itself, not a change to add to the present one.
            step.isRelative = false;
            const float end = step.endValueFloat;
            switch (type) {
                case TargetType::CanvasGroup:
                    if (auto* group = As<engine::CanvasGroup>(step)) return Fade(group, end, duration);
                    return {};
                // These three share one path because alpha is reached through Graphic, whichever
                // kind of element it is.
                case TargetType::Image:
                case TargetType::Text:
                case TargetType::CanvasText:
                    if (auto* graphic = As<engine::Graphic>(step)) return Fade(graphic, end, duration);
                    return {};
                case TargetType::Light:
                    if (auto* light = As<engine::Light>(step)) return Intensity(light, end, duration);
                    return {};
                case TargetType::Renderer:
                    if (auto* renderer = As<engine::Renderer>(step)) {
                        // Fades the material's main colour; unlike the Color case, optionalString
                        // is not consulted here.
                        std::shared_ptr<engine::Material> material = renderer->material();
                        if (!material) return {};
                        // Only a weak pointer goes into the closures, so a running fade does not
                        // keep the material alive after its owners let go of it. From then on the
                        // getter gives a clear colour and the setter does nothing.
                        std::weak_ptr<engine::Material> weak = material;
                        return AlphaOf([weak] { auto m = weak.lock(); return m ? m->color() : engine::Color::clear(); },
                                       [weak](engine::Color c) { if (auto m = weak.lock()) m->set_color(c); }, end, duration)
                            .SetTarget(material.get());
                    }
                    return {};
                case TargetType::SpriteRenderer:
                    if (auto* sprite = As<engine::SpriteRenderer>(step)) return FadeColorField(sprite, end, duration);
                    return {};
                case TargetType::WorldText:
                    if (auto* text = As<engine::WorldText>(step)) return FadeColorField(text, end, duration);
                    return {};
                default:
                    return {};
            }
        }
        case AnimationType::Text:
            // Both target types are the same engine::Text component, read and written through
            // methods. WorldText has its text in a plain field, which is why it needs a branch of
            // its own with otherwise equal arguments.
            if (type == TargetType::Text || type == TargetType::CanvasText) {
                if (auto* text = As<engine::Text>(step)) {
                    // The tween asks for the text and sets it long after this call, so the handle
                    // is tested on each use and a destroyed component reads as an empty string.
                    engine::Ref<engine::Text> ref(text);
                    return engine::Tweens::Text([ref] { return ref ? ref->text() : std::string(); },
                                                [ref](const std::string& s) { if (ref) ref->set_text(s); },
                                                step.endValueString, duration, step.optionalBool0,
                                                step.optionalScrambleMode, step.optionalString)
                        .SetTarget(text);
                }
            } else if (type == TargetType::WorldText) {
                if (auto* text = As<engine::WorldText>(step)) {
                    engine::Ref<engine::WorldText> ref(text);
                    return engine::Tweens::Text([ref] { return ref ? ref->text : std::string(); },
                                                [ref](const std::string& s) { if (ref) ref->text = s; },
                                                step.endValueString, duration, step.optionalBool0,
                                                step.optionalScrambleMode, step.optionalString)
                        .SetTarget(text);
                }
            }
            return {};
        case AnimationType::PunchPosition:
            // A rect is punched in its anchored position, not through the transform, and z is
            // forced to 0 so that it stays in its plane. If the cast fails, the Transform test
            // below does not match either and the result is an empty tween.
            if (type == TargetType::RectTransform)
                if (auto* rect = As<engine::RectTransform>(step)) {
                    engine::Ref<engine::RectTransform> ref(rect);
                    return engine::Tweens::Punch([ref] { return ref ? ref->anchoredPosition3D() : engine::Vector3(); },
                                                 [ref](engine::Vector3 v) { if (ref) ref->set_anchoredPosition3D(v); },
                                                 {step.endValueV3.x, step.endValueV3.y, 0}, duration, step.optionalInt0,
                                                 step.optionalFloat0)
                        .SetTarget(rect)
                        .SetSnapping(step.optionalBool0);
                }
            if (type == TargetType::Transform)
                return PunchPosition(transform, step.endValueV3, duration, step.optionalInt0, step.optionalFloat0, step.optionalBool0);
            return {};
        // Rotation and scale punches act on the transform for every target type; only the position
        // punch has to treat a rect separately.
        case AnimationType::PunchRotation:
            return PunchRotation(transform, step.endValueV3, duration, step.optionalInt0, step.optionalFloat0);
        case AnimationType::PunchScale:
            return PunchScale(transform, step.endValueV3, duration, step.optionalInt0, step.optionalFloat0);
        case AnimationType::ShakePosition:
            // Follows the same split as PunchPosition. Mind the argument order: shakes take the
            // duration before the strength, while punches take the strength first.
            if (type == TargetType::RectTransform)
                if (auto* rect = As<engine::RectTransform>(step)) {
                    engine::Ref<engine::RectTransform> ref(rect);
                    return engine::Tweens::Shake([ref] { return ref ? ref->anchoredPosition3D() : engine::Vector3(); },
                                                 [ref](engine::Vector3 v) { if (ref) ref->set_anchoredPosition3D(v); },
                                                 duration, {step.endValueV3.x, step.endValueV3.y, 0}, step.optionalInt0,
                                                 step.optionalFloat0, true)
                        .SetTarget(rect)
                        .SetSnapping(step.optionalBool0);
                }
            if (type == TargetType::Transform)
                return ShakePosition(transform, duration, step.endValueV3, step.optionalInt0, step.optionalFloat0,
                                     step.optionalBool0, true);
            return {};
        case AnimationType::ShakeRotation:
            return ShakeRotation(transform, duration, step.endValueV3, step.optionalInt0, step.optionalFloat0, true);
        case AnimationType::ShakeScale:
            return ShakeScale(transform, duration, step.endValueV3, step.optionalInt0, step.optionalFloat0, true);
        case AnimationType::CameraAspect:
        case AnimationType::CameraFieldOfView:
        case AnimationType::CameraOrthoSize:
        case AnimationType::CameraBackgroundColor:
        case AnimationType::CameraPixelRect:
        case AnimationType::CameraRect: {
            // The lookup is shared by all six camera animations. A step whose target type is not
            // Camera gets null even if its component is one, and so yields no tween.
            auto* camera = type == TargetType::Camera ? As<engine::Camera>(step) : nullptr;
            if (!camera) return {};
            // Switches on the same value again, now that the camera is known to exist. The outer
            // labels admit just the six types handled here.
            switch (step.animationType) {
                case AnimationType::CameraAspect:
                    return engine::Tweens::ToProperty(camera, &engine::Camera::aspect, &engine::Camera::set_aspect,
                                                      step.endValueFloat, duration);
                case AnimationType::CameraFieldOfView:
                    return FieldOfView(camera, step.endValueFloat, duration);
                case AnimationType::CameraOrthoSize:
                    return OrthoSize(camera, step.endValueFloat, duration);
                case AnimationType::CameraBackgroundColor:
                    return BackgroundColor(camera, step.endValueColor, duration);
                case AnimationType::CameraRect:
                    // The whole rect is tweened as one vector, so position and size move together
                    // under a single ease.
                    return engine::Tweens::ToProperty(
                        camera, [](engine::Camera& c) { return ToVector(c.rect); },
                        [](engine::Camera& c, engine::Vector4 v) { c.rect = ToRect(v); }, ToVector(step.endValueRect), duration);
                case AnimationType::CameraPixelRect:
                    // The pixel rect as a share of the screen, written through the normalised rect.
                    return engine::Tweens::ToProperty(
                        camera, [](engine::Camera& c) { return ToVector(c.pixelRect()); },
                        [](engine::Camera& c, engine::Vector4 v) {
                            // The screen size is worked out again at each write from the camera's
                            // current rects. With pixel width 960 and normalised width 0.5 the
                            // screen is 960 / 0.5 = 1920 wide, so a tweened width of 480 is
                            // written as 480 / 1920 = 0.25.
                            engine::Rect full = c.pixelRect();
                            engine::Rect normalised = c.rect;
                            // The normalised sizes are divisors, and so are the screen sizes
                            // derived from them. With any of the four at zero the write is skipped
                            // and the camera keeps its rect.
                            if (full.width > 0 && full.height > 0 && normalised.width > 0 && normalised.height > 0) {
                                const float screenWidth = full.width / normalised.width;
                                const float screenHeight = full.height / normalised.height;
                                c.rect = {v.x / screenWidth, v.y / screenHeight, v.z / screenWidth, v.w / screenHeight};
                            }
                        },
                        ToVector(step.endValueRect), duration);
                default:
                    return {};
            }
        }
        // With optionalBool0 set the rect becomes square: endValueFloat = 50 gives a size of (50,
        // 50). Otherwise endValueV2 supplies width and height.
        case AnimationType::UIWidthHeight:
            if (type == TargetType::RectTransform)
                if (auto* rect = As<engine::RectTransform>(step))
                    return SizeDelta(rect, step.optionalBool0 ? engine::Vector2(step.endValueFloat, step.endValueFloat) : step.endValueV2,
                                     duration);
            return {};
        // An Event step carries stepEvent in place of an animation, so like None it has no tween
        // to give.
        case AnimationType::None:
        case AnimationType::Event:
            return {};
    }
    // Every case above returns, so this is reached only if animationType holds a number outside
    // the enum.
    return {};
}

// --- saved values ---------------------------------------------------------------------

void TweenSequence::Save() {
    // Values are taken only once. A second pass could run while tweens are under way and would
    // record a half-animated state as the start.
    if (_hasSaved) return;
    _hasSaved = true;
    // All steps are saved in one go, before any has moved its target. If two steps move the same
    // object from x = 0 to 5 and then to 8, both record 0, so the order in which they are restored
    // does not matter.
    for (TweenSequenceData& step : tweens)
        if (engine::GameObject* object = StepTargetObject(step)) SaveStep(step, object);
}

// Puts every step's target back to its saved values. Nothing is used up: _hasSaved stays set, so
// it can be called again and again with the same result.
void TweenSequence::Restore() {
    if (!_hasSaved) return;
    for (const TweenSequenceData& step : tweens)
        if (engine::GameObject* object = StepTargetObject(step)) RestoreStep(step, object);
}

// Saves every sequence found on the object and its children. Those that have saved already return
// at once, so repeated calls keep the first values.
void TweenSequence::SaveAllOn(engine::GameObject* object) {
    if (!object) return;
    for (TweenSequence* sequence : object->GetComponentsInChildren<TweenSequence>(false)) sequence->Save();
}

// Records just the group of values that the step's animation type touches. RestoreStep mirrors
// this chain branch by branch, so a change to one must be made in the other.
void TweenSequence::SaveStep(TweenSequenceData& step, engine::GameObject* object) {
    TweenSequenceInitialState& state = *step.initialState;
    engine::Transform* transform = object->transform();
    state.saved = true;
    if (step.IsTweeningPosition()) {
        // Kept relative to the parent although a Move step tweens the world position. If the
        // parent has moved since, the object returns to its place under the parent and not to the
        // old point in the world.
        state.initialPosition = transform->localPosition();
        if (auto* rect = object->GetComponent<engine::RectTransform>()) state.initialAnchoredPosition = rect->anchoredPosition3D();
    } else if (step.IsTweeningRotation()) {
        state.initialRotation = transform->localRotation();
    } else if (step.IsTweeningScale()) {
        state.initialScale = transform->localScale();
    } else if (step.IsTweeningRectTransform()) {
        if (auto* rect = object->GetComponent<engine::RectTransform>()) state.initialSizeDelta = rect->sizeDelta();
    } else if (step.IsTweeningColor()) {
        // Each present colour replaces the one before; all of them get it back.
        if (auto* renderer = object->GetComponent<engine::Renderer>()) {
            // Only a Color step uses optionalString as a property name, so a fade always saves
            // "_Color". RestoreStep must choose by the same rule, or it would write the saved
            // colour into a different property.
            const std::string property = step.animationType == AnimationType::Color && !RendererProperty(step).empty()
                                             ? RendererProperty(step)
                                             : std::string("_Color");
            std::shared_ptr<engine::Material> material = renderer->material();
            // If the material lacks the property, the state keeps the colour it had, white by
            // default. RestoreStep makes the same test before writing.
            if (material && material->HasProperty(property)) state.initialColor = material->GetColor(property);
        }
        if (auto* light = object->GetComponent<engine::Light>()) state.initialColor = light->color;
        if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) state.initialColor = sprite->color;
        if (auto* graphic = object->GetComponent<engine::Graphic>()) state.initialColor = graphic->color();
        if (auto* text = object->GetComponent<engine::WorldText>()) state.initialColor = text->color;
        // The group's alpha has its own field, so it neither replaces nor is replaced by a colour
        // found above.
        if (auto* group = object->GetComponent<engine::CanvasGroup>()) state.initialFadeValue = group->alpha();
    } else if (step.IsTweeningText()) {
        if (auto* text = object->GetComponent<engine::Text>()) state.initialText = text->text();
        if (auto* text = object->GetComponent<engine::WorldText>()) state.initialText = text->text;
    } else if (step.IsTweeningCamera()) {
        if (auto* camera = object->GetComponent<engine::Camera>()) {
            // All camera values are recorded whichever one the step animates, so restoring any
            // camera step also resets the others.
            state.initialAspect = camera->aspect();
            state.initialBackgroundColor = camera->backgroundColor;
            state.initialFOV = camera->fieldOfView;
            state.initialOrthographicSize = camera->orthographicSize;
            state.initialPixelRect = camera->pixelRect();
            state.initialRect = camera->rect;
        }
    }
}

void TweenSequence::RestoreStep(const TweenSequenceData& step, engine::GameObject* object) {
    const TweenSequenceInitialState& state = *step.initialState;
    // Skips steps that were not covered by Save, such as one added later or one whose object could
    // not be found then. Without this test their targets would be set to the struct's defaults,
    // for instance position zero.
    if (!state.saved) return;
    engine::Transform* transform = object->transform();
    if (step.IsTweeningPosition()) {
        transform->set_localPosition(state.initialPosition);
        // Written after the local position, so for a rect the anchored value has the last word.
        if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->set_anchoredPosition3D(state.initialAnchoredPosition);
    } else if (step.IsTweeningRotation()) {
        transform->set_localRotation(state.initialRotation);
    } else if (step.IsTweeningScale()) {
        transform->set_localScale(state.initialScale);
    } else if (step.IsTweeningRectTransform()) {
        if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->set_sizeDelta(state.initialSizeDelta);
    } else if (step.IsTweeningColor()) {
        if (auto* renderer = object->GetComponent<engine::Renderer>()) {
            const std::string property = step.animationType == AnimationType::Color && !RendererProperty(step).empty()
                                             ? RendererProperty(step)
                                             : std::string("_Color");
            std::shared_ptr<engine::Material> material = renderer->material();
            // Writes to the material the renderer gives now, which is asked for again instead of
            // being remembered from the save.
            if (material && material->HasProperty(property)) material->SetColor(property, state.initialColor);
        }
        if (auto* light = object->GetComponent<engine::Light>()) light->color = state.initialColor;
        if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->color = state.initialColor;
        if (auto* graphic = object->GetComponent<engine::Graphic>()) graphic->set_color(state.initialColor);
        if (auto* text = object->GetComponent<engine::WorldText>()) text->color = state.initialColor;
        if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->set_alpha(state.initialFadeValue);
    } else if (step.IsTweeningText()) {
        if (auto* text = object->GetComponent<engine::Text>()) text->set_text(state.initialText);
        if (auto* text = object->GetComponent<engine::WorldText>()) text->text = state.initialText;
    } else if (step.IsTweeningCamera()) {
        if (auto* camera = object->GetComponent<engine::Camera>()) {
            camera->set_aspect(state.initialAspect);
            camera->backgroundColor = state.initialBackgroundColor;
            camera->fieldOfView = state.initialFOV;
            camera->orthographicSize = state.initialOrthographicSize;
            // Restoring the normalised rect also undoes a CameraPixelRect step, because that tween
            // writes through this same field. The saved pixel rect therefore need not be written
            // back.
            camera->rect = state.initialRect;
        }
    }
}

}  // namespace game
