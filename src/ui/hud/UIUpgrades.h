#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

#include <vector>

namespace game {

class ProcAbility;

// The match HUD's skill-choice panel. This form only keeps the offer it was given; the player's
// pick reaches ProcAbility::Choose through Pick.
class UIUpgrades : public TavikBehavior {
public:
    UIUpgrades() = default;
    UIUpgrades(const UIUpgrades& other) = default;
    ~UIUpgrades() override = default;

    virtual void ShowSkills(ProcAbility* ability, const std::vector<int>& indexes);
    // Chooses the offered skill at `offerIndex` (a position in the last offer) and closes the offer.
    virtual void Pick(int offerIndex);

    bool isShowing() const { return _showing; }
    const std::vector<int>& offeredIndexes() const { return _indexes; }

private:
    engine::Ref<ProcAbility> _ability;
    std::vector<int> _indexes;
    bool _showing = false;
};

}  // namespace game
