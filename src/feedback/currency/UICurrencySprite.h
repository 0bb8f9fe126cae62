#pragma once

#include "core/TavikBehavior.h"

#include <string>

namespace game {

// Shows a currency's sprite on the image and sprite renderer of its own object.
class UICurrencySprite : public TavikBehavior {
public:
    UICurrencySprite() = default;
    UICurrencySprite(const UICurrencySprite& other) = default;

    std::string currency;

    void OnCreate() override { Refresh(); }
    void Refresh();
};

}  // namespace game
