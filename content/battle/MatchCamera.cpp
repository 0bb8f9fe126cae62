#include "content/battle/MatchCamera.h"

#include "content/characters/CharacterTemplates.h"

#include "battle/match/CameraFollow.h"
#include "battle/match/CameraZoom.h"
#include "characters/camera/BaseVirtualCamera.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace content {

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

}  // namespace

void BuildCameraRig() {
    if (engine::GameObject* rig = engine::AssetRegistry::GetTemplate(CameraRigTemplateName))
        engine::Instantiate(rig)->name = "Camera Manager";
}

game::BaseVirtualCamera* BuildVirtualCamera(const std::string& name, float pitch, float springDistance) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetActive(false);
    root->transform()->set_localRotation(engine::Quaternion::Euler(pitch, 0, 0));
    engine::GameObject* spring = Child(root, "Spring");
    spring->transform()->set_localPosition({0, 0, -springDistance});
    Child(Child(spring, "Shake"), "Camera")->AddComponent<engine::Camera>();
    return root->AddComponent<game::BaseVirtualCamera>();
}

void BuildFollowCamera() {
    // On a portrait screen the view is narrow across: from 30 units back about five map cells show
    // around an empty pack (the captain's island and the bridges to the next), about eight at a full one.
    game::BaseVirtualCamera* camera = BuildVirtualCamera("Follow Virtual Camera", 55, 30);
    camera->activateOnAwake = true;
    engine::GameObject* follow = camera->gameObject();
    follow->AddComponent<game::CameraFollow>();
    follow->AddComponent<game::CameraZoom>()->springCurve = engine::AnimationCurve::Linear(0, -30, 100, -45);
    follow->SetActive(true);
}

}  // namespace content
