#pragma once

#include "core/TavikBehavior.h"

#include <string>

namespace game {

// Marks a currency's counter as where its icons fly.
class UICurrencyTarget : public TavikBehavior {
public:
    UICurrencyTarget() = default;
    UICurrencyTarget(const UICurrencyTarget& other) = default;

    std::string currency;
};

}  // namespace game
