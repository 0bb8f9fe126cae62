#pragma once

#include "battle/match/Hideable.h"
#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

#include <vector>

namespace game {

// Fades out the hideables that a ray from the camera through the player's captain meets, and
// back in once the ray no longer meets them.
class HideableRaycaster : public TavikBehavior {
public:
    static constexpr int RefreshTickRate = 10;

    HideableRaycaster() = default;
    HideableRaycaster(const HideableRaycaster& other) : TavikBehavior(other) {}

    void OnPhysicsStep() override;
    const std::vector<engine::Ref<Hideable>>& hideables() const { return _hideables; }

private:
    int _refreshTick = RefreshTickRate;
    std::vector<engine::Ref<Hideable>> _hideables;
};

}  // namespace game
