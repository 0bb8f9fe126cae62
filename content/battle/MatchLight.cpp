/*
 * Creates one warm-white directional light. Only its rotation is set, since such a light shines
 * the same way wherever its object stands.
 */
#include "content/battle/MatchLight.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"

namespace content {

void BuildSun() {
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->set_localRotation(engine::Quaternion::Euler(50, -30, 0));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->color = {1, 0.96f, 0.84f, 1};
}

}  // namespace content
