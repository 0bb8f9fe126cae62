#pragma once

#include "debug/SubmitBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Dropdown;
class LayoutElement;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

class ScrollBehavior;
class SizeDeltaSetter;
class TavikAsset;

// A list of choices bound to an enumeration-valued variable, one option per enumerator in
// value order; without a variable a plain list of texts (the page's preset chooser). While
// it is open the scrollers above it stand still.
class DropdownBehavior : public SubmitBehavior {
public:
    DropdownBehavior() = default;
    DropdownBehavior(const DropdownBehavior& other);

    engine::Ref<TavikAsset> tavikEnum;
    bool sizeFitContent = true;
    float sizeHeight = 500;
    engine::Ref<engine::Dropdown> _dropdown;

    void Init() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool HasBeenModified() const override;

    virtual void SetTavikVar(TavikAsset* variable);
    virtual void SetOptions(const std::vector<std::string>& texts);
    virtual void SetDefaultValue(const std::string& text);
    virtual void SetSize();
    virtual void OnTavikEnumChanged(const std::string& text);
    virtual void OnDropdownChanged(int index);

    bool _isTavikEnumValid() const;

private:
    // Selects the first option with that label, through the control's ordinary selection.
    bool SelectLabel(const std::string& text);
    void SetScrollersEnabled(bool enabled);

    engine::Ref<SizeDeltaSetter> _sizeDeltaSetter;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayoutGroup;
    engine::Ref<engine::LayoutElement> _layoutElement;
    std::vector<engine::Ref<ScrollBehavior>> _scrollBehaviors;
    engine::Ref<TavikAsset> _subscribedEnum;
    engine::Event<const std::string&>::Token _enumToken = 0;
};

}  // namespace game
