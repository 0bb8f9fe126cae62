/*
 * Connects one variable or event asset to the wired lists and decides which of its changes reach
 * them. SetTavikVar works out the asset's kind, releases the former binding and either subscribes
 * a handler or registers for manual refresh. Subscriptions, refreshes and tween steps all end in
 * the same OnValueChanged and OnEnumChanged handlers, so the filters apply however a value
 * arrives. Numbers, texts and vectors are measured against the _previous fields, which the
 * handlers move forward. Handlers run outside callbacks that may destroy the asset, so it is
 * fetched again from _binding after they return.
 */
#include "core/TavikVarListener.h"

#include "core/GameState.h"
#include "core/LevelState.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikInt.h"
#include "core/TavikSprite.h"
#include "core/TavikString.h"
#include "core/TavikTexture2D.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"

#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

namespace {

// False means the asset does not hold this enum, so the caller can try the next one. Names are
// added behind whatever the vector already contains.
template <class E>
bool AppendEnumNames(const TavikAsset* asset, std::vector<std::string>& names) {
    if (!dynamic_cast<const TavikVar<E>*>(asset)) return false;
    auto entries = TavikEnumNames<E>::entries;
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : entries) names.emplace_back(entry.second);
    return true;
}

}  // namespace

// The first matching cast decides. A null asset fails each cast and yields None, as does an asset
// of any type not listed here.
TavikVarListener::Kind TavikVarListener::KindOf(const TavikAsset* asset) {
    if (dynamic_cast<const TavikEvent*>(asset)) return Kind::Event;
    if (dynamic_cast<const TavikBool*>(asset)) return Kind::Bool;
    if (dynamic_cast<const TavikFloat*>(asset)) return Kind::Float;
    if (dynamic_cast<const TavikInt*>(asset)) return Kind::Int;
    if (dynamic_cast<const TavikString*>(asset)) return Kind::String;
    if (dynamic_cast<const TavikVector2*>(asset)) return Kind::Vector2;
    if (dynamic_cast<const TavikVector3*>(asset)) return Kind::Vector3;
    if (dynamic_cast<const TavikSprite*>(asset)) return Kind::Sprite;
    if (dynamic_cast<const TavikTexture2D*>(asset)) return Kind::Texture2D;
    return Kind::None;
}

// Calls `visit` with the asset as its concrete variable type; false for events and unknown kinds.
template <class Visit>
bool TavikVarListener::VisitVariable(Kind kind, TavikAsset* asset, Visit&& visit) {
    // The casts are unchecked: `kind` must come from KindOf for this same asset, and the asset
    // must be alive, since visitors dereference the pointer they get.
    switch (kind) {
        case Kind::Bool: visit(static_cast<TavikBool*>(asset)); return true;
        case Kind::Float: visit(static_cast<TavikFloat*>(asset)); return true;
        case Kind::Int: visit(static_cast<TavikInt*>(asset)); return true;
        case Kind::String: visit(static_cast<TavikString*>(asset)); return true;
        case Kind::Vector2: visit(static_cast<TavikVector2*>(asset)); return true;
        case Kind::Vector3: visit(static_cast<TavikVector3*>(asset)); return true;
        case Kind::Sprite: visit(static_cast<TavikSprite*>(asset)); return true;
        case Kind::Texture2D: visit(static_cast<TavikTexture2D*>(asset)); return true;
        case Kind::Event:
        case Kind::None: return false;
    }
    return false;
}

// --- binding ---

void TavikVarListener::OnCreate() {
    // Binding goes through SetTavikVar even if it was called earlier. It releases the old
    // subscription first, so the listener is not subscribed twice.
    if (tavikVar) SetTavikVar(tavikVar.Get());
    if (callManually && refreshTavikEvent)
        refreshTavikEvent->BindListener(
            TavikAction(this, static_cast<void (TavikVarListener::*)()>(&TavikVarListener::Refresh)));
}

template <class V>
void TavikVarListener::BindKind(TavikAsset* asset, bool subscribe) {
    using T = typename V::ValueType;
    // V must be the asset's concrete type, which VisitVariable guarantees by picking it from the
    // kind.
    auto* variable = static_cast<V*>(asset);
    if (subscribe)
        variable->BindListener(typename V::TypedCallback(
            this, static_cast<void (TavikVarListener::*)(const T&)>(&TavikVarListener::OnValueChanged)));
    // The initial run compares with what was remembered before this binding.
    const T current = variable->value();
    if (callOnInitialization) OnValueChanged(current);
    // From here on only differences from the bound value count for numbers and vectors, whether or
    // not the initial run happened.
    if constexpr (std::is_same_v<T, float>) {
        _previousFloat = current;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        _previousInt = current;
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        _previousVector2 = current;
        // The compared quantity is stored next to the vector so that Increase and Decrease have a
        // starting point. Bound at (3,4) with Magnitude it is 5, and a later (6,8) gives 10, an
        // increase.
        _previousFloat = Quantity(current);
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        _previousVector3 = current;
        _previousFloat = Quantity(current);
    }
}

// The old binding is released before the new one is recorded, because Unbind reads the asset, kind
// and token from _binding. A null asset stops after the release and leaves tavikVar as it was.
void TavikVarListener::SetTavikVar(TavikAsset* asset) {
    if (TavikAsset* previous = _binding.asset.Get()) {
        Unbind();
        if (callManually) previous->RemoveManualListener(this);
    }
    _binding.asset = nullptr;
    _binding.kind = Kind::None;
    if (!asset) return;

    tavikVar = asset;
    _binding.asset = asset;
    _binding.kind = KindOf(asset);
    // Events are not registered with the asset; a manual listener on an event runs only when
    // Refresh() is called on it.
    if (callManually && _binding.kind != Kind::Event) asset->AddManualListener(this);

    const bool subscribe = !callManually;
    if (_binding.kind == Kind::Event) {
        if (subscribe)
            static_cast<TavikEvent*>(asset)->BindListener(TavikAction(this, &TavikVarListener::OnEventDispatch));
        if (callOnInitialization) eventEvent.Invoke();
    } else {
        // The lambda ignores its pointer and uses only the type V to choose the BindKind instance.
        VisitVariable(_binding.kind, asset, [&]<class V>(V*) { BindKind<V>(asset, subscribe); });
    }

    // This test is independent of the kind, so an enum asset whose kind is None is still served,
    // through its text.
    if (asset->IsEnumValue()) {
        if (subscribe)
            _binding.enumToken =
                asset->OnStringValueChanged.Subscribe(this, [this](const std::string& text) { OnEnumChanged(text); });
        if (callOnInitialization) OnEnumChanged(asset->GetStringValue());
    }
}

void TavikVarListener::Unbind() {
    TavikAsset* asset = _binding.asset.Get();
    if (!asset) return;
    auto unbind = [&]<class V>(V* variable) {
        using T = typename V::ValueType;
        // Must name the same object and the same overload that BindKind registered.
        variable->UnbindListener(typename V::TypedCallback(
            this, static_cast<void (TavikVarListener::*)(const T&)>(&TavikVarListener::OnValueChanged)));
    };
    if (_binding.kind == Kind::Event)
        static_cast<TavikEvent*>(asset)->UnbindListener(TavikAction(this, &TavikVarListener::OnEventDispatch));
    else
        VisitVariable(_binding.kind, asset, unbind);
    if (asset->IsEnumValue()) asset->OnStringValueChanged.Unsubscribe(_binding.enumToken);
    _binding.enumToken = 0;
}

void TavikVarListener::OnDestroyed() {
    if (TavikAsset* asset = _binding.asset.Get()) {
        if (asset->IsEnumValue()) asset->OnStringValueChanged.Unsubscribe(_binding.enumToken);
        // Whoever refreshes the asset's manual listeners must not reach this one any more.
        if (callManually) asset->RemoveManualListener(this);
    }
    engine::Tweens::Kill(this);
}

// --- handlers ---

void TavikVarListener::Accept(auto& typedList, const auto& value) {
    // The general list runs before the typed one, an order the bool, enum and event-free handlers
    // share.
    changedEvent.Invoke();
    typedList.Invoke(value);
}

void TavikVarListener::OnEventDispatch() {
    eventEvent.Invoke();
}

// No previous bool is kept, so a repeated notification is passed on again. The inequality acts as
// an exclusive or: with reverseBool set, true is sent as false and false as true.
void TavikVarListener::OnValueChanged(const bool& value) {
    changedEvent.Invoke();
    boolEvent.Invoke(value != reverseBool);
}

void TavikVarListener::OnValueChanged(const std::shared_ptr<engine::Sprite>& value) {
    Accept(spriteEvent, value);
}

void TavikVarListener::OnValueChanged(const std::shared_ptr<engine::Texture2D>& value) {
    Accept(texture2DEvent, value);
}

void TavikVarListener::OnValueChanged(const float& value) {
    // An unchanged number runs no list at all, not even comparisonEvent. The field starts at 0, so
    // a fresh listener also drops a first value of 0.
    if (value == _previousFloat) return;
    if (comparison == Comparison::Always) {
        Accept(floatEvent, value);
        _previousFloat = value;
        return;
    }
    const bool outcome = TavikVarListenerComparison::Compare(comparison, value, floatValue, _previousFloat);
    // The outcome is reported whether true or false, while changedEvent and floatEvent run only
    // when it is true.
    comparisonEvent.Invoke(outcome);
    if (outcome) Accept(floatEvent, value);
    // Rejected values are remembered too. With Increase and 5 remembered, 3 is rejected, yet a
    // following 4 is accepted because it is compared with 3.
    _previousFloat = value;
}

void TavikVarListener::OnValueChanged(const int32_t& value) {
    if (value == _previousInt) return;
    if (comparison == Comparison::Always) {
        Accept(intEvent, value);
        _previousInt = value;
        return;
    }
    // Works like the float handler, but against intValue and _previousInt. With Superior and
    // intValue 10, 10 reports false and 11 reports true.
    const bool outcome = TavikVarListenerComparison::Compare(comparison, value, intValue, _previousInt);
    comparisonEvent.Invoke(outcome);
    if (outcome) Accept(intEvent, value);
    _previousInt = value;
}

void TavikVarListener::OnValueChanged(const std::string& value) {
    if (value == _previousString) return;
    if (stringComparison == StringComparison::Always) {
        Accept(stringEvent, value);
        _previousString = value;
        return;
    }
    // The reference is always stringValue; the previous text serves only to drop repeats. With
    // Contains and "key", the text "monkey" is accepted.
    const bool outcome = TavikVarListenerComparison::Compare(stringComparison, value, stringValue);
    comparisonEvent.Invoke(outcome);
    if (outcome) Accept(stringEvent, value);
    _previousString = value;
}

float TavikVarListener::Quantity(const engine::Vector2& value) const {
    switch (parameter) {
        case Parameter::Magnitude:
            return value.magnitude();
        case Parameter::X:
            return value.x;
        case Parameter::Y:
        case Parameter::Z:
            // A two-dimensional vector has no z, so choosing Z compares y.
            return value.y;
    }
    return 0;
}

float TavikVarListener::Quantity(const engine::Vector3& value) const {
    switch (parameter) {
        case Parameter::Magnitude:
            return value.magnitude();
        case Parameter::X:
            return value.x;
        case Parameter::Y:
            return value.y;
        case Parameter::Z:
            return value.z;
    }
    return 0;
}

void TavikVarListener::OnValueChanged(const engine::Vector2& value) {
    // Drops moves shorter than about 0.00001 without remembering them, so tiny steps add up: from
    // x = 0, 0.000006 is dropped, but 0.000012 passes. The infinite starting vector lets a first
    // (0,0) through.
    if ((value - _previousVector2).sqrMagnitude() < 1e-10f) return;
    if (comparison == Comparison::Always) {
        _previousVector2 = value;
        Accept(vector2Event, value);
        return;
    }
    // A component that did not move is no change at all.
    if (parameter == Parameter::X && value.x == _previousVector2.x) return;
    // Returning here leaves _previousVector2 alone and reports no outcome. With X chosen and (1,2)
    // remembered, (1,9) is ignored.
    if ((parameter == Parameter::Y || parameter == Parameter::Z) && value.y == _previousVector2.y) return;
    const float quantity = Quantity(value);
    _previousVector2 = value;
    // The vector may have changed while its quantity did not: (3,4) to (4,3) keeps magnitude 5, so
    // Increase is false but Superior against 4 is true.
    const bool outcome = TavikVarListenerComparison::Compare(comparison, quantity, floatValue, _previousFloat);
    comparisonEvent.Invoke(outcome);
    if (outcome) Accept(vector2Event, value);
    _previousFloat = quantity;
}

void TavikVarListener::OnValueChanged(const engine::Vector3& value) {
    // Uses the same distance limit as the two-dimensional handler, and an infinite start that lets
    // the first vector through.
    if ((value - _previousVector3).sqrMagnitude() < 1e-10f) return;
    if (comparison == Comparison::Always) {
        _previousVector3 = value;
        Accept(vector3Event, value);
        return;
    }
    if (parameter == Parameter::X && value.x == _previousVector3.x) return;
    if (parameter == Parameter::Y && value.y == _previousVector3.y) return;
    if (parameter == Parameter::Z && value.z == _previousVector3.z) return;
    const float quantity = Quantity(value);
    _previousVector3 = value;
    const bool outcome = TavikVarListenerComparison::Compare(comparison, quantity, floatValue, _previousFloat);
    comparisonEvent.Invoke(outcome);
    if (outcome) Accept(vector3Event, value);
    _previousFloat = quantity;
}

void TavikVarListener::OnEnumChanged(const std::string& text) {
    // The filter compares whole names, and "--All--" admits any text. Nothing is remembered, so a
    // repeated name runs the lists again.
    if (enumValue != _allValues && enumValue != text) return;
    changedEvent.Invoke();
    enumEvent.Invoke(text);
}

void TavikVarListener::OnEnumChangedWithoutText() {
    if (enumValue != _allValues) return;
    changedEvent.Invoke();
    enumEvent.Invoke(std::string());
}

// --- manual refresh ---

void TavikVarListener::RefreshCurrentValue() {
    // The caller must have checked that the asset is alive, since the visitor reads its value
    // directly.
    TavikAsset* asset = _binding.asset.Get();
    // A copy: a designer callback may write the variable while its value is handled.
    auto handle = [this]<class V>(V* variable) {
        const typename V::ValueType current = variable->value();
        OnValueChanged(current);
    };
    if (_binding.kind == Kind::Event)
        eventEvent.Invoke();
    else
        VisitVariable(_binding.kind, asset, handle);
}

void TavikVarListener::Refresh() {
    TavikAsset* asset = _binding.asset.Get();
    // Does nothing for a subscribed listener. Even a manual one reports a number, text or vector
    // only if it differs from the last handled: refreshing twice at 7 runs the lists once at most.
    if (!callManually || !asset) return;
    RefreshCurrentValue();
    // The handlers may have destroyed the asset.
    asset = _binding.asset.Get();
    if (asset && asset->IsEnumValue()) OnEnumChanged(asset->GetStringValue());
}

template <class V>
bool TavikVarListener::HandleIfKindMatches(const std::any& value) {
    // The cast needs the exact type and converts nothing: an int 3 given to a float variable is
    // ignored.
    const auto* typed = std::any_cast<V>(&value);
    if (!typed) return false;
    const V copy = *typed;
    OnValueChanged(copy);
    return true;
}

void TavikVarListener::Refresh(const std::any& value) {
    if (!callManually || !_binding.asset) return;
    // An event asset has no value type to match, so nothing runs for it here.
    VisitVariable(_binding.kind, _binding.asset.Get(),
                  [&]<class V>(V*) { HandleIfKindMatches<typename V::ValueType>(value); });
    TavikAsset* asset = _binding.asset.Get();
    if (!asset || !asset->IsEnumValue()) return;
    if (const auto* text = std::any_cast<std::string>(&value))
        OnEnumChanged(std::string(*text));
    else
        OnEnumChangedWithoutText();
}

void TavikVarListener::Refresh(float delay, float duration) {
    // A new request replaces a running one. This comes before the asset check, so a listener
    // without an asset still stops its old tween.
    engine::Tweens::Kill(this);
    _refreshTween = engine::Tween();
    TavikAsset* asset = _binding.asset.Get();
    if (!asset) return;
    // The steps run after this method has returned, so they hold a reference that can be tested
    // instead of a bare pointer.
    engine::Ref<TavikVarListener> self(this);
    auto start = [&]<class T>(T from, T to) {
        _refreshTween = engine::Tweens::Virtual<T>(from, to, duration,
                                                   [self](T step) {
                                                       if (TavikVarListener* listener = self.Get())
                                                           listener->Refresh(std::any(step));
                                                   })
                            .SetDelay(delay)
                            .SetTarget(this);
    };
    switch (_binding.kind) {
        case Kind::Float:
            // The end value is read once, now. With 2 last handled and 10 current, the steps run
            // from 2 towards 10, and each handled step becomes the new _previousFloat. The steps
            // pass through Refresh(std::any), which ignores them unless callManually is set.
            start(_previousFloat, static_cast<TavikFloat*>(asset)->value());
            break;
        case Kind::Int:
            start(_previousInt, static_cast<TavikInt*>(asset)->value());
            break;
        case Kind::Vector2:
            start(_previousVector2, static_cast<TavikVector2*>(asset)->value());
            break;
        case Kind::Vector3:
            start(_previousVector3, static_cast<TavikVector3*>(asset)->value());
            break;
        // Other kinds get no tween and no refresh either.
        default:
            break;
    }
}

// --- conditions and authoring ---

bool TavikVarListener::isTavikEnum() const {
    // This and the queries below read tavikVar rather than _binding, so they also answer before
    // anything is bound.
    const TavikAsset* asset = tavikVar.Get();
    return asset && asset->IsEnumValue();
}

bool TavikVarListener::isTavikString() const {
    return dynamic_cast<const TavikString*>(tavikVar.Get()) != nullptr;
}

bool TavikVarListener::CanBeCompared() const {
    const Kind kind = KindOf(tavikVar.Get());
    return kind == Kind::Float || kind == Kind::Int || kind == Kind::Vector2 || kind == Kind::Vector3;
}

bool TavikVarListener::HasParameters() const {
    const Kind kind = KindOf(tavikVar.Get());
    return kind == Kind::Vector2 || kind == Kind::Vector3;
}

std::vector<std::string> TavikVarListener::GetEnumValues() const {
    std::vector<std::string> names{_allValues};
    const TavikAsset* asset = tavikVar.Get();
    if (asset && asset->IsEnumValue()) {
        // LevelState is tried only if the asset is not a GameState variable. If it is neither,
        // "--All--" remains the only entry.
        if (!AppendEnumNames<GameState>(asset, names)) AppendEnumNames<LevelState>(asset, names);
    }
    return names;
}

void TavikVarListener::OnValidate() {
    TavikBehavior::OnValidate();
    if (!isTavikEnum()) {
        // A name kept from a former enum asset would otherwise linger in the filter.
        enumValue = _allValues;
        return;
    }
    const std::vector<std::string> names = GetEnumValues();
    // Names unknown here (an enum other than the game and level states) leave the choice alone.
    if (names.size() > 1 && std::find(names.begin(), names.end(), enumValue) == names.end()) enumValue = _allValues;
}

}  // namespace game
