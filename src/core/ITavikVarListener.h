#pragma once

#include <any>

namespace game {

class TavikAsset;

// A component that shows a variable and is refreshed by hand (at once or animated) by whoever
// changes a value it shows. Implementors are engine objects (components).
class ITavikVarListener {
public:
    virtual ~ITavikVarListener() = default;

    virtual void SetTavikVar(TavikAsset* asset) = 0;
    virtual void Refresh() = 0;
    virtual void Refresh(float delay, float duration) = 0;
    virtual bool IsCalledManually() = 0;
    // The value is of the variable's value type.
    virtual void Refresh(const std::any& value) = 0;
};

}  // namespace game
