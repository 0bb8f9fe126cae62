/*
 * Moves the camera offset a little each frame towards a wanted point, which depends on whether the
 * captain stands with a target or not.
 */
#include "battle/match/CameraFollow.h"

#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

namespace {
// The captain on the camera's target object, looked up again once it has gone.
CaptainController* FindCaptain(engine::Ref<CaptainController>& cached, engine::GameObject* target) {
    if (!cached && target) cached = target->GetComponent<CaptainController>();
    return cached.Get();
}
}  // namespace

void CameraFollow::OnFrame() {
    BaseCameraFollowPosition::OnFrame();
    if (!CanExecute()) return;
    engine::GameObject* target = Target();
    CaptainController* captain = FindCaptain(_captain, target);
    if (!captain || !target) return;
    engine::Vector3 wanted;
    float share = lerp;
    Attackable* enemy = captain->target.Get();
    // Any movement input switches back to the look-ahead, even while a target is still held.
    if (enemy && captain->Inputs.direction().sqrMagnitude() == 0) {
        // Half-way to the target, relative to the followed object.
        wanted = (enemy->transform()->position() - target->transform()->position()) / 2;
        share = fightLerp;
    } else {
        game::GameData* data = gameData();
        // Falls back to 1 so that a missing or zero maximum cannot divide by zero.
        const float maxCount = data && data->soldiersMaxCount > 0 ? data->soldiersMaxCount : 1;
        const float fill = static_cast<float>(captain->soldiersPack.size()) / maxCount *
                           (1 + captain->Skill("soldiersMaxCountFactor"));
        // With the range (3, -2), 10 soldiers of 20 and a skill factor of 0, fill is 0.5 and the
        // factor 0.5.
        offsetFactor = offsetRange.x + (offsetRange.y - offsetRange.x) * fill;
        wanted = target->transform()->forward() * offsetFactor;
    }
    // A share of 0.03 moves 3% at 60 frames per second and 6% at 30; the clamp stops a long frame
    // from overshooting.
    offset = offset + (wanted - offset) * engine::Mathf::Clamp01(share * 60 * engine::Time::deltaTime());
}

}  // namespace game
