#include "ui/hud/UIUpgrades.h"

#include "battle/units/ProcAbility.h"

namespace game {

void UIUpgrades::ShowSkills(ProcAbility* ability, const std::vector<int>& indexes) {
    _ability = ability;
    _indexes = indexes;
    _showing = ability && !indexes.empty();
}

void UIUpgrades::Pick(int offerIndex) {
    ProcAbility* ability = _ability.Get();
    if (!_showing || !ability || offerIndex < 0 || offerIndex >= static_cast<int>(_indexes.size())) return;
    _showing = false;
    ability->Choose(_indexes[static_cast<size_t>(offerIndex)]);
}

}  // namespace game
