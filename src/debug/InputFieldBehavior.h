#pragma once

#include "debug/SubmitBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class InputField;
}  // namespace engine

namespace game {

class TavikAsset;
class TavikFloat;
class TavikInt;
class TavikString;
class TavikVector2;
class TavikVector3;

// A text field bound to a float, int or text variable, or to one component of a vector
// variable. Numbers show in the current culture and are read back in the invariant one, a
// comma taken for the decimal point and spaces ignored.
class InputFieldBehavior : public SubmitBehavior {
public:
    enum class UpdateType { OnValueChanged = 0, OnEndEdit = 1 };
    enum class AxisField { x = 0, y = 1, z = 2 };

    InputFieldBehavior() = default;
    InputFieldBehavior(const InputFieldBehavior& other);

    UpdateType updateType = UpdateType::OnValueChanged;
    engine::Ref<TavikAsset> tavikVar;
    AxisField axis = AxisField::x;
    // Raised after each edit, for the scene's own wiring.
    engine::Event<> onValueChanged;

    void Init() override;
    void OnFirstFrame() override;
    bool HasBeenModified() const override;

    virtual void SetTavikVar(TavikAsset* variable);
    virtual void BindTavikVar();
    virtual void OnTavikVarChanged(const std::string& text);
    virtual void OnInputFieldChanged(const std::string& text);

    bool _isVector() const;
    engine::InputField* inputField() const;

private:
    // The text the bound value shows in this field; none for a 2-component variable on z.
    std::optional<std::string> ShownText() const;

    engine::Ref<engine::InputField> _inputField;
    engine::Ref<TavikFloat> _tavikFloat;
    engine::Ref<TavikInt> _tavikInt;
    engine::Ref<TavikString> _tavikString;
    engine::Ref<TavikVector2> _tavikVector2;
    engine::Ref<TavikVector3> _tavikVector3;
    bool _ignoreTavikVar = false;
};

}  // namespace game
