#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {
class UIUpgrades;
}  // namespace game

namespace content {

// The match overlay under the "Game" view: the live leaderboard, the screen pointers to enemy
// captains and to the player's towers under attack, the kill toasts, the skill-choice panel and
// the minimap.
void BuildHud(engine::Transform* gameView);

// For runs without a player: whenever the skill-choice panel is open, a simulated finger taps the
// first offered card, so the time the panel stops starts again.
class UnattendedSkillPick : public game::TavikBehavior {
public:
    UnattendedSkillPick() = default;
    UnattendedSkillPick(const UnattendedSkillPick& other) : game::TavikBehavior(other) {}

    int picks() const { return _picks; }

    void OnFrame() override;

private:
    engine::Routine TapFirstCard();

    engine::Ref<game::UIUpgrades> _panel;
    engine::RoutineHandle _tap;
    int _picks = 0;
};

}  // namespace content
