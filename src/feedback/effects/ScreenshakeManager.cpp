/*
 * Turns a shake request into a position tween on the camera rig's shake transform, ends whatever
 * tween ran there before, and eases the transform back to its rest position afterwards. The
 * transform is looked up through the game data on demand and held in static state, so requests
 * from different feedbacks act on the same one. With no camera manager, or with the screenshake
 * setting off, a request does nothing.
 */
#include "feedback/effects/ScreenshakeManager.h"

#include "characters/camera/BaseCameraManager.h"
#include "core/BaseGameData.h"
#include "feedback/effects/ScreenshakeData.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScreenshakeData::Execute() { ScreenshakeManager::Execute(this); }

engine::Transform* ScreenshakeManager::Target() {
    if (engine::Transform* target = _target.Get()) return target;
    BaseGameData* data = BaseGameData::Instance();
    BaseCameraManager* manager = data ? data->cameraManager.Get() : nullptr;
    if (!manager) return nullptr;
    _target = manager->Shake();
    _initialPosition = engine::Vector3::zero();
    _hasInitialized = true;
    return _target.Get();
}

void ScreenshakeManager::Execute(ScreenshakeData* data) {
    BaseGameData* gameData = BaseGameData::Instance();
    if (gameData && gameData->screenshakeEnabled && !gameData->screenshakeEnabled->value()) return;
    engine::Transform* target = Target();
    if (!target) return;
    // Earlier tweens on the transform are brought to their end first, so the new one does not
    // start from a displaced position.
    engine::Tweens::Kill(target, true);
    engine::Tween tween = data->shakeType == ScreenshakeData::ShakeType::Shake
                              ? engine::TweenShortcuts::ShakePosition(target, data->duration, data->strength,
                                                                      data->vibrato, data->randomness, false, true)
                              : engine::TweenShortcuts::PunchPosition(target, data->strength, data->duration,
                                                                      data->vibrato, 1, false);
    // Copied out of data because the completion callback may run after the entry is gone.
    const bool realTime = data->timeScaleIndependent;
    tween.SetId(TweenId).SetUpdate(realTime).OnComplete([realTime] { ResetScreenshake(realTime); });
}

void ScreenshakeManager::ResetScreenshake(bool timeScaleIndependent) {
    // The return move below carries no id, so it does not count as a running shake here.
    if (engine::Tweens::IsTweening(engine::TweenId(TweenId))) return;
    engine::Transform* target = _target.Get();
    if (!target) return;
    engine::TweenShortcuts::LocalMove(target, _initialPosition, 0.5f).SetUpdate(timeScaleIndependent);
}

void ScreenshakeManager::ResetForTests() {
    _target.Reset();
    _initialPosition = engine::Vector3::zero();
    _hasInitialized = false;
}

}  // namespace game
