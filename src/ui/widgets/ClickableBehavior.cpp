/*
 * Gives clickable controls their pressed, released and disabled looks, and gives buttons a raised
 * face that sinks. Pointer events lead to Press and Release, while OnFrame watches the selectable
 * and calls Enable or Disable when its state has changed. Those two reuse Release and Press for
 * the scale and then switch colours, materials and effects on the elements that GetElements
 * collected. Init has to gather these elements first, so the entry points that depend on them run
 * it on demand. ButtonBehavior adds the placing of outline, background and foreground to the same
 * sequence.
 */
#include "ui/widgets/ClickableBehavior.h"

#include "core/BaseGameData.h"
#include "ui/views/UITheme.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIEffect.h"

namespace game {
namespace {

UITheme* ActiveTheme() {
    BaseGameData* data = BaseGameData::Instance();
    return data ? data->UITheme.Get() : nullptr;
}

}  // namespace

// The recorded rest scale, the collected listeners and effects and the state flags are left out,
// so a copy gathers its own when it initialises.
ClickableBehavior::ClickableBehavior(const ClickableBehavior& other)
    : TavikBehavior(other),
      textMesh(other.textMesh),
      text(other.text),
      changeElementsColors(other.changeElementsColors),
      overrideSettings(other.overrideSettings),
      duration(other.duration),
      shrinkScale(other.shrinkScale),
      disabledScale(other.disabledScale),
      _selectable(other._selectable) {}

void ClickableBehavior::Awake() {
    // Creation and enabling both lead here, and the flag lets only the first one during play
    // through.
    if (!engine::Application::isPlaying() || _hasAwake) return;
    _hasAwake = true;
    _hasInit = false;
    Init();
}

void ClickableBehavior::OnCreate() { Awake(); }

void ClickableBehavior::OnEnabled() { Awake(); }

float ClickableBehavior::EffectiveFactor() const {
    // The selectable's state picks the factor: the pressed scale while it is interactable, the
    // disabled scale otherwise. Press serves both cases through this choice.
    if (IsInteractable()) return overrideSettings ? shrinkScale : _shrinkScale;
    return overrideSettings ? disabledScale : _disabledScale;
}

bool ClickableBehavior::IsInteractable() const {
    const engine::Selectable* selectable = _selectable.Get();
    // A control without a selectable counts as interactable.
    return !selectable || selectable->interactable();
}

void ClickableBehavior::Init() {
    if (_hasInit) return;
    // Raised before the calls below, because Enable and Disable call Init while it is down and
    // would recurse without end.
    _hasInit = true;
    GetElements();
    if (engine::Selectable* selectable = _selectable.Get()) {
        if (selectable->interactable()) {
            Enable();
        } else {
            Disable();
        }
    }
}

void ClickableBehavior::Refresh() { _hasInit = false; Init(); }

void ClickableBehavior::GetElements() {
    if (!textMesh) textMesh = engine::Ref<engine::Text>(GetComponentInChildren<engine::Text>());
    if (engine::Text* label = textMesh.Get(); label && label->text() != text) {
        _previousText = label->text();
        text = label->text();
    }
    if (!_selectable) _selectable = engine::Ref<engine::Selectable>(GetComponent<engine::Selectable>());
    // Zero means not recorded yet. Later refreshes keep the first value, so a control refreshed in
    // mid-press does not take its shrunken size for its rest size.
    if (_initialScale == engine::Vector3::zero()) _initialScale = transform()->localScale();

    _materialEffects.clear();
    for (engine::UIEffect* effect : gameObject()->GetComponentsInChildren<engine::UIEffect>())
        _materialEffects.emplace_back(effect);

    _colorListeners.clear();
    _colorListenersColorNames.clear();
    const UIColorListener* own = GetComponent<UIColorListener>();
    for (UIColorListener* listener : gameObject()->GetComponentsInChildren<UIColorListener>()) {
        // The listener on the control's own object is left out, so disabling recolours only those
        // found elsewhere in the search.
        if (listener == own) continue;
        _colorListeners.emplace_back(listener);
        // The two lists run in step: the name at index i belongs to the listener at index i, and
        // EnableColors relies on that.
        _colorListenersColorNames.push_back(listener->ColorName());
    }
    for (const auto& listener : _colorListeners) {
        if (listener && listener->gameObject()->name.find("Foreground") != std::string::npos) {
            _foregroundImage = engine::Ref<engine::Image>(listener->GetComponent<engine::Image>());
            break;
        }
    }
}

void ClickableBehavior::UpdateText() {
    if (!_hasInit) Init();
    engine::Text* label = textMesh.Get();
    if (!label || label->text() == text) return;
    label->set_text(text);
    _previousText = label->text();
}

void ClickableBehavior::Press() {
    _isPress = true;
    if (!engine::Application::isPlaying()) return;
    engine::Transform* t = transform();
    engine::Tweens::Kill(t, true);
    // The goal is reckoned from the rest scale, not the present one, so repeated presses do not
    // add up: with a factor of 0.9 two presses still end at 0.9, not 0.81.
    engine::TweenShortcuts::Scale(t, _initialScale * EffectiveFactor(), EffectiveDuration()).SetUpdate(true);
}

void ClickableBehavior::Release() {
    _isPress = false;
    if (!engine::Application::isPlaying()) return;
    engine::Transform* t = transform();
    engine::Tweens::Kill(t, true);
    engine::TweenShortcuts::Scale(t, _initialScale, EffectiveDuration()).SetUpdate(true);
}

void ClickableBehavior::Enable() {
    if (!_hasInit) Init();
    if (_isEnabled) return;
    if (engine::Selectable* selectable = _selectable.Get()) selectable->set_interactable(true);
    _isEnabled = true;
    Release();
    EnableColors();
    RecordChanges();
}

void ClickableBehavior::Disable() {
    if (!_hasInit) Init();
    if (!_isEnabled) return;
    // This must come before Press, which reads the selectable to choose its factor; the other way
    // round the control would shrink to the pressed scale.
    if (engine::Selectable* selectable = _selectable.Get()) selectable->set_interactable(false);
    _isEnabled = false;
    Press();
    DisableColors();
    RecordChanges();
}

void ClickableBehavior::EnableColors() {
    SetGrayscale(false);
    if (changeElementsColors)
        for (size_t i = 0; i < _colorListeners.size(); ++i)
            if (UIColorListener* listener = _colorListeners[i].Get())
                listener->set_ColorName(_colorListenersColorNames[i]);
    SwitchEffects(false);
}

void ClickableBehavior::DisableColors() {
    SetGrayscale(true);
    if (changeElementsColors)
        for (const auto& listener : _colorListeners)
            if (listener) listener->set_ColorName("White");
    SwitchEffects(true);
}

// The greyed look switches grey-scale effects on and shines off; the normal look the reverse.
void ClickableBehavior::SwitchEffects(bool greyed) {
    for (const auto& ref : _materialEffects) {
        engine::UIEffect* effect = ref.Get();
        if (!effect) continue;
        if (auto* colour = dynamic_cast<engine::UIColorEffect*>(effect)) {
            // Colour effects in other modes are left as they are in both looks.
            if (colour->effectMode == engine::UIColorEffect::EffectMode::Grayscale) colour->set_enabled(greyed);
        } else if (dynamic_cast<engine::UIShineEffect*>(effect)) {
            effect->set_enabled(!greyed);
        }
    }
}

void ClickableBehavior::SetGrayscale(bool on) {
    engine::Image* image = _foregroundImage.Get();
    if (!image) return;
    UITheme* theme = ActiveTheme();
    // An image without a material of its own first gets the theme's button material, which then
    // becomes the normal look recorded below.
    if (!image->hasCustomMaterial() && theme && theme->UIButtonMaterial) image->set_material(theme->UIButtonMaterial);
    if (!image->material() || !image->material()->HasProperty("_Grayscale")) return;
    // Recorded once, before the greyed material can be assigned; otherwise that material would be
    // remembered as the normal one and enabling could not restore the look.
    if (!_initialForegroundMaterial) _initialForegroundMaterial = image->material();
    if (!on) {
        image->set_material(_initialForegroundMaterial);
    } else if (theme && theme->UIGreyedMaterial) {
        image->set_material(theme->UIGreyedMaterial);
    }
}

void ClickableBehavior::OnFrame() {
    if (engine::Selectable* selectable = _selectable.Get()) {
        // Other code may switch the selectable directly, so its state is compared with the last
        // applied one each frame and the look follows.
        if (selectable->interactable() && !_isEnabled) Enable();
        if (!selectable->interactable() && _isEnabled) Disable();
    }
    // A label differing from both strings was changed from outside and is adopted. If only the
    // field was changed, say from "Play" to "Start", the label still equals the previous text and
    // the new value waits for UpdateText.
    if (engine::Text* label = textMesh.Get(); label && label->text() != text && label->text() != _previousText) {
        text = label->text();
        _previousText = text;
    }
}

void ClickableBehavior::OnPointerClick(engine::PointerEventData&) {
    if (!IsInteractable()) return;
    BaseGameData* data = BaseGameData::Instance();
    if (data && TavikBool::ValueOf(data->vibrationEnabled)) engine::Haptics::PlayPreset(engine::HapticPreset::Selection);
}

void ClickableBehavior::OnPointerDown(engine::PointerEventData&) {
    if (IsInteractable()) Press();
}

void ClickableBehavior::OnPointerUp(engine::PointerEventData&) {
    // Releasing a control that is not interactable would bring it back to full size and undo its
    // disabled look.
    if (IsInteractable()) Release();
}

void ClickableBehavior::OnPointerExit(engine::PointerEventData&) {
    // Leaving the control ends the press even if the pointer is still down. Without a press the
    // tween merely leads to the rest scale.
    if (IsInteractable()) Release();
}

// ------------------------------------------------------------------------ ButtonBehavior

ButtonBehavior::ButtonBehavior(const ButtonBehavior& other)
    : ClickableBehavior(other), depth(other.depth), outlineWidth(other.outlineWidth) {}

void ButtonBehavior::Init() {
    if (_hasInit) return;
    _hasInit = true;
    GetElements();
    // The layers are placed before Enable or Disable can animate them. Outside play the method
    // ends after this placing, so the layout is set but no state is applied.
    InitElements();
    if (!engine::Application::isPlaying()) return;
    if (engine::Selectable* selectable = _selectable.Get()) {
        if (selectable->interactable()) {
            Enable();
        } else {
            Disable();
        }
    }
}

void ButtonBehavior::Refresh() { ClickableBehavior::Refresh(); }

void ButtonBehavior::GetElements() {
    ClickableBehavior::GetElements();
    auto child = [this](engine::Ref<engine::RectTransform>& part, const char* name) {
        // A part already assigned is kept, and one that is not found stays empty and is passed
        // over by the placing steps.
        if (part) return;
        if (engine::Transform* found = transform()->Find(name))
            part = engine::Ref<engine::RectTransform>(found->GetComponent<engine::RectTransform>());
    };
    child(_outline, "Button Outline");
    child(_background, "Button Background");
    child(_foreground, "Button Foreground");
}

std::string ButtonBehavior::OffsetId(const engine::RectTransform* rect) const {
    // The instance number separates buttons and the object name separates the parts of one button,
    // so ending one part's tween leaves the others running.
    return "ButtonBehavior_" + std::to_string(GetInstanceID()) + "_" + rect->gameObject()->name;
}

void ButtonBehavior::InitElements() {
    for (engine::RectTransform* part : {_outline.Get(), _background.Get(), _foreground.Get()}) {
        if (!part) continue;
        engine::Tweens::Kill(part, true);
        engine::Tweens::Kill(OffsetId(part));
    }
    const float w = GetOutlineWidth();
    // Set only here, because Place moves just the outline's offsetMax.
    if (engine::RectTransform* outline = _outline.Get()) outline->set_offsetMin({-w, -w});
    // A button that starts out not interactable is drawn sunk at once, without a tween.
    Place(!IsInteractable(), false);
}

void ButtonBehavior::Place(bool down, bool animate) {
    const float d = GetDepth();
    const float w = GetOutlineWidth();
    const float time = duration;
    if (engine::RectTransform* foreground = _foreground.Get()) {
        // The face travels the full depth, centred on zero. With depth 10 and outline width 4 it
        // goes from 5 to -5, while the background's upper offset drops from 0 to -10 and the
        // outline's from 4 to -6, so all three sink by 10.
        const float y = down ? -d / 2 : d / 2;
        engine::Tweens::Kill(foreground, true);
        if (animate) {
            engine::TweenShortcuts::AnchorPosY(foreground, y, time).SetUpdate(true);
        } else {
            foreground->set_offsetMin({0, down ? 0 : d});
            foreground->set_offsetMax({0, down ? -d : 0});
            foreground->set_anchoredPosition({foreground->anchoredPosition().x, y});
        }
    }
    auto offsetMax = [&](engine::RectTransform* rect, engine::Vector2 value) {
        if (!rect) return;
        if (animate) {
            AnimateOffsetMax(rect, value.x, value.y, time);
        } else {
            rect->set_offsetMax(value);
        }
    };
    offsetMax(_background.Get(), {0, down ? -d : 0});
    offsetMax(_outline.Get(), {w, down ? w - d : w});
}

void ButtonBehavior::Press() {
    ClickableBehavior::Press();
    // Outside play the layers jump to their place, while the base class only notes the press and
    // leaves the scale alone.
    Place(true, engine::Application::isPlaying());
}

void ButtonBehavior::Release() {
    ClickableBehavior::Release();
    Place(false, engine::Application::isPlaying());
}

void ButtonBehavior::AnimateOffsetMax(engine::RectTransform* rect, float x, float y, float time) {
    engine::Tweens::Kill(rect, true);
    // The tween below carries this same id, so a quick press after a release replaces the offset
    // animation still running instead of competing with it.
    engine::Tweens::Kill(OffsetId(rect));
    engine::Tweens::ToProperty(rect, &engine::RectTransform::offsetMax, &engine::RectTransform::set_offsetMax,
                               engine::Vector2(x, y), time)
        .SetUpdate(true)
        .SetId(OffsetId(rect));
}

void ButtonBehavior::AnimateOffsetMin(engine::RectTransform* rect, float x, float y, float time) {
    engine::Tweens::Kill(rect, true);
    engine::Tweens::ToProperty(rect, &engine::RectTransform::offsetMin, &engine::RectTransform::set_offsetMin,
                               engine::Vector2(x, y), time)
        .SetUpdate(true);
}

}  // namespace game
