#include "content/battle/BotContent.h"

#include "battle/ai/AIAttackBehaviors.h"
#include "battle/ai/AISupportBehaviors.h"
#include "battle/ai/BotInputs.h"
#include "characters/inputs/PlayerInputs.h"

#include "engine/core/GameObject.h"

namespace content {

namespace {

// Captains fight from inside their range and walk right into the towers they take.
template <class Behavior>
void Attack(engine::GameObject* ai, float minStop) {
    auto* behavior = ai->AddComponent<Behavior>();
    behavior->minStopDistance = minStop;
    behavior->maxStopDistanceIsAttackDistance = true;
}

}  // namespace

// The mix: towers first (neutral ones weigh most, takeable ones more still), captains only when
// outweighed, defending the crowd and its towers against the weaker, fleeing the stronger, and
// investing soldiers in the captain and its towers; merging ends at the tuning's highest level, so
// a bot on its own zone moves on. Exploring (a fixed 20 that outweighs nearly everything) and
// turning are left out.
void AddBotDriver(engine::GameObject* captainTemplate, bool drivesPlayer) {
    engine::GameObject* ai = engine::GameObject::CreateDetached("AI");
    ai->transform()->SetParent(captainTemplate->transform(), false);
    auto* driver = ai->AddComponent<game::BotInputs>();
    driver->avoidStronger = false;
    Attack<game::AIAttackBotCaptain>(ai, 6);
    if (!drivesPlayer) Attack<game::AIAttackPlayerCaptain>(ai, 6);
    Attack<game::AIAttackBotTower>(ai, 5);
    if (!drivesPlayer) Attack<game::AIAttackPlayerTower>(ai, 5);
    Attack<game::AIAttackNeutralTower>(ai, 5);
    auto* takeover = ai->AddComponent<game::AITakeoverTower>();
    takeover->minStopDistance = 0;
    takeover->maxStopDistance = 0.5f;
    ai->AddComponent<game::AIDefendCrowd>();
    ai->AddComponent<game::AIDefendTower>();
    ai->AddComponent<game::AIFleaBehavior>();
    ai->AddComponent<game::AIInvestCaptain>();
    ai->AddComponent<game::AIInvestCaptainSparsely>();
    ai->AddComponent<game::AIInvestTower>();
    ai->AddComponent<game::AIUnstuckBehavior>();
}

void DriveThePlayerByBot(engine::GameObject* playerTemplate) {
    if (!playerTemplate || playerTemplate->GetComponentInChildren<game::BotInputs>(true)) return;
    for (game::PlayerInputs* touch : playerTemplate->GetComponentsInChildren<game::PlayerInputs>(true))
        touch->set_enabled(false);
    AddBotDriver(playerTemplate, true);
    // A player of its own, not one of the bots: a fixed personality that grows its crowd on towers
    // and merges, and fights captains no stronger than itself (bolder with the drift); the bots'
    // difficulty rules neither shape it nor get their difficulty text rewritten by it.
    auto* driver = playerTemplate->GetComponentInChildren<game::BotInputs>(true);
    driver->randomizePersonality = false;
    driver->movementSmoothness = 0.5f;
    driver->interactWithTowers = 2;
    driver->interactWithCaptain = 1;
    driver->interactWithStronger = 1;
    driver->interactWithBots = 1.5f;
    driver->interactWithPlayers = 0;
    driver->defendTower = 1;
    driver->defendCrowd = 1;
    driver->investCaptain = 1.5f;
    driver->investTower = 1;
    // It merges whenever its zone is near, so its first cards come early.
    driver->investCaptainSparsely = true;
    // It runs from a stronger crowd as soon as one shoots at it (the flight's own weight): standing
    // against captains up to a third stronger, and fleeing only once two of them shot, it lost its
    // captain before its first merge in one match in five.
}

}  // namespace content
