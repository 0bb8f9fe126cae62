#pragma once

#include "core/ITavikVarListener.h"
#include "core/TavikBehavior.h"
#include "core/TavikVarListenerComparison.h"
#include "util/events/ArgumentEvents.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

class TavikAsset;
class TavikEvent;

// Binds one variable or event asset to designer-wired lists: any accepted change, the typed new
// value, and for numbers, texts and vectors the outcome of a comparison. A manual listener does
// not subscribe: it registers with the asset and reacts only when refreshed (at once or
// animated from the last value it showed).
class TavikVarListener : public TavikBehavior, public ITavikVarListener {
public:
    using Comparison = TavikVarListenerComparison::Comparison;
    using StringComparison = TavikVarListenerComparison::StringComparison;
    using Parameter = TavikVarListenerComparison::Parameter;

    TavikVarListener() = default;
    TavikVarListener(const TavikVarListener& other) = default;
    ~TavikVarListener() override = default;

    engine::Ref<TavikAsset> tavikVar;
    bool reverseBool = false;
    std::string enumValue = "--All--";
    bool callOnInitialization = false;
    bool callManually = false;
    engine::Ref<TavikEvent> refreshTavikEvent;
    Comparison comparison = Comparison::Always;
    Parameter parameter = Parameter::Magnitude;
    int intValue = 0;
    float floatValue = 0;
    StringComparison stringComparison = StringComparison::Always;
    std::string stringValue;

    PersistentEvent<> changedEvent;
    PersistentEvent<> eventEvent;
    BoolEvent boolEvent;
    FloatEvent floatEvent;
    IntEvent intEvent;
    StringEvent stringEvent;
    Vector2Event vector2Event;
    Vector3Event vector3Event;
    SpriteEvent spriteEvent;
    Texture2DEvent texture2DEvent;
    StringEvent enumEvent;
    BoolEvent comparisonEvent;

    // --- ITavikVarListener ---
    void SetTavikVar(TavikAsset* asset) final;
    void Refresh() final;
    // Tweens from the last handled value to the current one; each step is a manual refresh.
    void Refresh(float delay, float duration) final;
    bool IsCalledManually() final { return callManually; }
    void Refresh(const std::any& value) final;
    // A value of the variable's value type; text may be given as a character string.
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, std::any>) void Refresh(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string>)
            Refresh(std::any(std::string(value)));
        else
            Refresh(std::any(value));
    }

    bool isTavikEnum() const;
    bool isTavikString() const;
    bool CanBeCompared() const;
    bool HasParameters() const;

    // Authoring tools.
    void RefreshButton() { Refresh(); }
    // "--All--", then the names of the enum-valued asset's values in value order; the names are
    // known for the game and level state variables.
    std::vector<std::string> GetEnumValues() const;

    void OnCreate() override;
    void OnDestroyed() override;
    void OnValidate() override;

protected:
    static constexpr const char* _allValues = "--All--";
    std::string _previousString;  // empty: none, as text variables hold it
    int _previousInt = 0;
    float _previousFloat = 0;
    engine::Vector2 _previousVector2 = engine::Vector2::positiveInfinity();
    engine::Vector3 _previousVector3 = engine::Vector3::positiveInfinity();
    // Stopped through the tween engine by this listener as target, never through the handle,
    // so a copy holding the same handle cannot stop the original's tween.
    engine::Tween _refreshTween;

private:
    enum class Kind { None, Event, Bool, Float, Int, String, Vector2, Vector3, Sprite, Texture2D };
    static Kind KindOf(const TavikAsset* asset);
    template <class Visit>
    static bool VisitVariable(Kind kind, TavikAsset* asset, Visit&& visit);

    void OnEventDispatch();
    void OnValueChanged(const bool& value);
    void OnValueChanged(const float& value);
    void OnValueChanged(const int32_t& value);
    void OnValueChanged(const std::string& value);
    void OnValueChanged(const engine::Vector2& value);
    void OnValueChanged(const engine::Vector3& value);
    void OnValueChanged(const std::shared_ptr<engine::Sprite>& value);
    void OnValueChanged(const std::shared_ptr<engine::Texture2D>& value);
    void OnEnumChanged(const std::string& text);
    // The enum handler for a value that is not text: only "--All--" lets it through.
    void OnEnumChangedWithoutText();
    void Unbind();

    template <class V>
    void BindKind(TavikAsset* asset, bool subscribe);
    void RefreshCurrentValue();
    template <class V>
    bool HandleIfKindMatches(const std::any& value);
    float Quantity(const engine::Vector2& value) const;
    float Quantity(const engine::Vector3& value) const;
    void Accept(auto& typedList, const auto& value);

    // What this instance subscribed to; a copy starts unbound and binds for itself when created.
    struct Binding {
        engine::Ref<TavikAsset> asset;
        Kind kind = Kind::None;
        engine::Event<const std::string&>::Token enumToken = 0;

        Binding() = default;
        Binding(const Binding&) {}
        Binding& operator=(const Binding&) { return *this; }
    };
    Binding _binding;
};

}  // namespace game
