#include "ui/hud/MatchProgress.h"

#include "battle/units/CaptainController.h"
#include "core/GameData.h"
#include "core/TavikFloat.h"

#include <algorithm>

namespace game {

float MatchProgress::Share(int captains, int standing) {
    if (captains < 2) return 0;
    return std::clamp(static_cast<float>(captains - standing) / static_cast<float>(captains - 1), 0.0f, 1.0f);
}

void MatchProgress::OnPhysicsStep() {
    auto* data = gameData();
    if (!data || !data->IsPlaying() || !data->gameInstance || !data->levelProgression) return;
    const auto& captains = data->gameInstance->captains;
    // A captain gone from the world is out too.
    const auto standing = std::count_if(captains.begin(), captains.end(),
                                        [](const engine::Ref<CaptainController>& c) { return c && !c->isDead; });
    const float share = Share(static_cast<int>(captains.size()), static_cast<int>(standing));
    if (data->levelProgression->value() != share) data->levelProgression->SetValue(share);
}

}  // namespace game
