/*
 * Fills in the part of the game data that meta-game and analytics code reads, on top of what
 * UITestWorld provides. The base constructor runs first and creates data, which this one then
 * completes; the variables start at zero or empty, apart from the current scene. The SDK records
 * are static and outlive a test, so they are cleared both before and after it.
 */
#pragma once

#include "UITestWorld.h"

#include "core/TavikFloat.h"
#include "core/TavikSceneReference.h"

#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/PublisherSdk.h"

#include <memory>
#include <string>

namespace game::testing {

// The screens' world with what the meta-game and analytics read of the game data: the level
// flow's events, the counters, the league and session values, and a match record.
class MetaTestWorld : public UITestWorld {
protected:
    MetaTestWorld() {
        engine::PublisherSdk::ResetForTests();
        engine::AnalyticsSdk::ClearRecordForTests();
        // The assets are named event0 to event2; the counter only keeps the names apart and starts
        // at 0 in each test.
        for (auto* event : {&data->onLevelFail, &data->onLevelComplete, &data->onLevelLoaded})
            *event =
                engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>("event" + std::to_string(_events++)));
        data->levelDuration = Var<TavikFloat>("levelDuration", 0.0f);
        data->sessionPlaytime = Var<TavikFloat>("sessionPlaytime", 0.0f);
        // Written whole, as the level loader does: a reference read back from a path has no name.
        data->levelCurrentScene = Var<TavikSceneReference>("levelCurrentScene", SceneReference());
        data->levelCurrentScene->set_value(SceneReference("Levels/Looping/Level 12", "Level 12"));
        // The first entry spells out std::pair so that the list's type can be deduced, and the
        // others convert to it. The entries point at the fields, so the assignment below changes
        // the game data itself; a new counter needs a line here.
        for (auto [field, name] : {std::pair{&data->frags, "frags"},
                                   {&data->fragsTotal, "fragsTotal"},
                                   {&data->merge, "merge"},
                                   {&data->mergeTotal, "mergeTotal"},
                                   {&data->soldiers, "soldiers"},
                                   {&data->takeOver, "takeOver"},
                                   {&data->takeOverTotal, "takeOverTotal"},
                                   {&data->buildingUpgrade, "buildingUpgrade"},
                                   {&data->trophies, "trophies"},
                                   {&data->missionIndex, "missionIndex"},
                                   {&data->leagueIndex, "leagueIndex"},
                                   {&data->winCount, "winCount"},
                                   {&data->failCount, "failCount"}})
            *field = Var<TavikInt>(name, 0);
        data->ShowFS = Var<TavikString>("ShowFS", "");
        data->gameInstance = std::make_shared<GameData::GameInstance>();
    }
    // Runs before the base destructor, so the records are cleared while the engine is still up.
    ~MetaTestWorld() override {
        engine::PublisherSdk::ResetForTests();
        engine::AnalyticsSdk::ClearRecordForTests();
    }

    static void Set(const engine::Ref<TavikInt>& variable, int value) { variable->set_value(value); }
    // Makes one set_value call with the sum; a negative amount subtracts.
    static void Add(const engine::Ref<TavikInt>& variable, int amount) {
        variable->set_value(variable->value() + amount);
    }

private:
    int _events = 0;
};

}  // namespace game::testing
