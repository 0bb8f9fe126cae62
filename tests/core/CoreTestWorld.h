#pragma once

#include "core/RemoteVariablesManager.h"
#include "core/TavikAsset.h"

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A headless engine (so the application is playing), an empty remote registry and helpers to
// make variable assets of a given type.
class CoreTestWorld : public ::testing::Test {
protected:
    CoreTestWorld() { RemoteVariablesManager::ResetForTests(); }
    ~CoreTestWorld() override { RemoteVariablesManager::ResetForTests(); }

    // Registered (and so enabled, which loads it) with the type already set.
    template <class A>
    A* MakeVar(const std::string& name, TavikAsset::TavikVarType type = TavikAsset::TavikVarType::Smart) {
        auto asset = std::make_unique<A>(name);
        asset->type = type;
        return engine::AssetRegistry::Add(std::move(asset));
    }

    // Commits the store and reads it back from its file.
    void ReopenPreferences() {
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Open(engine.dataDir());
    }

    engine::testing::TestEngine engine;
};

// A component that records what it is called with.
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void OnPlain() { log->push_back(tag + ":plain"); }
    void OnInt(const int& v) { log->push_back(tag + ":" + std::to_string(v)); }
};

}  // namespace game::testing
