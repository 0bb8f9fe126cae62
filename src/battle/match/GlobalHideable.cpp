/*
 * Publishes to the shaders, as global floats, the place, size and opacity of a circle around the
 * player's captain. Each frame refreshes the radius and centre, while a slower ray test in the
 * physics step decides whether the circle shows. That decision goes through SetVisibility to a
 * tween, which applies each alpha through SetAlpha. The values are global, so two of these
 * components would overwrite each other.
 */
#include "battle/match/GlobalHideable.h"

#include "battle/match/AlphaFade.h"

#include "battle/units/Attackable.h"
#include "characters/BaseCharacterController.h"
#include "core/GameData.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace game {

namespace {
BaseCharacterController* Player(const TavikBehavior& behaviour) {
    game::GameData* data = behaviour.gameData();
    return data ? data->player.Get() : nullptr;
}

engine::Camera* MainCamera(const TavikBehavior& behaviour) {
    game::GameData* data = behaviour.gameData();
    return data ? data->mainCamera.Get() : nullptr;
}
}  // namespace

// Only the player's x scale counts: radius 0.2 at scale 1.5 sends 0.3. With no player the plain
// radius is sent.
void GlobalHideable::SetupGlobalFloat() {
    float r = radius;
    if (BaseCharacterController* player = Player(*this)) r *= player->transform()->localScale().x;
    engine::Shader::SetGlobalFloat("Radius", r);
    engine::Shader::SetGlobalFloat("OutlineSize", outlineSize);
}

void GlobalHideable::OnFirstFrame() {
    SetupGlobalFloat();
    // The casts keep the ratio fractional, so 1920 by 1080 gives 0.5625, and the lower bound of 1
    // prevents a division by a zero width.
    engine::Shader::SetGlobalFloat("OffsetY", static_cast<float>(engine::Screen::height()) /
                                                  static_cast<float>(std::max(1, engine::Screen::width())));
}

void GlobalHideable::OnFrame() {
    BaseCharacterController* player = Player(*this);
    if (!player) return;
    SetupGlobalFloat();
    engine::Camera* camera = MainCamera(*this);
    if (!camera) return;
    auto* attackable = player->GetComponent<Attackable>();
    const engine::Vector3 centre = attackable ? attackable->GetCenter() : player->transform()->position();
    const engine::Vector3 viewport = camera->WorldToViewportPoint(centre);
    engine::Shader::SetGlobalFloat("CenterX", viewport.x);
    engine::Shader::SetGlobalFloat("CenterY", viewport.y);
}

void GlobalHideable::OnPhysicsStep() {
    // The tick starts at RefreshTickRate, so the first step tests at once and then every second
    // one does.
    if (++_refreshTick < RefreshTickRate) return;
    _refreshTick = 0;
    BaseCharacterController* player = Player(*this);
    engine::Camera* camera = MainCamera(*this);
    if (!player || !camera) return;
    const engine::Vector3 from = camera->transform()->position();
    const engine::Vector3 toPlayer = player->transform()->position() - from;
    // The ray ends one unit short of the player's position, so a collider met only within that
    // last unit does not count as blocking.
    const bool blocked = engine::Physics::Raycast(from, toPlayer.normalized(), toPlayer.magnitude() - 1, layerMask.value,
                                                  engine::QueryTriggerInteraction::Ignore);
    SetVisibility(blocked);
}

// Visible refers to the circle, not the scenery: a blocked view fades it to 1.
void GlobalHideable::SetVisibility(bool visible) {
    RestartAlphaFade(_tween, this, &GlobalHideable::currentAlpha, &GlobalHideable::SetAlpha, visible ? 1.0f : 0.0f, Duration);
}

void GlobalHideable::SetAlpha(float alpha) {
    _currentAlpha = alpha;
    engine::Shader::SetGlobalFloat("Alpha", alpha);
}

}  // namespace game
