#include "content/battle/TutorialContent.h"

#include "battle/match/TutorialHooks.h"
#include "battle/units/CaptainController.h"
#include "characters/BaseCharacterState.h"
#include "characters/camera/BaseVirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace content {
namespace {

// The opening shot looks down on the middle of the map, where map cells are laid out around
// the origin, from far enough back to take in the islands of an onboarding map.
constexpr float kOpeningPitch = 60;
constexpr float kOpeningDistance = 55;

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// A virtual camera with the rig's hierarchy (root -> spring -> shake -> camera) and no target:
// it holds its authored pose.
engine::GameObject* ForeshadowingCamera() {
    auto* root = engine::GameObject::Create(ForeshadowingCameraName);
    // Built off, so the camera takes its settings before it wakes and joins the camera manager.
    root->SetActive(false);
    root->transform()->set_rotation(engine::Quaternion::Euler(kOpeningPitch, 0, 0));
    auto* spring = Child(root, "Spring");
    spring->transform()->set_localPosition({0, 0, -kOpeningDistance});
    Child(Child(spring, "Shake"), "Camera")->AddComponent<engine::Camera>();
    auto* camera = root->AddComponent<game::BaseVirtualCamera>();
    camera->targetType = game::BaseVirtualCamera::TargetType::None;
    root->SetActive(true);
    return root;
}

game::BaseCharacterState* HintState(game::CaptainController* captain) {
    for (const engine::Ref<game::BaseCharacterState>& state : captain->states)
        if (state && state->layerName == "Default" && state->stateName() == TutorialHintStateName) return state.Get();
    return nullptr;
}

}  // namespace

bool AddTutorialHints(game::CaptainController* captain) {
    game::BaseCharacterState* state = captain ? HintState(captain) : nullptr;
    if (!state) return false;
    if (state->GetComponent<game::TutorialAbility>()) return true;
    // The state lists its abilities once; one added after that is listed by hand, so it hears
    // the state being left.
    state->Init();
    auto* ability = state->gameObject()->AddComponent<game::TutorialAbility>();
    ability->Init();
    state->abilities.emplace_back(ability);
    return true;
}

engine::GameObject* BuildTutorialContent() {
    auto* root = engine::GameObject::Create(TutorialRootName);
    root->AddComponent<game::TutoManager>();
    root->AddComponent<game::TutorialCamera>();
    root->AddComponent<game::WinTutorial>();
    ForeshadowingCamera();

    auto hint = [](game::CaptainController* captain) {
        if (captain && captain->isPlayer()) AddTutorialHints(captain);
    };
    game::CaptainController::OnCaptainSpawn().Subscribe(root, hint);
    hint(game::CaptainController::LiveCaptain(0));
    return root;
}

}  // namespace content
