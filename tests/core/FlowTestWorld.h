/*
 * Builds a wired game data for tests of the game flow: the constructor clears static state, makes
 * the variable and event assets, and registers the game data last. Each event made here has a
 * listener that appends its name to the journal, and the views append theirs when shown, so a test
 * can compare the order of events and screens as one list. Tests add levels and views through the
 * helpers as they need them. The journal must outlive the engine's shutdown, because quitting
 * dispatches events too.
 */
#pragma once

#include "CoreTestWorld.h"

#include "core/GameData.h"
#include "core/LevelList.h"
#include "core/LevelManager.h"
#include "core/RemoteDataSettings.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikLevelState.h"
#include "core/TavikSceneReference.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "ui/views/UIView.h"
#include "util/TavikCoroutiner.h"
#include "util/TavikUtilities.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A view that notes in the journal when it is shown.
class JournalView : public UIView {
public:
    std::vector<std::string>* journal = nullptr;
    // The journal is set after the component is added, so the enabling that comes with adding it
    // is not noted. Later a view named View - Main notes view:Main.
    void OnEnabled() override {
        if (journal && IsCreated()) journal->push_back("view:" + ViewName(gameObject()->name));
    }
};

// A game data with every variable and event asset the game flow, the level loader, the remote
// configuration and the touch manager use, plus a journal of events and shown views.
class FlowTestWorld : public CoreTestWorld {
protected:
    using Type = TavikAsset::TavikVarType;

    // The quit path dispatches into the journal: run it while the journal still exists.
    ~FlowTestWorld() override { engine.Shutdown(); }

    FlowTestWorld() {
        // The base constructor has already made the engine; the statics go back to a blank state
        // before the first asset is made.
        UIView::ResetForTests();
        LevelManager::ResetForTests();
        TavikCoroutiner::ResetForTests();
        TavikUtilities::ResetForTests();
        RemoteDataSettings::ResetForTests();
        engine::SceneManager::ClearRegisteredScenesForTests();
        // Kept out of the registry until its fields are filled, because registering enables the
        // asset.
        auto d = std::make_unique<GameData>("GameData");
        d->gameState = Var<TavikGameState>("gameState", GameState::Menu);
        d->levelState = Var<TavikLevelState>("levelState", LevelState::Startup);
        d->targetFrameRate = Var<TavikInt>("targetFrameRate", 60);
        // The win, fail and level numbers are SmartSaved; the other variables here take the Smart
        // default.
        d->winCount = Var<TavikInt>("winCount", 0, Type::SmartSaved);
        d->failCount = Var<TavikInt>("failCount", 0, Type::SmartSaved);
        d->levelNumber = Var<TavikInt>("levelNumber", 1, Type::SmartSaved);
        d->levelDuration = Var<TavikFloat>("levelDuration", 0.0f);
        d->levelProgression = Var<TavikFloat>("levelProgression", 0.0f);
        d->levelsLoopCount = Var<TavikInt>("levelsLoopCount", 0);
        d->zoningLevelsCount = Var<TavikInt>("zoningLevelsCount", 5);
        d->isLoadingLevel = Var<TavikBool>("isLoadingLevel", false);
        d->levelCurrentScene = Var<TavikSceneReference>("levelCurrentScene", SceneReference());
        d->environmentCurrentScene = Var<TavikSceneReference>("environmentCurrentScene", SceneReference());
        d->isLoadingRemoteVariables = Var<TavikBool>("isLoadingRemoteVariables", false);
        d->hasLoadedRemoteVariables = Var<TavikBool>("hasLoadedRemoteVariables", false);
        d->touchDown = Var<TavikBool>("touchDown", false);
        // These ten vectors get assets of their own, named touchVector0 to touchVector9, so
        // writing one field cannot change another. The field pointers stay valid when d is moved
        // later, since the object itself does not move.
        for (auto* field : {&d->touchPositionScreen, &d->touchInitialPositionScreen, &d->touchPositionViewport,
                            &d->touchInitialPositionViewport, &d->touchPositionNormalized,
                            &d->touchInitialPositionNormalized, &d->touchDeltaPosition, &d->touchDeltaPositionScreen,
                            &d->touchJoystickPosition, &d->touchJoystickDirection})
            *field = Var<TavikVector2>("touchVector" + std::to_string(touchVectorCount++), engine::Vector2());
        // Pairs the address of a field with the name of its asset. An event left out of this table
        // gets no asset here and is missing from the journal.
        for (auto [field, eventName] :
             std::vector<std::pair<engine::Ref<TavikEvent>*, const char*>>{{&d->onGameQuit, "onGameQuit"},
                                                                           {&d->onResetData, "onResetData"},
                                                                           {&d->onGameStart, "onGameStart"},
                                                                           {&d->onLevelStart, "onLevelStart"},
                                                                           {&d->onLevelComplete, "onLevelComplete"},
                                                                           {&d->onLevelEnd, "onLevelEnd"},
                                                                           {&d->onLevelFail, "onLevelFail"},
                                                                           {&d->onLevelLoading, "onLevelLoading"},
                                                                           {&d->onLevelLoaded, "onLevelLoaded"},
                                                                           {&d->onMainMenu, "onMainMenu"},
                                                                           {&d->onResolutionChange, "onResolutionChange"},
                                                                           {&d->onTouchBegan, "onTouchBegan"},
                                                                           {&d->onTouchMoved, "onTouchMoved"},
                                                                           {&d->onTouchEnded, "onTouchEnded"}}) {
            *field = engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>(eventName));
            // Captured by value, so each listener keeps its own name after the loop has gone on.
            const std::string tag = eventName;
            (*field)->BindListener(TavikAction::Static([this, tag] { journal.push_back(tag); }));
        }
        data = engine::AssetRegistry::Add(std::move(d));
    }

    // Type and default are set before the asset is registered, since registering loads it:
    // levelNumber on an empty store then reads 1. A cannot be deduced from the arguments, so
    // callers name it.
    template <class A>
    engine::Ref<A> Var(const std::string& name, const typename A::ValueType& defaultValue, Type type = Type::Smart) {
        auto asset = std::make_unique<A>(name);
        asset->type = type;
        asset->SetDefaultValue(defaultValue);
        return engine::Ref<A>(engine::AssetRegistry::Add(std::move(asset)));
    }

    // A level list, made the game data's.
    LevelList* MakeLevels(std::vector<std::string> onboarding, std::vector<std::string> looping,
                          std::vector<std::string> environments = {}) {
        // Paths become scene references in the order given. A second call replaces the list the
        // game data points to.
        auto levels = std::make_unique<LevelList>("Levels");
        levels->mainScene = SceneReference("Main", "Main");
        for (auto& path : onboarding) levels->onboardingLevels.push_back(Ref(path));
        for (auto& path : looping) levels->loopingLevels.push_back(Ref(path));
        for (auto& path : environments) levels->environmentScenes.push_back(Ref(path));
        LevelList* list = engine::AssetRegistry::Add(std::move(levels));
        data->levels = engine::Ref<LevelList>(list);
        return list;
    }

    static SceneReference Ref(const std::string& path) {
        // The name is what follows the last slash: Levels/Looping/A gives A, and Main, which has
        // no slash, is its own name.
        const size_t slash = path.find_last_of('/');
        return SceneReference(path, slash == std::string::npos ? path : path.substr(slash + 1));
    }

    // Views under an active canvas-less root; hidden once registered.
    void AddViews(std::vector<std::string> names) {
        for (const std::string& name : names) {
            engine::GameObject* object = engine::GameObject::Create("View - " + name);
            object->AddComponent<JournalView>()->journal = &journal;
            object->SetActive(false);
        }
    }

    void HideViews() {
        // Views are noted on becoming enabled, so one left visible would not be noted again; tests
        // hide them to see the next one.
        for (JournalView* view : engine::FindObjectsOfType<JournalView>(false)) view->gameObject()->SetActive(false);
    }

    GameData* data = nullptr;
    // Destroyed before the base's engine, hence the shutdown in the destructor above; the event
    // listeners hold a pointer to this fixture.
    std::vector<std::string> journal;
    int touchVectorCount = 0;
};

}  // namespace game::testing
