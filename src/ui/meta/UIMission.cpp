/*
 * Shows the current mission's progress in a panel that slides between an open and a closed place.
 * The manager's `refresh` signal, or an enabling that finds a mission, leads to Refresh, which
 * fills in the texts and the bar and then passes to Validate or Unvalidate. These pick the
 * container to show and may close or open the panel. `isOpened` pairs each slide with its
 * opposite, so it has to change together with every call of Slide.
 */
#include "ui/meta/UIMission.h"

#include "core/GameData.h"
#include "ui/meta/MissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {
namespace {

// Holds a Ref because the panel may be destroyed during the wait.
engine::Routine CloseAfter(engine::Ref<UIMission> panel, float seconds) {
    co_await engine::Seconds(seconds);
    if (UIMission* mission = panel.Get()) mission->Close();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Only a successful lookup is cached; after a failure the next call tries again.
MissionManager* UIMission::FindManager() {
    if (MissionManager* known = _missionManager.Get()) return known;
    MissionManager* manager = nullptr;
    if (game::GameData* data = gameData(); data && data->TryGetManager(manager))
        _missionManager = engine::Ref<MissionManager>(manager);
    return manager;
}

void UIMission::OnFirstFrame() {
    if (MissionManager* manager = FindManager()) manager->refresh.Subscribe(this, [this] { Refresh(); });
}

void UIMission::OnEnabled() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->set_alpha(0);
    // Looked up here too: the first enabling comes before the first frame, and a panel first
    // shown with its view would otherwise stay empty until the counter moves.
    if (MissionManager* manager = FindManager();
        manager && manager->currentMission && manager->currentMission->data.variable)
        Refresh();
    Open();
}

void UIMission::Refresh() {
    MissionManager* manager = _missionManager.Get();
    // Updates are dropped while the panel is inactive; the next enabling catches up.
    if (!gameObject()->activeInHierarchy() || !manager || !manager->currentMission) return;
    const MissionManager::RuntimeMission& mission = *manager->currentMission;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->set_alpha(1);
    // Progress 3 of 4 fills 0.75. A target of 0 counts as full, which avoids a division by zero,
    // and the clamp below holds overshoot such as 5 of 4 at 1.
    const float fill =
        mission.target > 0 ? static_cast<float>(mission.Progress()) / static_cast<float>(mission.target) : 1;
    if (engine::Image* image = slider.Get()) image->set_fillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (engine::Text* caption = textMesh.Get()) caption->set_text(mission.Caption());
    if (engine::Text* left = numberLeft.Get()) left->set_text(std::to_string(mission.Left()));
    if (mission.IsDone())
        Validate();
    else
        Unvalidate(mission.Progress() == 0);  // open only for a mission not yet begun
}

void UIMission::Open() {
    if (isOpened) return;
    // Drops the timer of an earlier opening. If the panel opened at 0 s, was closed and reopened
    // at 3 s, the old timer would close it at 7 s, after only 4 s.
    StopAllRoutines();
    StartRoutine(CloseAfter(engine::Ref<UIMission>(this), kOpenSeconds));
    isOpened = true;
    Slide(kSlideDistance);
}

void UIMission::Close() {
    if (!isOpened) return;
    isOpened = false;
    Slide(-kSlideDistance);
}

void UIMission::Toggle() {
    if (isOpened)
        Close();
    else
        Open();
}

void UIMission::Validate() {
    isValidated = true;
    SetActive(leftContainer, false);
    SetActive(validateContainer, true);
    Close();
}

void UIMission::Unvalidate(bool open) {
    isValidated = false;
    SetActive(leftContainer, true);
    SetActive(validateContainer, false);
    if (open) Open();
}

// The target is relative to the present x. With the open place at 0, reopening at -100 during a
// close would aim at 168; finishing the close first puts x at -268 and the target at 0.
void UIMission::Slide(float distance) {
    engine::Transform* t = transform();
    // A slide under way ends at its place first, so the panel never drifts off its two places.
    engine::Tweens::Kill(t, true);
    engine::TweenShortcuts::LocalMoveX(t, t->localPosition().x + distance, kSlideDuration);
}

}  // namespace game
