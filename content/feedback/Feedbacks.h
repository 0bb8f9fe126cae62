#pragma once

#include "core/GameData.h"

namespace content {

// The feedback assets the battle, the characters and the screens play by name, with the
// particle templates and sounds they use, listed in the game data.
void RegisterFeedbacks(game::GameData& data);

// "Trophies" and its level twin "Trophies_Level", listed in the game data.
void RegisterCurrencies(game::GameData& data);

}  // namespace content
