/*
 * Keeps one currency name and offers calls that take a single int, so a bound event has to supply
 * just the amount.
 */
#pragma once

#include "core/TavikBehavior.h"

#include <string>

namespace game {

// Currency operations for designer-bound events.
class CurrencySetter : public TavikBehavior {
public:
    CurrencySetter() = default;
    CurrencySetter(const CurrencySetter& other) = default;

    std::string currency;

    void SetCurrency(int count);
    void AddCurrency(int count);
    void RemoveCurrency(int count);
};

}  // namespace game
