#include "content/battle/TutorialContent.h"

#include "content/battle/MatchCamera.h"
#include "content/ui/Widgets.h"

#include "battle/buildings/Building.h"
#include "battle/match/TutorialHooks.h"
#include "battle/units/CaptainController.h"
#include "characters/BaseCharacterState.h"
#include "characters/camera/BaseVirtualCamera.h"
#include "characters/tutorial/TutorialListener.h"
#include "characters/tutorial/TutorialManager.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikLevelState.h"
#include "core/TavikVector2.h"
#include "core/TavikVarListener.h"
#include "ui/views/UIView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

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

// A hint never takes the touch that steers under it.
void PassTouches(engine::RectTransform* panel) {
    for (engine::Graphic* graphic : panel->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;
}

// A banner over the lower screen, on while the flag is up. The listener sits on an object that
// stays on, so it keeps hearing the flag while the banner is off.
void HintBanner(engine::Transform* parent, const std::string& name, const std::string& text, float y,
                game::TavikBool* flag) {
    engine::RectTransform* holder = ui::Rect(name, parent, {0, y}, {900, 180});
    engine::RectTransform* banner = ui::Panel("Banner", holder->transform(), {}, {900, 180}, "Background");
    ui::Label("Text", banner->transform(), {}, {860, 160}, text, 84);
    PassTouches(banner);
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

// The current step's hint, high on the screen, between the HUD's top corners and the captain.
void StepHints(engine::Transform* parent) {
    engine::RectTransform* holder = ui::Rect("Step Hints", parent, {0, 380}, {1040, 170});
    for (const TutorialStepHint& step : TutorialSteps) {
        engine::RectTransform* banner =
            ui::Panel(std::string(step.step) + " Hint", holder->transform(), {}, {1040, 170}, "Background");
        ui::Label("Text", banner->transform(), {}, {1000, 150}, step.hint, 64);
        PassTouches(banner);
        auto* listener = banner->gameObject()->AddComponent<game::TutorialListener>();
        listener->stepName = step.step;
        // Off until its step starts, also when no tutorial runs.
        banner->gameObject()->SetActive(false);
    }
}

std::vector<game::TutorialManager::StepPtr> Steps() {
    std::vector<game::TutorialManager::StepPtr> steps;
    for (const TutorialStepHint& hint : TutorialSteps) {
        auto step = std::make_shared<game::TutorialManager::TutorialStep>();
        step->name = hint.step;
        step->validation = game::TutorialManager::ValidationType::Manual;
        steps.push_back(std::move(step));
    }
    steps.front()->validation = game::TutorialManager::ValidationType::Duration;
    steps.front()->duration = TutorialGoalSeconds;
    return steps;
}

int TowersHeld(const game::GameData* data, int team) {
    if (!data || !data->gameInstance) return 0;
    const auto& towers = data->gameInstance->buildings;
    return static_cast<int>(std::count_if(towers.begin(), towers.end(), [team](const engine::Ref<game::Building>& ref) {
        game::Building* tower = ref.Get();
        return tower && !tower->isNeutral && tower->team() == team;
    }));
}

}  // namespace

void TutorialCoach::OnFrame() {
    game::GameData* data = gameData();
    engine::GameObject* steps = lesson.Get();
    if (steps && !steps->activeSelf()) {
        if (game::CaptainController::LiveCaptain(0)) steps->SetActive(true);
        return;
    }
    const game::TutorialManager::StepPtr step = game::TutorialManager::CurrentStep;
    if (!step || !data) return;
    if (step->name != _step) {
        _step = step->name;
        _pulled = 0;
    }
    // A drag is learnt by dragging: time with the stick pulled counts, walls or not, and real time,
    // so a skill choice that stops the game does not hold it up.
    if (game::TavikBool::ValueOf(data->touchDown) && game::TavikVector2::ValueOf(data->touchJoystickDirection).magnitude() > 0.5f)
        _pulled += engine::Time::unscaledDeltaTime();
    const bool done = (_step == "Move" && _pulled >= TutorialMoveSeconds) || (_step == "Take" && TowersHeld(data, 0) >= 2);
    if (done) game::TutorialManager::ValidateStep(_step);
}

game::UIView* BuildTutorialView(game::UIView* view) {
    if (!view) return view;
    auto* data = dynamic_cast<game::GameData*>(game::BaseGameData::Instance());
    view->onShowShowUIViews = {"Game"};
    // Over the match overlay it comes with.
    if (auto* canvas = view->GetComponent<engine::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = 5;
    }
    engine::Transform* root = view->transform();
    StepHints(root);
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
    // The opening shot and the steps wait for the player's captain: the map is built over frames,
    // and on a slow machine the shot and the first step would be over before it shows.
    auto* lesson = engine::GameObject::Create(TutorialLessonName);
    lesson->transform()->SetParent(root->transform(), false);
    lesson->SetActive(false);
    lesson->AddComponent<game::TutorialCamera>();
    // The manager starts its steps at its first frame.
    lesson->AddComponent<game::TutorialManager>()->tutorial = Steps();
    root->AddComponent<TutorialCoach>()->lesson = engine::Ref<engine::GameObject>(lesson);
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
