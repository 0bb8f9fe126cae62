#pragma once

#include "ui/widgets/ClickableBehavior.h"

#include "engine/core/Event.h"

#include <any>

namespace game {

// Base of the debug page's editing widgets: each shows one variable, writes the user's edits
// into it and follows its later changes. `OnValueChanged` is raised after binding, after each
// edit the widget writes and after each variable change it shows.
class SubmitBehavior : public ClickableBehavior {
public:
    SubmitBehavior() = default;
    SubmitBehavior(const SubmitBehavior& other) : ClickableBehavior(other) {}

    engine::Event<> OnValueChanged;

    // Whether what the widget shows differs from what it showed when it was bound.
    virtual bool HasBeenModified() const = 0;
    void SetInitialValue(std::any value) { _initialValue = std::move(value); }
    bool hasBinded() const { return _hasBinded; }

protected:
    bool _hasBinded = false;
    // A bool for the switch, a text for the field and the dropdown; empty before binding.
    std::any _initialValue;
};

}  // namespace game
