/*
 * Keeps a text field and one variable in step, in both directions. SetTavikVar stores the
 * variable, has BindTavikVar find its concrete type and show its value, then listens to the field.
 * A change of the variable goes through ShownText to OnTavikVarChanged, which writes the field; an
 * edit goes through OnInputFieldChanged, which parses the text and writes the variable. The flag
 * _ignoreTavikVar keeps the second path from setting off the first and replacing what the user
 * typed.
 */
#include "debug/InputFieldBehavior.h"

#include "core/TavikFloat.h"
#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/InputField.h"

namespace game {
namespace {

// Every "," read as a decimal point and every space dropped, so "1,5" and "1 000" read.
std::string CleanNumber(const std::string& text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (c == ' ') continue;
        // A comma is taken for the decimal point and not for a thousands separator, so "1,000"
        // becomes "1.000" and reads as one.
        cleaned.push_back(c == ',' ? '.' : c);
    }
    return cleaned;
}

std::optional<float> ReadFloat(const std::string& text) {
    float value = 0;
    // Text that does not parse gives no value instead of zero, so a half-typed number leaves the
    // variable as it was.
    if (!engine::TryParseFloat(CleanNumber(text), engine::CultureInfo::Invariant(), value, engine::NumberStyles::Any))
        return std::nullopt;
    return value;
}

std::optional<int32_t> ReadInt(const std::string& text) {
    int32_t value = 0;
    if (!engine::TryParseInt(CleanNumber(text), engine::CultureInfo::Invariant(), value, engine::NumberStyles::Any))
        return std::nullopt;
    return value;
}

// A culture with a decimal comma shows 1.5 as "1,5"; CleanNumber turns that back into "1.5" before
// the invariant parse.
std::string NumberText(float value) { return engine::FormatNumber(value, {}, engine::CultureInfo::Current()); }

}  // namespace

// The typed references and onValueChanged are left out, so the copy starts with them empty and
// BindTavikVar has to fill the references again.
InputFieldBehavior::InputFieldBehavior(const InputFieldBehavior& other)
    : SubmitBehavior(other),
      updateType(other.updateType),
      tavikVar(other.tavikVar),
      axis(other.axis),
      _inputField(other._inputField) {}

bool InputFieldBehavior::_isVector() const { return _tavikVector2 || _tavikVector3; }

engine::InputField* InputFieldBehavior::inputField() const { return _inputField.Get(); }

void InputFieldBehavior::Init() {
    SubmitBehavior::Init();
    // A field that is already set, for instance by the copy constructor, is kept; the search runs
    // only without one.
    if (!_inputField) _inputField = engine::Ref<engine::InputField>(GetComponentInChildren<engine::InputField>(true));
}

void InputFieldBehavior::OnFirstFrame() {
    // A variable given through SetTavikVar before the first frame has already set _hasBinded and
    // is not bound a second time here.
    if (engine::Application::isPlaying() && !_hasBinded) SetTavikVar(tavikVar.Get());
}

void InputFieldBehavior::SetTavikVar(TavikAsset* variable) {
    if (!_hasInit) Init();
    engine::InputField* field = _inputField.Get();
    // Without a variable or a field nothing is stored or bound, and an earlier binding stays in
    // place.
    if (!variable || !field) return;
    tavikVar = engine::Ref<TavikAsset>(variable);
    BindTavikVar();
    auto edited = [this](const std::string& text) { OnInputFieldChanged(text); };
    if (updateType == UpdateType::OnEndEdit)
        field->onEndEdit.AddListener(this, edited);
    else
        field->onValueChanged.AddListener(this, edited);
    OnValueChanged.Invoke();
    _hasBinded = true;
}

// Relies on BindTavikVar having left at most one typed reference set; the first one found decides
// the text.
std::optional<std::string> InputFieldBehavior::ShownText() const {
    if (TavikFloat* v = _tavikFloat.Get()) return v->GetStringValue();
    if (TavikInt* v = _tavikInt.Get()) return v->GetStringValue();
    if (TavikString* v = _tavikString.Get()) return v->value();
    if (TavikVector2* v = _tavikVector2.Get()) {
        if (axis == AxisField::z) return std::nullopt;
        return NumberText(axis == AxisField::x ? v->value().x : v->value().y);
    }
    if (TavikVector3* v = _tavikVector3.Get()) {
        const engine::Vector3 value = v->value();
        return NumberText(axis == AxisField::x ? value.x : axis == AxisField::y ? value.y : value.z);
    }
    return std::nullopt;
}

void InputFieldBehavior::BindTavikVar() {
    TavikAsset* variable = tavikVar.Get();
    // Each cast is tried only when the earlier ones failed, so at most one of the five references
    // is set. The others are cleared, which drops the type of a variable bound before.
    _tavikFloat = engine::Ref<TavikFloat>(dynamic_cast<TavikFloat*>(variable));
    _tavikInt = _tavikFloat ? nullptr : engine::Ref<TavikInt>(dynamic_cast<TavikInt*>(variable));
    _tavikString = (_tavikFloat || _tavikInt) ? nullptr : engine::Ref<TavikString>(dynamic_cast<TavikString*>(variable));
    const bool scalar = _tavikFloat || _tavikInt || _tavikString;
    _tavikVector2 = scalar ? nullptr : engine::Ref<TavikVector2>(dynamic_cast<TavikVector2*>(variable));
    _tavikVector3 = (scalar || _tavikVector2) ? nullptr : engine::Ref<TavikVector3>(dynamic_cast<TavikVector3*>(variable));

    // No text means an unsupported type or a 2-component variable on z: no listener is added and
    // the field keeps its own text.
    const std::optional<std::string> shown = ShownText();
    if (shown) {
        // The text is worked out anew at each notice, so it follows the value and the axis of that
        // moment.
        TavikAction follow(this, [this] {
            if (std::optional<std::string> text = ShownText()) OnTavikVarChanged(*text);
        });
        if (TavikFloat* v = _tavikFloat.Get()) v->BindListener(follow);
        if (TavikInt* v = _tavikInt.Get()) v->BindListener(follow);
        if (TavikString* v = _tavikString.Get()) v->BindListener(follow);
        if (TavikVector2* v = _tavikVector2.Get()) v->BindListener(follow);
        if (TavikVector3* v = _tavikVector3.Get()) v->BindListener(follow);
        OnTavikVarChanged(*shown);
    }
    // Taken after the variable's value was put in the field, so that HasBeenModified compares with
    // the bound value and not with the field's earlier text.
    if (engine::InputField* field = _inputField.Get()) _initialValue = field->text();
}

void InputFieldBehavior::OnTavikVarChanged(const std::string& text) {
    engine::InputField* field = _inputField.Get();
    if (!field || text == field->text()) return;
    // Written without notice, as a notifying write would come back through OnInputFieldChanged and
    // write the variable again.
    if (!_ignoreTavikVar)
        field->SetTextWithoutNotify(text);
    else
        _ignoreTavikVar = false;
}

void InputFieldBehavior::OnInputFieldChanged(const std::string& text) {
    // The variable's echo of this edit arrives while it is written; the typed text stays.
    _ignoreTavikVar = true;
    if (TavikFloat* f = _tavikFloat.Get()) {
        if (auto value = ReadFloat(text)) f->set_value(*value);
    } else if (TavikInt* i = _tavikInt.Get()) {
        if (auto value = ReadInt(text)) i->set_value(*value);
    } else if (TavikString* s = _tavikString.Get()) {
        s->set_value(text);
    } else if (TavikVector2* v2 = _tavikVector2.Get()) {
        if (auto value = ReadFloat(text); value && axis != AxisField::z) {
            // The whole vector is read, changed in one component and written back, so the other
            // one survives: (1, 2) with axis y and "5" becomes (1, 5).
            engine::Vector2 vector = v2->value();
            (axis == AxisField::x ? vector.x : vector.y) = *value;
            v2->set_value(vector);
        }
    } else if (TavikVector3* v3 = _tavikVector3.Get()) {
        if (auto value = ReadFloat(text)) {
            engine::Vector3 vector = v3->value();
            (axis == AxisField::x ? vector.x : axis == AxisField::y ? vector.y : vector.z) = *value;
            v3->set_value(vector);
        }
    }
    // Only that echo is ignored: a text that did not parse, or an echo equal to the typed
    // text, must not swallow the next change made elsewhere (a preset, another field).
    _ignoreTavikVar = false;
    // Both events are raised even when the text did not parse and the variable kept its value.
    OnValueChanged.Invoke();
    onValueChanged.Invoke();
}

bool InputFieldBehavior::HasBeenModified() const {
    const engine::InputField* field = _inputField.Get();
    if (!field) return false;
    // Without a stored text there is nothing to compare with, and the field counts as modified.
    const std::string* initial = std::any_cast<std::string>(&_initialValue);
    return !initial || *initial != field->text();
}

}  // namespace game
