/*
 * Checks how a bot chooses among its behaviours, and how it then walks, feeds a tower and flees.
 * Several cases replace the template's AI with a bare BotInputs and hang scripted behaviours under
 * the captain, which return a set score and target and note the physics step of each evaluation. A
 * shared StepCounter makes those notes comparable. Other cases use the game's own behaviours, run
 * by the driver or asked through Eval directly. The path cases build a navigation mesh and make a
 * Target the goal.
 */
#include "../BattleTestWorld.h"

#include "battle/ai/AIAttackBehaviors.h"
#include "battle/ai/AISupportBehaviors.h"
#include "battle/ai/BotInputs.h"
#include "battle/match/Target.h"

#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battletest {
namespace {

using engine::GameObject;
using engine::Vector3;

TEST(BotScoreTest, DistanceAndCountFactors) {
    struct Case {
        float distance;
        float factor;
    };
    // The expected values fit exp(1 / ln(distance)): at 10 the logarithm is 2.303, its inverse
    // 0.434 and the factor 1.544. Beyond a distance of 1 the factor falls as the goal gets
    // farther, but stays above 1.
    for (Case c : {Case{2, 4.232f}, Case{std::exp(1.0f), 2.718f}, Case{5, 1.861f}, Case{10, 1.544f}, Case{50, 1.291f},
                   Case{100, 1.243f}})
        EXPECT_NEAR(game::AIBehavior::DistanceFactor(c.distance), c.factor, 0.002f) << c.distance;
    EXPECT_TRUE(std::isinf(game::AIBehavior::DistanceFactor(1.0f))) << "closer than about 1.011 overflows";
    // Infinity times zero is NaN, and an ordered comparison with NaN is false, so such a score
    // cannot pass a "greater than" test.
    EXPECT_TRUE(std::isnan(game::AIBehavior::DistanceFactor(1.0f) * 0.0f)) << "and a zero weight never wins";
    EXPECT_FLOAT_EQ(game::AIBehavior::CountFactor(0), 0);
    EXPECT_FLOAT_EQ(game::AIBehavior::CountFactor(1), std::exp(1.0f));
    // The three values fit n * exp(n): 0, 2.718 and 14.778, so going from one to two multiplies
    // the factor by more than five.
    EXPECT_FLOAT_EQ(game::AIBehavior::CountFactor(2), 2 * std::exp(2.0f));
}

// Counts physics steps, so evaluations can be placed on them.
class StepCounter : public engine::Behaviour {
public:
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
};

// A behaviour with a fixed score and target that records the step of each evaluation.
class ScriptedBehavior : public game::AIBehavior {
public:
    float score = 0;
    engine::Ref<engine::Component> goal;
    // Not owned. When null, Eval notes -1, which is enough for a case that only counts
    // evaluations.
    StepCounter* counter = nullptr;
    // Gets one entry per Eval call, in call order, so its size is also the number of evaluations.
    std::vector<int> evaluatedOn;
    bool completed = false;

    Result Eval(game::BotInputs& /*bot*/, game::CharacterController& /*captain*/) override {
        evaluatedOn.push_back(counter ? counter->steps : -1);
        return {score, goal, {0.5f, 1.0f, {}}};
    }
    bool IsCompleted(game::BotInputs& /*bot*/, game::CharacterController& /*captain*/) override { return completed; }
};

// Plain pointers to a captain and the driver put on it; the struct owns neither.
struct Bot {
    game::BotController* captain = nullptr;
    game::BotInputs* inputs = nullptr;
};

// Returns a bot whose driver has no behaviours yet; AddBehavior supplies them. The template's AI
// is destroyed at once, before the new driver is added, so the two never steer the same captain.
Bot MakeBot(BattleWorld& world, Vector3 at) {
    world.data->isLevelGenerated->SetValue(true);  // the bots wait for a built level
    Bot bot;
    bot.captain = world.Captain(1, at);
    // The template's own driver and behaviours give way to the test's.
    if (engine::Transform* authored = bot.captain->transform()->Find("AI"))
        engine::DestroyImmediate(authored->gameObject());
    bot.inputs = bot.captain->gameObject()->AddComponent<game::BotInputs>();
    // With the personality not randomized and smoothing at zero, the choice rests on the scores a
    // test sets.
    bot.inputs->randomizePersonality = false;
    bot.inputs->movementSmoothness = 0;
    return bot;
}

// Gives each behaviour a child object of its own under the captain. The order of calls matters:
// the driver's list follows it, and the earlier of two equal scores wins.
ScriptedBehavior* AddBehavior(Bot& bot, float score, engine::Component* goal, StepCounter* counter) {
    GameObject* child = GameObject::Create("Behavior");
    child->transform()->SetParent(bot.captain->transform(), false);
    auto* behavior = child->AddComponent<ScriptedBehavior>();
    behavior->score = score;
    behavior->goal = engine::Ref<engine::Component>(goal);
    behavior->counter = counter;
    return behavior;
}

TEST(BotDriverTest, OneBehaviourPerPhysicsStepAndTheStrictlyBestWins) {
    BattleWorld world;
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    Bot bot = MakeBot(world, {0, 0, 0});
    auto* goalA = GameObject::Create("A")->AddComponent<game::Target>();
    auto* goalB = GameObject::Create("B")->AddComponent<game::Target>();
    ScriptedBehavior* low = AddBehavior(bot, 1, goalA, counter);
    // Its score of 50 is far above the others, so it would surely win if the driver did not skip
    // it.
    ScriptedBehavior* disabled = AddBehavior(bot, 50, goalA, counter);
    disabled->set_enabled(false);
    ScriptedBehavior* first = AddBehavior(bot, 3, goalB, counter);
    // Same score as the one before but another goal, so the chosen target also tells which of the
    // two won.
    ScriptedBehavior* tie = AddBehavior(bot, 3, goalA, counter);
    // The last behaviour added is also the last one asked. Once it has a note and isComputing is
    // false, the round is over and the choice can be read.
    ASSERT_TRUE(world.engine.StepUntil([&] { return !tie->evaluatedOn.empty() && !bot.inputs->isComputing(); }, 50));

    EXPECT_TRUE(disabled->evaluatedOn.empty()) << "a disabled behaviour is skipped";
    ASSERT_EQ(low->evaluatedOn.size(), 1u);
    ASSERT_EQ(first->evaluatedOn.size(), 1u);
    // If low is asked on step n, first follows on n + 1 and tie on n + 2. The disabled behaviour
    // added between low and first therefore costs no step.
    EXPECT_EQ(first->evaluatedOn[0], low->evaluatedOn[0] + 1) << "one evaluation per physics step";
    EXPECT_EQ(tie->evaluatedOn[0], first->evaluatedOn[0] + 1);
    EXPECT_EQ(bot.inputs->currentBehavior(), first) << "a tie keeps the one found first";
    EXPECT_EQ(bot.inputs->target.Get(), goalB);
    // A disabled behaviour keeps its place in the list: the entries are low, disabled, first and
    // tie, so index 2 is first.
    ASSERT_EQ(bot.inputs->behaviors().size(), 4u);
    EXPECT_EQ(bot.inputs->behaviors()[2].second, 3.0f);

    // Completion asks for a new evaluation.
    first->score = 0;
    // The score was lowered beforehand, so the new round finds 1 at low, 0 at first and 3 at tie.
    first->completed = true;
    ASSERT_TRUE(world.engine.StepUntil([&] { return bot.inputs->currentBehavior() == tie; }, 50));
}

TEST(BotDriverTest, ABotWithoutTargetsEvaluatesAgainAndAPlayersBotNeverPicksItsOwnSide) {
    BattleWorld world;
    Bot bot = MakeBot(world, {0, 0, 0});
    // A score of 0 and no goal make every round end without a target.
    ScriptedBehavior* empty = AddBehavior(bot, 0, nullptr, nullptr);
    world.engine.StepFrames(20);
    EXPECT_GE(empty->evaluatedOn.size(), 3u) << "no target: a new evaluation after each one";
    EXPECT_FALSE(bot.inputs->target);

    game::PlayerController* player = world.Player({5, 0, 0});
    game::Building* own = world.Tower({8, 0, 0}, 0, 100);
    world.engine.StepFrame();
    // This holder is not under a captain, so the behaviours on it are only asked by the direct
    // Eval calls below.
    GameObject* holder = GameObject::Create("Behaviours");
    auto* attackPlayer = holder->AddComponent<game::AIAttackPlayerCaptain>();
    auto* attackPlayerTower = holder->AddComponent<game::AIAttackPlayerTower>();
    auto* attackBot = holder->AddComponent<game::AIAttackBotCaptain>();
    attackBot->minStopDistance = 1;
    for (game::AIBehavior* behavior : std::initializer_list<game::AIBehavior*>{attackPlayer, attackPlayerTower}) {
        // Eval takes the driver and the captain separately. Passing the player as the captain
        // makes its own side the one to spare, although the inputs belong to the enemy bot.
        const auto result = behavior->Eval(*bot.inputs, *player);
        EXPECT_FALSE(result.target) << "driving the player, its own captain and towers are no targets";
        EXPECT_EQ(result.score, 0.0f);
    }
    EXPECT_EQ(attackBot->Eval(*bot.inputs, *player).target.Get(), bot.captain) << "the enemy bot is";
    (void)own;
}

// A tower stands between the bot and its goal: the level's navigation mesh leads round it. A mesh
// of the ground alone ran under the tower, and the bot, walking at its last corner through the
// tower, was held against it for good (held still, it never counts as stuck).
TEST(BotDriverTest, APathLeadsRoundATowerStandingInTheWay) {
    BattleWorld world;
    // Placed before the ground is built, so that the mesh can take the tower into account.
    world.Tower({0, 0, 0}, -1, 100);
    ASSERT_TRUE(world.LevelGround({0, 0, 0}, {30, 1, 12})->hasNavMeshData());

    // Start and goal lie at x = -7 and x = 7 with z = 0, so the straight line between them runs
    // through the tower at the origin.
    Bot bot = MakeBot(world, {-7, 0, 0});
    GameObject* goalObject = GameObject::Create("Goal");
    goalObject->transform()->set_position({7, 0, 0});
    AddBehavior(bot, 1, goalObject->AddComponent<game::Target>(), nullptr);
    EXPECT_TRUE(world.engine.StepUntil(
        [&] { return Vector3::Distance(bot.captain->transform()->position(), goalObject->transform()->position()) < 1.5f; },
        60 * 10))
        << "held at " << bot.captain->transform()->position().x;
}

// A bot feeding its damaged tower comes to a stand beside it, whichever side it comes from, and
// feeds it from there. A stop closer than the tower's wall allows was never reached: the bot
// pressed on into the wall, neither standing to shoot nor asking for a new aim.
TEST(BotDriverTest, ABotInvestingInItsTowerStandsBesideIt) {
    // One approach runs along an axis from 9 units away, the other along a diagonal from about
    // 9.9. Each gets a fresh world, so neither pack nor tower health carries over.
    for (const Vector3 from : {Vector3(-9, 0, 0), Vector3(-7, 0, -7)}) {
        BattleWorld world;
        game::Building* tower = world.Tower({0, 0, 0}, 1, 100);
        ASSERT_TRUE(world.LevelGround({0, 0, 0}, {30, 1, 30})->hasNavMeshData());
        Bot bot = MakeBot(world, from);
        GameObject* holder = GameObject::Create("Invest");
        holder->transform()->SetParent(bot.captain->transform(), false);
        holder->AddComponent<game::AIInvestTower>();
        world.engine.StepFrame();
        // The rows of four start on the side away from the tower in x: i = 6 is column 2, row 1,
        // offset by -2.2 in x and 0.7 in z.
        for (int i = 0; i < 12; ++i)
            world.Soldier(bot.captain, from + Vector3(-1.0f - 0.6f * static_cast<float>(i % 4), 0, 0.7f * static_cast<float>(i / 4)));
        world.Pack(bot.captain);
        const float before = tower->Health();
        EXPECT_TRUE(world.engine.StepUntil([&] { return bot.inputs->isStopped(); }, 60 * 8))
            << "from " << from.x << ", " << from.z << ": held at "
            << Vector3::Distance(bot.captain->transform()->position(), tower->transform()->position());
        world.engine.StepSeconds(2);
        EXPECT_GT(tower->Health(), before) << "fed from where it stands";
    }
}

// A bot hit by a stronger captain runs for a tower on its own side, away from the enemy.
TEST(BotDriverTest, AFleeingBotRunsAwayFromTheStrongerEnemy) {
    BattleWorld world;
    // With the bot at 0 and the enemy at 5, the tower at -20 lies away from the enemy, while the
    // one at 25 can only be reached past it.
    game::Building* behind = world.Tower({-20, 0, 0}, -1, 100);
    game::Building* beyond = world.Tower({25, 0, 0}, -1, 100);
    Bot bot = MakeBot(world, {0, 0, 0});
    game::BotController* enemy = world.Captain(2, {5, 0, 0});
    world.engine.StepFrame();
    // Twenty soldiers fill x from 7 to 8.5 and z from -2 to 2. They are there to lift the enemy
    // above twice the bot's strength, which is asserted before the flight is tested.
    for (int i = 0; i < 20; ++i) world.Soldier(enemy, {7.0f + 0.5f * static_cast<float>(i % 4), 0, static_cast<float>(i / 4) - 2});
    world.engine.StepFrames(2);
    ASSERT_GT(enemy->strength(), 2 * bot.captain->strength());
    // The hit comes before Eval because the case is a bot both outweighed and struck. It names the
    // enemy as its source.
    bot.captain->Attackable()->Attack(0.1f, enemy, bot.captain->transform()->position());
    GameObject* holder = GameObject::Create("Flee");
    auto* flee = holder->AddComponent<game::AIFleaBehavior>();
    const auto result = flee->Eval(*bot.inputs, *bot.captain);
    EXPECT_GT(result.score, 0) << "outweighed and hit: it flees";
    EXPECT_EQ(result.target.Get(), behind) << "not toward the tower beyond the enemy";
    (void)beyond;
}

// The first level starts before its towers wake, so its bots are made during the level: their
// drifts start when they are made.
TEST(BotDriverTest, ABotMadeDuringTheLevelDriftsFromItsCreation) {
    BattleWorld world;
    ASSERT_EQ(world.data->levelState->value(), game::LevelState::Ongoing);
    // With two seconds for the whole drift, the check after 1 second falls half way and the one
    // after 2.5 seconds falls past the end, where the values must rest exactly on their limits.
    world.data->targetMaxLevelDuration->SetValue(2.0f);
    world.data->isLevelGenerated->SetValue(true);
    game::BotController* captain = world.Captain(1, {0, 0, 0});
    auto* inputs = captain->GetComponentInChildren<game::BotInputs>();
    ASSERT_NE(inputs, nullptr);
    const float towersAtStart = inputs->interactWithTowers;
    world.engine.StepSeconds(1);
    EXPECT_LT(inputs->interactWithTowers, towersAtStart) << "half way toward 0.1";
    world.engine.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(inputs->interactWithPlayers, 2);
    EXPECT_FLOAT_EQ(inputs->interactWithStronger, 2);
    EXPECT_FLOAT_EQ(inputs->interactWithTowers, 0.1f);
}

TEST(BotDriverTest, ABotWalksFromOneIslandToAnotherOverTheBridge) {
    BattleWorld world;
    // The surface below collects this layer only, which keeps colliders on other layers out of the
    // mesh.
    constexpr int kIslandLayer = 20;
    auto box = [&](const char* name, Vector3 centre, Vector3 size) {
        GameObject* object = GameObject::Create(name);
        object->set_layer(kIslandLayer);
        object->transform()->set_position(centre);
        object->AddComponent<engine::BoxCollider>()->size = size;
    };
    // Two islands with water between them, joined only near their north edges.
    box("West", {-9, -0.5f, 0}, {8, 1, 10});
    // West covers x from -13 to -5 and East from 5 to 13. The bridge is 10.5 long, so it overlaps
    // each island by 0.25, and it covers z from 3 to 5. All three tops lie at y = 0, which leaves
    // no step between them.
    box("East", {9, -0.5f, 0}, {8, 1, 10});
    box("Bridge", {0, -0.5f, 4}, {10.5f, 1, 2});
    auto* surface = GameObject::Create("NavMesh")->AddComponent<engine::NavMeshSurface>();
    surface->layerMask = engine::LayerMask(1 << kIslandLayer);
    // Comes after the boxes and the layer mask, since the mesh is made from what is there at this
    // call.
    surface->BuildNavMesh();
    ASSERT_TRUE(surface->hasNavMeshData());

    Bot bot = MakeBot(world, {-9, 0, -3});
    GameObject* goalObject = GameObject::Create("Goal");
    goalObject->transform()->set_position({9, 0, -3});
    auto* goal = goalObject->AddComponent<game::Target>();
    AddBehavior(bot, 1, goal, nullptr);
    ASSERT_TRUE(world.engine.StepUntil([&] { return !bot.inputs->pathPoints().empty(); }, 100));
    const auto& corners = bot.inputs->pathPoints();
    // Start and goal both lie at z = -3, so a corner beyond 2.5 can only belong to the detour.
    EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [](Vector3 c) { return c.z > 2.5f; }))
        << "the path turns north to the bridge";
    bool crossedOnTheBridge = true;
    ASSERT_TRUE(world.engine.StepUntil(
        [&] {
            const Vector3 at = bot.captain->transform()->position();
            // Watches the middle of the gap, where the bridge begins at z = 3 and a captain below
            // 2.5 would be off it. Once cleared, the flag stays false, so a single such step fails
            // the test.
            if (std::fabs(at.x) < 2 && at.z < 2.5f) crossedOnTheBridge = false;
            return Vector3::Distance(at, goalObject->transform()->position()) < 1.5f;
        },
        1500));
    EXPECT_TRUE(crossedOnTheBridge) << "the gap between the islands was crossed on the bridge";
}

}  // namespace
}  // namespace battletest
