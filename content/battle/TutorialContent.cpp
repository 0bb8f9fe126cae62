#include "content/battle/TutorialContent.h"

#include "content/battle/MatchCamera.h"
#include "content/ui/Widgets.h"

#include "battle/buildings/Building.h"
#include "battle/match/TutorialHooks.h"
#include "battle/units/CaptainController.h"
#include "characters/BaseCharacterState.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikLevelState.h"
#include "core/TavikVarListener.h"
#include "ui/views/UIView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace content {
namespace {

// The opening shot looks down on the middle of the map, where map cells are laid out around
// the origin, from far enough back to take in the islands of an onboarding map.
constexpr float kOpeningPitch = 60;
constexpr float kOpeningDistance = 55;

// A virtual camera with no target: it holds its authored pose.
void ForeshadowingCamera() {
    game::BaseVirtualCamera* camera = BuildVirtualCamera(ForeshadowingCameraName, kOpeningPitch, kOpeningDistance);
    camera->targetType = game::BaseVirtualCamera::TargetType::None;
    camera->gameObject()->SetActive(true);
}

game::BaseCharacterState* HintState(game::CaptainController* captain) {
    for (const engine::Ref<game::BaseCharacterState>& state : captain->states)
        if (state && state->layerName == "Default" && state->stateName() == TutorialHintStateName) return state.Get();
    return nullptr;
}

// A banner over the lower screen, on while the flag is up. The listener sits on an object that
// stays on, so it keeps hearing the flag while the banner is off.
void HintBanner(engine::Transform* parent, const std::string& name, const std::string& text, float y,
                game::TavikBool* flag) {
    engine::RectTransform* holder = ui::Rect(name, parent, {0, y}, {900, 180});
    engine::RectTransform* banner = ui::Panel("Banner", holder->transform(), {}, {900, 180}, "Background");
    ui::Label("Text", banner->transform(), {}, {860, 160}, text, 84);
    if (!flag) {
        banner->gameObject()->SetActive(false);
        return;
    }
    holder->gameObject()->SetActive(false);
    auto* listener = holder->gameObject()->AddComponent<game::TavikVarListener>();
    listener->tavikVar = engine::Ref<game::TavikAsset>(flag);
    listener->callOnInitialization = true;
    listener->boolEvent.AddPersistentListener(banner->gameObject(), &engine::GameObject::SetActive);
    holder->gameObject()->SetActive(true);
}

}  // namespace

game::UIView* BuildTutorialView(game::UIView* view) {
    if (!view) return view;
    auto* data = dynamic_cast<game::GameData*>(game::BaseGameData::Instance());
    engine::Transform* root = view->transform();
    HintBanner(root, "Stop To Shoot Hint", "STOP TO SHOOT", -550, data ? data->showStopToShoot.Get() : nullptr);
    HintBanner(root, "Stop To Merge Hint", "STOP TO MERGE", -800, data ? data->showStopToMerge.Get() : nullptr);
    return view;
}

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
    auto* win = root->AddComponent<game::WinTutorial>();
    root->AddComponent<TutorialGoal>()->onReached.AddPersistentListener(win, &game::WinTutorial::Win);
    ForeshadowingCamera();

    // The flags are kept between runs: a hint left up by an earlier session must not greet the
    // player.
    if (auto* data = dynamic_cast<game::GameData*>(game::BaseGameData::Instance())) {
        if (data->showStopToShoot) data->showStopToShoot->SetValue(false);
        if (data->showStopToMerge) data->showStopToMerge->SetValue(false);
    }
    auto hint = [](game::CaptainController* captain) {
        if (captain && captain->isPlayer()) AddTutorialHints(captain);
    };
    game::CaptainController::OnCaptainSpawn().Subscribe(root, hint);
    hint(game::CaptainController::LiveCaptain(0));
    return root;
}

void TutorialGoal::OnCreate() {
    TavikBehavior::OnCreate();
    if (game::GameData* data = gameData(); data && data->onAnyBuildingTeamChanged)
        data->onAnyBuildingTeamChanged->BindListener(game::TavikAction(this, [this] { Check(); }));
}

bool TutorialGoal::Check() {
    const game::GameData* data = gameData();
    const auto* match = data ? data->gameInstance.get() : nullptr;
    if (_reached || !match || !data->IsPlaying() ||
        game::TavikLevelState::ValueOf(data->levelState) != game::LevelState::Ongoing)
        return false;
    bool opponent = false;
    for (const auto& ref : match->captains)
        if (const game::CaptainController* captain = ref.Get(); captain && !captain->isDead && !captain->isPlayer())
            opponent = true;
    int homes = 0;
    for (const auto& ref : match->buildings) {
        game::Building* tower = ref.Get();
        if (!tower || !tower->isHome) continue;
        if (tower->team() != 0) return false;
        ++homes;
    }
    // The player's own home alone is no goal.
    if (!opponent || homes < 2) return false;
    _reached = true;
    onReached.Invoke();
    return true;
}

}  // namespace content
