/*
 * Scene hooks for the tutorial: a hint raised near towers, an opening camera shot and a scripted
 * win. They share no state with one another and act through the flags, counters and managers
 * reached from the game data.
 */
#include "battle/match/TutorialHooks.h"

#include "battle/buildings/Building.h"
#include "battle/match/GameManager.h"
#include "battle/units/CharacterController.h"
#include "characters/camera/BaseCameraManager.h"
#include "core/GameData.h"
#include "ui/views/UIView.h"

#include "engine/core/Transform.h"

namespace game {

namespace {
void SetFlag(const engine::Ref<TavikBool>& flag, bool value) {
    if (flag) flag->SetValue(value);
}
// A flag that is not assigned reads as off, just as SetFlag ignores one.
bool FlagOn(const engine::Ref<TavikBool>& flag) { return flag && flag->value(); }
}  // namespace

// This step only raises the hint; it is lowered in OnStateExit, so moving out of reach does not
// clear it here.
void TutorialAbility::OnPhysicsStep() {
    BaseAbility::OnPhysicsStep();
    CharacterController* captain = characterController();
    game::GameData* data = gameData();
    if (!captain || !captain->isPlayer() || !data || !CanExecute()) return;
    auto* match = data->gameInstance.get();
    if (!match) return;
    // Two thirds of the attack distance: with 15, a tower must be closer than 10, well inside
    // shooting range.
    const float reach = data->attackDistance * 2 / 3;
    const engine::Vector3 at = captain->transform()->position();
    int near = 0;
    for (const engine::Ref<Building>& buildingRef : match->buildings) {
        Building* building = buildingRef.Get();
        if (!building || building->isTakeable || building->team() == 0) continue;
        if ((building->transform()->position() - at).magnitude() < reach) ++near;
    }
    // The player must still be holding the touch, and the merge hint takes precedence, so this
    // step never raises the shoot hint over it.
    if (near > 0 && match->shootCount < data->shootCountToLearn && FlagOn(data->touchDown) && !FlagOn(data->showStopToMerge))
        SetFlag(data->showStopToShoot, true);
}

// Clears the merge hint too, although this ability only reads it elsewhere.
void TutorialAbility::OnStateExit() {
    BaseAbility::OnStateExit();
    CharacterController* captain = characterController();
    game::GameData* data = gameData();
    if (!captain || !captain->isPlayer() || !data) return;
    SetFlag(data->showStopToShoot, false);
    SetFlag(data->showStopToMerge, false);
}

void TutorialCamera::OnFirstFrame() { StartRoutine(Shot(this)); }

// Static, with a reference in place of this, because the component can be destroyed while the
// routine waits. After each wait the reference is resolved again before use.
engine::Routine TutorialCamera::Shot(engine::Ref<TutorialCamera> self) {
    co_await engine::NextFrame();
    TutorialCamera* owner = self.Get();
    game::GameData* data = owner ? owner->gameData() : nullptr;
    BaseCameraManager* manager = data ? data->cameraManager.Get() : nullptr;
    if (!manager) co_return;
    manager->SetActiveCamera("Foreshadowing Cam", true, false);
    co_await engine::RealSeconds(owner->delay);
    // The pointers from before the wait may be stale, so both are fetched anew; if the component
    // has gone, the camera is left as it is.
    data = self ? self->gameData() : nullptr;
    manager = data ? data->cameraManager.Get() : nullptr;
    if (manager) manager->SetActiveCamera("Follow Virtual Camera", false, false);
}

// The counters go up before LevelComplete, so whatever runs there sees the extra frag. The view is
// shown even when there is no GameManager.
void WinTutorial::Win() {
    game::GameData* data = gameData();
    if (data && data->frags) data->frags->SetValue(data->frags->value() + 1);
    if (data && data->fragsTotal) data->fragsTotal->SetValue(data->fragsTotal->value() + 1);
    if (GameManager* manager = gameManager()) manager->LevelComplete(true);
    UIView::Show("EndComplete");
}

}  // namespace game
