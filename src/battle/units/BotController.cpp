/*
 * Runs the captain's own setup first, then picks a random username, keeping the default when no
 * names are available.
 */
#include "battle/units/BotController.h"

#include "core/GameData.h"
#include "ui/meta/UsernamesAndFlags.h"

namespace game {

void BotController::OnCreate() {
    CaptainController::OnCreate();
    game::GameData* data = gameData();
    if (UsernamesAndFlags* names = data ? data->usernamesAndFlags.Get() : nullptr)
        username = names->GetRandomUsername();
}

}  // namespace game
