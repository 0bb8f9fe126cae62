/*
 * Shows the value of a bound variable asset in a text component, formatted and wrapped in a prefix
 * and suffix. Binding picks a route by the asset's type: float, int and the two vectors use typed
 * callbacks, while other assets deliver ready-made strings. These routes end in SetText, which
 * strips unwanted pieces and writes the label. In manual mode the typed values wait for a refresh,
 * which can be immediate or a count from the last shown value. A separate small class shows the
 * level number, updated on enable, on level start or on change.
 */
#include "ui/widgets/TavikVarText.h"

#include "core/GameData.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikInt.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"
#include "util/TavikExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

template <class Var>
Var* As(TavikAsset* asset) {
    // Gives null for a null asset as well as for another type, so callers can test the result
    // without checking the asset first.
    return dynamic_cast<Var*>(asset);
}

}  // namespace

// Copies the settings and the variable reference, but not the label, the string subscription or
// the last shown values. A copy makes its own bindings in OnCreate.
TavikVarText::TavikVarText(const TavikVarText& other)
    : TavikBehavior(other),
      tavikVar(other.tavikVar),
      axis(other.axis),
      callOnInitialization(other.callOnInitialization),
      callManually(other.callManually),
      refreshTavikEvent(other.refreshTavikEvent),
      onRefresh(other.onRefresh),
      prefix(other.prefix),
      suffix(other.suffix),
      format(other.format),
      remove(other.remove) {}

void TavikVarText::OnCreate() {
    _text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    if (!_text) return;
    // The authored reference is what SetTavikVar compares against: start unbound.
    engine::Ref<TavikAsset> authored = tavikVar;
    tavikVar = {};
    SetTavikVar(authored.Get());
    // In manual mode this event takes the place of the value listeners as the trigger for a
    // refresh.
    if (callManually && refreshTavikEvent)
        refreshTavikEvent->BindListener(TavikAction(this, [this] { Refresh(); }));
}

void TavikVarText::OnEnabled() {
    // An enable that comes before OnCreate is skipped, since no label has been found yet.
    if (IsCreated()) Refresh();
}

void TavikVarText::OnDestroyed() {
    // String subscriptions are released by token, so they are handled here apart from Unbind,
    // which covers the four typed kinds.
    if (TavikAsset* bound = _stringBound.Get()) bound->OnStringValueChanged.Unsubscribe(_stringToken);
    Unbind();
    if (callManually)
        if (TavikAsset* asset = tavikVar.Get()) asset->RemoveManualListener(this);
}

// Moves the text from its present variable to another. The old one must be released before
// tavikVar is replaced, because Unbind finds its asset through that field.
void TavikVarText::SetTavikVar(TavikAsset* asset) {
    if (!_text) return;
    if (TavikAsset* old = tavikVar.Get(); old && old != asset) {
        Unbind();
        if (callManually) old->RemoveManualListener(this);
    }
    if (!asset) return;
    if (callManually) asset->AddManualListener(this);
    // Set before any text is written: SetStringText does nothing while this reference is empty.
    tavikVar = engine::Ref<TavikAsset>(asset);
    if (auto* v = As<TavikFloat>(asset)) {
        // In manual mode no typed listener is bound, so a change of value leaves the label alone
        // until a refresh.
        if (!callManually) v->BindListener(TavikFloat::TypedCallback(this, &TavikVarText::SetFloatText));
        if (callOnInitialization) SetFloatText(v->value());
    } else if (auto* i = As<TavikInt>(asset)) {
        if (!callManually) i->BindListener(TavikInt::TypedCallback(this, &TavikVarText::SetIntText));
        if (callOnInitialization) SetIntText(i->value());
    } else if (auto* v2 = As<TavikVector2>(asset)) {
        if (!callManually) v2->BindListener(TavikVector2::TypedCallback(this, &TavikVarText::SetVector2Text));
        if (callOnInitialization) SetVector2Text(v2->value());
    } else if (auto* v3 = As<TavikVector3>(asset)) {
        if (!callManually) v3->BindListener(TavikVector3::TypedCallback(this, &TavikVarText::SetVector3Text));
        if (callOnInitialization) SetVector3Text(v3->value());
    } else {
        // The earlier subscription has to go first, because its token is overwritten on the next
        // line and could not be released afterwards.
        if (TavikAsset* bound = _stringBound.Get()) bound->OnStringValueChanged.Unsubscribe(_stringToken);
        _stringToken = asset->OnStringValueChanged.Subscribe(this, [this](const std::string& text) { SetStringText(text); });
        _stringBound = engine::Ref<TavikAsset>(asset);
        if (callOnInitialization) SetStringText(asset->GetStringValue());
    }
}

// Builds each callback again from the same object and method, so the match with the one bound in
// SetTavikVar rests on those two. They must stay in step if a setter is renamed or replaced. With
// no asset, every cast gives null and nothing happens.
void TavikVarText::Unbind() {
    TavikAsset* asset = tavikVar.Get();
    if (auto* v = As<TavikFloat>(asset)) v->UnbindListener(TavikFloat::TypedCallback(this, &TavikVarText::SetFloatText));
    if (auto* i = As<TavikInt>(asset)) i->UnbindListener(TavikInt::TypedCallback(this, &TavikVarText::SetIntText));
    if (auto* v2 = As<TavikVector2>(asset))
        v2->UnbindListener(TavikVector2::TypedCallback(this, &TavikVarText::SetVector2Text));
    if (auto* v3 = As<TavikVector3>(asset))
        v3->UnbindListener(TavikVector3::TypedCallback(this, &TavikVarText::SetVector3Text));
}

// A text hidden in the hierarchy skips typed updates, and OnEnabled catches up through Refresh.
// With callOnInitialization set, it is written even while hidden.
bool TavikVarText::IsEnabled() const { return gameObject()->activeInHierarchy() || callOnInitialization; }

bool TavikVarText::isVector() const {
    return As<TavikVector2>(tavikVar.Get()) || As<TavikVector3>(tavikVar.Get());
}

// Formats by the current culture, so separators can differ between devices. Whole passes no
// culture for its components.
std::string TavikVarText::Number(float value) const {
    return engine::FormatNumber(value, format, engine::CultureInfo::Current());
}

std::string TavikVarText::Number(int value) const {
    return engine::FormatNumber(value, format, engine::CultureInfo::Current());
}

// Writes the components in brackets, with two decimals when no format is set: 1 and 2.5 give
// "(1.00, 2.50)".
std::string TavikVarText::Whole(std::initializer_list<float> components) const {
    const std::string_view componentFormat = format.empty() ? std::string_view("F2") : std::string_view(format);
    std::string text = "(";
    for (float c : components) {
        // A length above 1 means that a component already follows the opening bracket, so a
        // separator is due.
        if (text.size() > 1) text += ", ";
        text += engine::FormatNumber(c, componentFormat);
    }
    return text + ")";
}

void TavikVarText::SetFloatText(float value) {
    if (!IsEnabled() || !_text) return;
    SetText(Number(value));
    // Remembered as the starting point for the counting refresh. An update skipped above leaves it
    // alone, so it stays the last value written.
    _previousFloat = value;
}

void TavikVarText::SetIntText(int value) {
    if (!IsEnabled() || !_text) return;
    SetText(Number(value));
    _previousInt = value;
}

void TavikVarText::SetVector2Text(engine::Vector2 value) {
    if (!IsEnabled() || !_text) return;
    switch (axis) {
        case AxisField::all: SetText(Whole({value.x, value.y})); break;
        case AxisField::x: SetText(Number(value.x)); break;
        case AxisField::y: SetText(Number(value.y)); break;
        // A two-part vector has no z, so the label keeps its text.
        case AxisField::z: break;
    }
    _previousVector2 = value;
}

void TavikVarText::SetVector3Text(engine::Vector3 value) {
    if (!IsEnabled() || !_text) return;
    switch (axis) {
        case AxisField::all: SetText(Whole({value.x, value.y, value.z})); break;
        case AxisField::x: SetText(Number(value.x)); break;
        case AxisField::y: SetText(Number(value.y)); break;
        case AxisField::z: SetText(Number(value.z)); break;
    }
    _previousVector3 = value;
}

// Unlike the typed setters, this one does not ask IsEnabled, so a hidden label is written too.
void TavikVarText::SetStringText(const std::string& value) {
    if (tavikVar) SetText(value);
}

// Joins prefix, value and suffix first, so the pieces listed in remove are cut from all three. The
// list is split at commas, which means a comma itself cannot be removed.
void TavikVarText::SetText(const std::string& value) {
    engine::Text* label = _text.Get();
    if (!label) return;
    std::string text = prefix + value + suffix;
    size_t start = 0;
    while (start <= remove.size()) {
        // Without another comma the piece runs to the end of the list. For "a,bc" the pieces are
        // "a" and "bc"; start then becomes 5, past the size of 4, and the loop ends.
        const size_t comma = std::min(remove.find(',', start), remove.size());
        const std::string piece = remove.substr(start, comma - start);
        start = comma + 1;
        // An empty piece is found at position 0 of any text, so erasing it would loop forever.
        if (TavikExtensions::IsNullOrEmpty(piece)) continue;
        // Searches from the beginning after every cut, so matches that a cut creates go as well:
        // removing "ab" from "aabb" leaves "ab", then nothing.
        for (size_t at; (at = text.find(piece)) != std::string::npos;) text.erase(at, piece.size());
    }
    // Compared before the write, since afterwards the two would be equal.
    const bool changed = label->text() != text;
    label->set_text(text);
    if (callManually && changed) onRefresh.Invoke();
}

// Reads typed variables again and raises onRefresh even if the text stays the same. A variable of
// another type is not read here; its label changes through its string subscription.
void TavikVarText::Refresh() {
    TavikAsset* asset = tavikVar.Get();
    if (!asset) return;
    if (auto* v = As<TavikFloat>(asset)) SetFloatText(v->value());
    if (auto* i = As<TavikInt>(asset)) SetIntText(i->value());
    if (auto* v2 = As<TavikVector2>(asset)) SetVector2Text(v2->value());
    if (auto* v3 = As<TavikVector3>(asset)) SetVector3Text(v3->value());
    onRefresh.Invoke();
}

// Counts from the last shown value to the current one over duration, after delay. A count still
// running is stopped first, so that two do not write to the same label.
void TavikVarText::Refresh(float delay, float duration) {
    _refreshTween.Kill();
    TavikAsset* asset = tavikVar.Get();
    if (!asset) return;
    // Each step goes through the manual refresh; the tween has this text as target, so
    // destroying the text ends the count.
    engine::Ref<TavikVarText> self(this);
    if (auto* v = As<TavikFloat>(asset)) {
        // A step goes through the manual overload, which ignores it unless callManually is set. It
        // also updates _previousFloat, so a count stopped at 30 on its way to 50 continues from 30
        // when the next one aims at 80.
        _refreshTween = engine::Tweens::Virtual<float>(_previousFloat, v->value(), duration, [self](float step) {
            if (self) self->Refresh(std::any(step));
        });
    } else if (auto* i = As<TavikInt>(asset)) {
        _refreshTween = engine::Tweens::Virtual<int>(_previousInt, i->value(), duration, [self](int step) {
            if (self) self->Refresh(std::any(step));
        });
    } else if (auto* v3 = As<TavikVector3>(asset)) {
        _refreshTween = engine::Tweens::Virtual<engine::Vector3>(
            _previousVector3, v3->value(), duration, [self](engine::Vector3 step) {
                if (self) self->Refresh(std::any(step));
            });
    } else if (auto* v2 = As<TavikVector2>(asset)) {
        _refreshTween = engine::Tweens::Virtual<engine::Vector2>(_previousVector2, v2->value(), duration,
                                                                [self](engine::Vector2 step) {
                                                                    if (self) self->_previousVector2 = step;
                                                                });
    } else {
        // Other variables have no number to count through.
        return;
    }
    _refreshTween.SetDelay(delay).SetTarget(this);
}

// Shows a given value instead of the variable's own, in manual mode only. The type must match the
// variable exactly: an int handed to a float variable is ignored. Testing the type first also
// keeps std::any_cast from throwing.
void TavikVarText::Refresh(const std::any& value) {
    if (!callManually) return;
    TavikAsset* asset = tavikVar.Get();
    if (As<TavikFloat>(asset) && value.type() == typeid(float)) SetFloatText(std::any_cast<float>(value));
    if (As<TavikInt>(asset) && value.type() == typeid(int)) SetIntText(std::any_cast<int>(value));
    if (As<TavikVector2>(asset) && value.type() == typeid(engine::Vector2))
        SetVector2Text(std::any_cast<engine::Vector2>(value));
    if (As<TavikVector3>(asset) && value.type() == typeid(engine::Vector3))
        SetVector3Text(std::any_cast<engine::Vector3>(value));
}

// ------------------------------------------------------------------------ LevelNumberText

void LevelNumberText::OnCreate() {
    _text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    // Writes the number once whatever the update type, so the label is filled before any event
    // arrives.
    UpdateText();
    BaseGameData* data = gameData();
    if (!data) return;
    if (updateType == UpdateType::OnLevelStart && data->onLevelStart)
        data->onLevelStart->BindListener(TavikAction(this, &LevelNumberText::UpdateText));
    if (updateType == UpdateType::Always && data->levelNumber)
        data->levelNumber->BindListener(TavikAction(this, &LevelNumberText::UpdateText));
}

void LevelNumberText::OnEnabled() {
    // The other update types are served by the listeners bound in OnCreate.
    if (IsCreated() && updateType == UpdateType::OnEnable) UpdateText();
}

// Does nothing without a label or game data, so it can serve as a listener as well as a direct
// call.
void LevelNumberText::UpdateText() {
    engine::Text* text = _text.Get();
    BaseGameData* data = gameData();
    if (!text || !data) return;
    text->set_text(prefix + std::to_string(TavikInt::ValueOf(data->levelNumber)) + suffix);
}

}  // namespace game
