#include "battle/match/Respawner.h"

#include "battle/buildings/Building.h"
#include "battle/units/ColorData.h"
#include "battle/units/PlayerController.h"
#include "battle/units/ProcAbility.h"
#include "characters/BaseCharacterController.h"
#include "core/GameData.h"
#include "util/TavikExtensions.h"

#include "engine/core/Random.h"

namespace game {

namespace {

// Beyond this distance from the player's captain a tower may take a respawning bot.
constexpr float kRespawnDistanceFromPlayer = 25;
constexpr const char* kSecondLifeSkill = "respawn";

}  // namespace

void Respawner::OnCreate() {
    if (const game::GameData* data = game::GameData::Instance()) respawnLeft = data->maxRespawnCount;
}

void Respawner::Respawn(int team) {
    if (team > 0) {
        const int before = respawnLeft--;
        if (before < 0) return;
    }
    StartRoutine(RespawnRoutine(team));
}

void Respawner::RespawnFromAbility(int team) { StartRoutine(RespawnFromAbilityRoutine(team)); }

engine::Routine Respawner::RespawnRoutine(int team) {
    co_await engine::Seconds(TavikExtensions::RandomValue(delay));
    game::GameData* data = game::GameData::Instance();
    auto* instance = data ? data->gameInstance.get() : nullptr;
    if (!instance || instance->captains.size() <= 2) co_return;
    const engine::Transform* player = data->player ? data->player->transform() : nullptr;
    std::vector<engine::Ref<Building>> choices;
    for (const auto& ref : instance->buildings) {
        Building* tower = ref.Get();
        if (!tower || tower->team() == 0) continue;
        if (player && (tower->transform()->position() - player->position()).magnitude() <= kRespawnDistanceFromPlayer) continue;
        choices.push_back(ref);
    }
    Building* tower = TavikExtensions::RandomItem(choices).Get();
    // The swap stays in this run's memory: the authored table is never rewritten.
    if (ColorData* table = data->colorData.Get()) {
        const int spare = table->HueCount() - data->playerCount;
        if (spare > 0) table->SwapHues(team, data->playerCount + engine::Random::Range(0, spare));
    }
    if (!tower) co_return;
    tower->SetTeam(team);
    tower->set_Health(data->buildingHealth);
    tower->SpawnCaptain();
}

engine::Routine Respawner::RespawnFromAbilityRoutine(int team) {
    game::GameData* data = game::GameData::Instance();
    co_await engine::Seconds(data ? data->respawnDelay : 5.0f);
    data = game::GameData::Instance();
    auto* instance = data ? data->gameInstance.get() : nullptr;
    if (!instance) co_return;
    std::vector<engine::Ref<Building>> towers;
    for (const auto& ref : instance->buildings)
        if (ref) towers.push_back(ref);
    Building* tower = TavikExtensions::RandomItem(towers).Get();
    if (!tower) co_return;
    tower->SetTeam(team);
    tower->set_Health(data->buildingHealth);
    // The player's captain coming back is the same match: its counters carry on.
    PlayerController::continuesMatch() = true;
    tower->SpawnCaptain();
    PlayerController::continuesMatch() = false;
    // A second life is had once a match: a captain made anew would be offered it again at its
    // next merges, and two duellists trading second lives kept a match going for many minutes.
    if (CaptainController* back = CaptainController::LiveCaptain(team))
        if (ProcAbility* skills = back->procAbility.Get()) skills->Withdraw(kSecondLifeSkill);
}

}  // namespace game
