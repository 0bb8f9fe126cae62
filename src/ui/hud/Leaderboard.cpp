#include "ui/hud/Leaderboard.h"

#include "battle/units/CaptainController.h"
#include "battle/units/PlayerController.h"
#include "core/GameData.h"

namespace game {

bool Leaderboard::IsPlayerFirst() const {
    game::GameData* data = gameData();
    auto* instance = data ? data->gameInstance.get() : nullptr;
    auto* player = data ? dynamic_cast<PlayerController*>(data->player.Get()) : nullptr;
    if (!instance || !player || player->isDead) return false;
    for (const auto& ref : instance->captains) {
        const CaptainController* captain = ref.Get();
        if (captain && captain != player && !captain->isDead && captain->strength() > player->strength()) return false;
    }
    return true;
}

}  // namespace game
