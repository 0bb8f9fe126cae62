/*
 * Extends the captain with what only the player needs: match counters, a crown, a kill tally and a
 * marker on the current target. Physics steps choose the target and late frames place the marker
 * on it. OnCreate detaches the marker and subscribes to captain kills, and OnDestroyed undoes
 * both.
 */
#include "battle/units/PlayerController.h"

#include "battle/units/Attackable.h"
#include "battle/units/SoldierController.h"
#include "core/GameData.h"
#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "ui/hud/Leaderboard.h"
#include "util/utilities/ObjectFinders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

void Zero(const engine::Ref<TavikInt>& counter) {
    if (counter) counter->set_value(0);
}

void AddOne(const engine::Ref<TavikInt>& counter) {
    if (counter) counter->set_value(counter->value() + 1);
}

}  // namespace

void PlayerController::OnCreate() {
    CaptainController::OnCreate();
    game::GameData* data = gameData();
    if (data) data->player = this;
    _leaderboard = TavikUtilities::FindLoadedObjectOfType<Leaderboard>(true);
    if (engine::Transform* circle = targetCircle.Get()) {
        // Detached so that the marker does not move with the captain. The child, if there is one,
        // is kept apart because its height is set separately.
        circle->SetParent(nullptr, true);
        if (circle->childCount() > 0) _diamond = circle->GetChild(0);
    }
    // An empty saved name leaves the existing username in place.
    if (TavikString* name = playerName.Get(); name && !name->value().empty()) username = name->value();
    _killToken = OnCaptainKill().Subscribe(
        this, [this](CaptainController* victim, CaptainController* killer) { OnCaptainKilled(victim, killer); });
    // Only the counters of one match are cleared; mergeTotal and fragsTotal run on across matches.
    if (data && !continuesMatch()) {
        Zero(data->frags);
        Zero(data->merge);
        Zero(data->soldiers);
        Zero(data->takeOver);
        Zero(data->buildingUpgrade);
        Zero(data->trophies);
    }
}

void PlayerController::OnPhysicsStep() {
    CaptainController::OnPhysicsStep();
    // Without an Attackable there is no pack to gather and no target to look for, so only the base
    // step runs.
    if (!IsBattleUnit()) return;
    GatherPack();
    SearchTarget(true);
}

void PlayerController::OnLateFrame() {
    if (Leaderboard* board = _leaderboard.Get(); board && crown) crown->SetActive(board->IsPlayerFirst());
    engine::Transform* circle = targetCircle.Get();
    if (!circle) return;
    // Runs before the target check, so the marker is also hidden when there is no target.
    circle->gameObject()->SetActive(hasTarget);
    game::Attackable* t = target.Get();
    if (!t) return;
    // Lifted by 0.1 above the target's position. The circle moves first because the diamond, its
    // child, is carried along and then only has its height corrected.
    circle->set_position(t->transform()->position() + engine::Vector3(0, 0.1f, 0));
    if (engine::Transform* diamond = _diamond.Get()) {
        // A centre at height 1 with a scale of 1 puts the diamond at 3, or at 4.5 over a captain.
        float height = t->GetCenter().y + 2 * t->transform()->localScale().y;
        if (t->type == Attackable::AttackableType::Captain) height += 1.5f;
        const engine::Vector3 p = diamond->position();
        diamond->set_position(engine::Vector3(p.x, height, p.z));
    }
}

void PlayerController::AddMerge(SoldierController* soldier) {
    CaptainController::AddMerge(soldier);
    if (game::GameData* data = gameData()) {
        AddOne(data->merge);
        AddOne(data->mergeTotal);
    }
}

void PlayerController::OnCaptainKilled(CaptainController* /*victim*/, CaptainController* killer) {
    // The event reports kills by every captain; only the player's own are counted.
    if (killer != this) return;
    if (game::GameData* data = gameData()) {
        AddOne(data->frags);
        AddOne(data->fragsTotal);
    }
}

void PlayerController::OnDestroyed() {
    CaptainController::OnDestroyed();
    OnCaptainKill().Unsubscribe(_killToken);
    // The marker was detached to the scene root: it goes with its captain.
    if (engine::Transform* circle = targetCircle.Get()) Destroy(circle->gameObject());
}

}  // namespace game
