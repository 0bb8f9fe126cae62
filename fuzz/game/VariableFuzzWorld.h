#pragma once

#include "core/RemoteVariablesManager.h"
#include "core/TavikAsset.h"
#include "core/TavikBool.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikLayerMask.h"
#include "core/TavikLevelState.h"
#include "core/TavikSceneReference.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"

#include "engine/core/Asset.h"
#include "engine/testing/TestEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace game::fuzzing {

// A headless engine and one variable of every value kind, made once for the whole run. Each
// input runs on the same world, so the log is emptied after each to keep memory flat.
class VariableFuzzWorld {
public:
    static VariableFuzzWorld& Get() {
        static VariableFuzzWorld* world = new VariableFuzzWorld();
        return *world;
    }

    const std::vector<TavikAsset*>& variables() const { return _variables; }
    engine::testing::TestEngine& engine() { return _engine; }

    void EndInput() { _engine.log().Clear(); }

private:
    VariableFuzzWorld() {
        Make<TavikBool>("Flag");
        Make<TavikInt>("Count");
        Make<TavikFloat>("Speed");
        Make<TavikString>("Name");
        Make<TavikGameState>("State");
        Make<TavikLevelState>("Level");
        Make<TavikLayerMask>("Mask");
        Make<TavikVector2>("Offset");
        Make<TavikVector3>("Position");
        Make<TavikSceneReference>("Scene");
    }

    template <class A>
    void Make(const std::string& name) {
        auto asset = std::make_unique<A>(name);
        asset->type = TavikAsset::TavikVarType::SmartRemote;
        _variables.push_back(engine::AssetRegistry::Add(std::move(asset)));
    }

    engine::testing::TestEngine _engine;
    std::vector<TavikAsset*> _variables;
};

}  // namespace game::fuzzing
