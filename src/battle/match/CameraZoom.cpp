/*
 * Derives a spring distance from the captain's pack and merge level each frame and eases the
 * camera spring towards it.
 */
#include "battle/match/CameraZoom.h"

#include "battle/units/CaptainController.h"
#include "core/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void CameraZoom::OnFrame() {
    BaseCameraComponent::OnFrame();
    if (!CanExecute()) return;
    if (!_captain)
        if (engine::GameObject* target = Target()) _captain = target->GetComponent<CaptainController>();
    CaptainController* captain = _captain.Get();
    if (!captain) return;
    game::GameData* data = gameData();
    // Scenes with Tutorial in their name keep the spring where it is.
    if (data && data->levelCurrentScene &&
        data->levelCurrentScene->value().SceneName().find("Tutorial") != std::string::npos)
        return;
    // Integer division: 20 soldiers at merge level 5 give 22, for which the default curve yields
    // -13.3.
    const int n = static_cast<int>(captain->soldiersPack.size()) + captain->mergeLevel / 2;
    SetSpring(springCurve.Evaluate(static_cast<float>(n)));
}

void CameraZoom::SetSpring(float value) {
    engine::Transform* spring = Spring();
    if (!spring) return;
    engine::Vector3 local = spring->localPosition();
    // x and y stay untouched.
    local.z += (value - local.z) * engine::Mathf::Clamp01(lerp);
    spring->set_localPosition(local);
}

}  // namespace game
