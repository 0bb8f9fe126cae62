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

// Shown again for another match: its field is counted afresh.
void MatchProgress::OnEnabled() { _captains = 0; }

void MatchProgress::OnPhysicsStep() {
    auto* data = gameData();
    if (!data || !data->IsPlaying() || !data->gameInstance || !data->levelProgression) {
        _captains = 0;
        return;
    }
    // The match's record holds the captains standing; the most it held is the match's field.
    const auto& standing = data->gameInstance->captains;
    const auto alive = std::count_if(standing.begin(), standing.end(),
                                     [](const engine::Ref<CaptainController>& c) { return c && !c->isDead; });
    _captains = std::max(_captains, static_cast<int>(alive));
    const float share = Share(_captains, static_cast<int>(alive));
    if (data->levelProgression->value() != share) data->levelProgression->SetValue(share);
}

}  // namespace game
