#include "debug/DropdownBehavior.h"

#include "debug/TweakEnums.h"

#include "core/TavikAsset.h"
#include "ui/widgets/ScrollBehavior.h"
#include "util/extensions/CollectionExtensions.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

DropdownBehavior::DropdownBehavior(const DropdownBehavior& other)
    : SubmitBehavior(other),
      tavikEnum(other.tavikEnum),
      sizeFitContent(other.sizeFitContent),
      sizeHeight(other.sizeHeight),
      _dropdown(other._dropdown) {}

bool DropdownBehavior::_isTavikEnumValid() const {
    const TavikAsset* variable = tavikEnum.Get();
    return !variable || variable->IsEnumValue();
}

void DropdownBehavior::Init() {
    SubmitBehavior::Init();
    if (!_dropdown) _dropdown = engine::Ref<engine::Dropdown>(GetComponentInChildren<engine::Dropdown>(true));
    _scrollBehaviors.clear();
    for (ScrollBehavior* scroller : gameObject()->GetComponentsInParent<ScrollBehavior>(true)) _scrollBehaviors.emplace_back(scroller);
    if (_dropdown && !tavikEnum) SetSize();
}

void DropdownBehavior::OnFirstFrame() {
    if (engine::Application::isPlaying() && !_hasBinded) SetTavikVar(tavikEnum.Get());
}

void DropdownBehavior::OnDestroyed() {
    if (TavikAsset* variable = _subscribedEnum.Get()) variable->OnStringValueChanged.Unsubscribe(_enumToken);
    SubmitBehavior::OnDestroyed();
}

void DropdownBehavior::SetTavikVar(TavikAsset* variable) {
    if (!_hasInit) Init();
    tavikEnum = engine::Ref<TavikAsset>(variable);
    engine::Dropdown* dropdown = _dropdown.Get();
    if (!variable || !dropdown || !variable->IsEnumValue()) return;
    _enumToken = variable->OnStringValueChanged.Subscribe(this, [this](const std::string& text) { OnTavikEnumChanged(text); });
    _subscribedEnum = engine::Ref<TavikAsset>(variable);
    dropdown->onValueChanged.AddListener(this, [this](int index) { OnDropdownChanged(index); });
    dropdown->ClearOptions();
    dropdown->AddOptions(TweakEnums::Names(variable->GetValueType()));
    OnTavikEnumChanged(variable->GetStringValue());
    SetSize();
    if (engine::Dropdown* still = _dropdown.Get(); still && !still->options().empty())
        _initialValue = still->options()[static_cast<size_t>(still->value())].text;
    OnValueChanged.Invoke();
    _hasBinded = true;
}

bool DropdownBehavior::SelectLabel(const std::string& text) {
    engine::Dropdown* dropdown = _dropdown.Get();
    if (!dropdown) return false;
    const auto& options = dropdown->options();
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].text != text) continue;
        dropdown->set_value(static_cast<int>(i));
        return true;
    }
    return false;
}

void DropdownBehavior::OnTavikEnumChanged(const std::string& text) {
    if (!_dropdown) return;
    SelectLabel(text);
    OnValueChanged.Invoke();
}

void DropdownBehavior::OnDropdownChanged(int index) {
    TavikAsset* variable = tavikEnum.Get();
    engine::Dropdown* dropdown = _dropdown.Get();
    if (!variable || !dropdown || TavikExtensions::IsIndexOutOfRange(dropdown->options(), index)) return;
    const std::string label = dropdown->options()[static_cast<size_t>(index)].text;
    if (!variable->SetEnumByName(label)) return;
    OnValueChanged.Invoke();
}

void DropdownBehavior::SetOptions(const std::vector<std::string>& texts) {
    if (!_hasInit) Init();
    engine::Dropdown* dropdown = _dropdown.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    SetSize();
}

void DropdownBehavior::SetDefaultValue(const std::string& text) {
    if (!_hasInit) Init();
    if (!_dropdown) return;
    if (SelectLabel(text)) _initialValue = text;
    OnValueChanged.Invoke();
}

void DropdownBehavior::SetSize() {
    _sizeDeltaSetter = engine::Ref<SizeDeltaSetter>(GetComponentInChildren<SizeDeltaSetter>(true));
    _verticalLayoutGroup = engine::Ref<engine::VerticalLayoutGroup>(GetComponentInChildren<engine::VerticalLayoutGroup>(true));
    _layoutElement = engine::Ref<engine::LayoutElement>(GetComponentInChildren<engine::LayoutElement>(true));
    SizeDeltaSetter* setter = _sizeDeltaSetter.Get();
    engine::VerticalLayoutGroup* rows = _verticalLayoutGroup.Get();
    engine::LayoutElement* row = _layoutElement.Get();
    engine::Dropdown* dropdown = _dropdown.Get();
    if (!setter || !rows || !row) return;
    const float count = dropdown ? static_cast<float>(dropdown->options().size()) : 0.0f;
    setter->changeHeight = true;
    setter->height = sizeFitContent ? (rows->spacing() + row->minHeight()) * count : sizeHeight;
}

void DropdownBehavior::SetScrollersEnabled(bool enabled) {
    for (const engine::Ref<ScrollBehavior>& scroller : _scrollBehaviors)
        if (ScrollBehavior* s = scroller.Get()) s->set_enabled(enabled);
}

void DropdownBehavior::OnPointerClick(engine::PointerEventData& eventData) {
    SubmitBehavior::OnPointerClick(eventData);
    if (IsInteractable()) SetScrollersEnabled(false);
}

void DropdownBehavior::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    Release();
    SetScrollersEnabled(true);
}

bool DropdownBehavior::HasBeenModified() const {
    const engine::Dropdown* dropdown = _dropdown.Get();
    if (!dropdown || dropdown->options().empty()) return false;
    const std::string& shown = dropdown->options()[static_cast<size_t>(dropdown->value())].text;
    const std::string* initial = std::any_cast<std::string>(&_initialValue);
    return !initial || *initial != shown;
}

}  // namespace game
