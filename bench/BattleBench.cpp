// A crowd battle at its peak size: 5 captains with 100 soldiers each on a flat ground, the
// captains walking slow circles so every crowd follows, packs gather and soldiers refresh.
// Frame60Hz is a real frame (1/60 s: most frames hold one physics step); PhysicsStep steps
// 0.02 s frames, so each iteration is exactly one physics step plus one frame's updates.
#include "content/Content.h"
#include "content/battle/BattleContent.h"
#include "content/battle/FlatBattleScene.h"

#include "battle/match/GameManager.h"
#include "battle/units/Attackable.h"
#include "battle/units/BotController.h"
#include "battle/units/CaptainController.h"
#include "battle/units/SoldierController.h"
#include "characters/inputs/CrowdInputs.h"
#include "core/GameData.h"
#include "util/ObjectPooler.h"
#include "util/StartupHooks.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The benchmarks' names repeat both numbers, and the soldiers' grid below is centred for 100, so
// these change together.
constexpr int kCaptains = 5;
constexpr int kSoldiers = 100;

// Builds the world once, then advances it one frame at a time through Step. Both benchmarks run in
// one process, so the game's static state is reset on the way in and again on the way out.
class BattleScene {
public:
    explicit BattleScene(float frameTime) : engine(Options(frameTime)) {
        game::Attackable::ResetForTests();
        game::CaptainController::ResetForTests();
        game::CrowdInputs::ResetForTests();
        engine::Random::InitState(1);
        game::RegisterStartupHooks();
        content::Register();
        game::GameData::Instance()->soldiersMaxCount = 0;  // the crowds are made here, not by towers
        engine::SceneManager::RegisterScene("Bench/Battle", [](engine::Scene) {
            engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
            content::BuildBattleGround();
        });
        engine::SceneManager::LoadScene("Bench/Battle");
        engine.StepFrame();
        for (int c = 0; c < kCaptains; ++c) {
            // Far enough apart that nobody is in range: the cost measured is the crowds'.
            const float a = 2 * 3.14159265f * static_cast<float>(c) / kCaptains;
            // The captains stand 72 degrees apart on a circle of radius 60, which puts neighbours
            // about 70.5 apart; c = 1 stands near (18.5, 0, 57.1).
            const engine::Vector3 home(std::cos(a) * 60, 0, std::sin(a) * 60);
            auto* object = engine::Instantiate(engine::AssetRegistry::GetTemplate(content::BotCaptainTemplateName), home,
                                               engine::Quaternion::identity());
            object->GetComponent<game::Attackable>()->team = c;
            auto* captain = object->GetComponent<game::BotController>();
            captains.push_back(captain);
            for (int s = 0; s < kSoldiers; ++s) {
                // s % 10 is the column and s / 10 the row, shifted by 4.5 to centre the square on
                // the captain: s = 37 is offset by (2.5, 0, -1.5), s = 99 by (4.5, 0, 4.5).
                const engine::Vector3 at = home + engine::Vector3(static_cast<float>(s % 10) - 4.5f, 0, static_cast<float>(s / 10) - 4.5f);
                auto* soldierObject = game::ObjectPooler::Instantiate(
                    engine::AssetRegistry::GetTemplate(content::SoldierTemplateName), at, engine::Quaternion::identity(), nullptr);
                auto* soldier = soldierObject->GetComponent<game::SoldierController>();
                soldier->SetTeam(c);
                soldier->SetCaptain(captain);
            }
        }
        // Fifty frames outside the timed loop get the crowds moving: 1 s of game time at 0.02 s a
        // frame, about 0.83 s at 1/60 s.
        for (int i = 0; i < 50; ++i) Step();
    }
    ~BattleScene() {
        game::Attackable::ResetForTests();
        game::CaptainController::ResetForTests();
        game::CrowdInputs::ResetForTests();
    }

    void Step() {
        ++_tick;
        for (size_t c = 0; c < captains.size(); ++c) {
            // The heading turns 0.01 radians a step, so a full circle takes about 628 steps
            // whatever the frame time. Adding c gives the captains different headings.
            const float a = static_cast<float>(_tick) * 0.01f + static_cast<float>(c);
            if (captains[c]) captains[c]->Inputs.set_direction({std::cos(a), 0, std::sin(a)});
        }
        engine.StepFrame();
    }
    size_t Soldiers() const {
        size_t n = 0;
        for (const auto& c : captains)
            if (c) n += c->soldiers.size();
        return n;
    }

    engine::testing::TestEngine engine;
    std::vector<engine::Ref<game::BotController>> captains;

private:
    // Static, because the constructor calls it to initialise `engine`, before the members exist.
    static engine::testing::TestEngine::Options Options(float frameTime) {
        engine::testing::TestEngine::Options options;
        options.frameTime = frameTime;
        return options;
    }
    int _tick = 0;
};

// The scene is built before the timed loop, so set-up does not count. The counter is expected to
// read 5 x 100 = 500; another number means the crowd measured was not the full one.
void Run(benchmark::State& state, float frameTime) {
    BattleScene scene(frameTime);
    for (auto _ : state) scene.Step();
    state.counters["soldiers"] = static_cast<double>(scene.Soldiers());
}

void BM_Battle5x100_PhysicsStep(benchmark::State& state) { Run(state, 0.02f); }
// A frame of 1/60 s is about 0.83 of a 0.02 s physics step, so roughly five frames in six hold
// one.
void BM_Battle5x100_Frame60Hz(benchmark::State& state) { Run(state, 1.0f / 60.0f); }

BENCHMARK(BM_Battle5x100_PhysicsStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Battle5x100_Frame60Hz)->Unit(benchmark::kMillisecond);

}  // namespace
