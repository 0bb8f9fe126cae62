/*
 * Checks how a runner level is put together from chunks and how volumes in it finish or kill a
 * character. RunnerWorld::Load builds a small scene of chunks, a bender and a spline and loads it;
 * when it returns, the bender has placed the chunks, turn and gap pieces, finish line and spline
 * points, which tests read through Level. Turns come from the shared random generator, so a test
 * that needs a certain turn seeds it right before Load. The trigger tests build their own scene
 * around one character and move it into a volume or wall.
 */
#include "CharacterTestWorld.h"

#include "characters/level/BaseDeathTrigger.h"
#include "characters/level/BaseEndingTrigger.h"
#include "characters/level/BaseLevelBender.h"
#include "characters/level/BaseLevelChunk.h"
#include "characters/level/ParticlesGroundSetter.h"
#include "core/TavikGameState.h"
#include "util/splines/Spline.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using chartest::CharacterWorld;
using chartest::kCharacterLayer;
using chartest::kGroundLayer;
using engine::Vector3;

namespace {

// Expected positions below are written in terms of this length, and chunk i of a straight level
// starts at i times it.
constexpr float kChunkLength = 10;

// A chunk whose ground is one box kChunkLength long, centred on the chunk's x and starting at its z.
game::BaseLevelChunk* MakeChunk(engine::Transform* parent, const std::string& name) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    auto* chunk = object->AddComponent<game::BaseLevelChunk>();
    auto* ground = engine::GameObject::Create("Ground");
    ground->set_layer(kGroundLayer);
    ground->transform()->SetParent(object->transform(), false);
    // Half the length ahead and half a unit down: the box spans z 0 to 10 from the chunk's origin,
    // with its top surface at the chunk's own height.
    ground->transform()->set_localPosition({0, -0.5f, kChunkLength / 2});
    ground->AddComponent<engine::BoxCollider>()->size = {2, 1, kChunkLength};
    // As the authoring tools would store it.
    chunk->bounds = engine::Bounds({0, -0.5f, kChunkLength / 2}, {2, 1, kChunkLength});
    return chunk;
}

// A piece template one unit long along its forward axis at scale 1, with its ground box on a
// child, on itself, or none.
enum class PieceGround { Child, Self, None };
// Makes the piece outside the scene and registers it as a template, so what appears in a level is
// a clone of it. With None it has no ground at all, which lets a test see what the bender does
// without one.
engine::GameObject* MakePiece(const std::string& name, PieceGround groundAt = PieceGround::Child) {
    auto* piece = engine::GameObject::CreateDetached(name);
    if (groundAt == PieceGround::Self) {
        piece->set_layer(kGroundLayer);
        auto* box = piece->AddComponent<engine::BoxCollider>();
        // The box spans z 0 to 1, so the z scale of a placed piece equals its length: scale 3
        // covers a gap of 3.
        box->center = {0, -0.5f, 0.5f};
        box->size = {2, 1, 1};
    }
    if (groundAt == PieceGround::Child) {
        auto* ground = engine::GameObject::CreateDetached("Ground");
        ground->set_layer(kGroundLayer);
        ground->transform()->SetParent(piece->transform(), false);
        ground->transform()->set_localPosition({0, -0.5f, 0.5f});
        ground->AddComponent<engine::BoxCollider>()->size = {2, 1, 1};
    }
    engine::AssetRegistry::AddTemplate(name, piece);
    return piece;
}

// What a loaded level consists of. The four piece pointers are the templates, not the clones
// placed in the scene, while chunks and spline are the live objects.
struct Level {
    game::BaseLevelBender* bender = nullptr;
    game::Spline* spline = nullptr;
    std::vector<game::BaseLevelChunk*> chunks;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    engine::GameObject* straight = nullptr;
    engine::GameObject* finish = nullptr;
    engine::Transform* parent = nullptr;

    // World positions in child order, which is the order of the points along the spline.
    std::vector<Vector3> Points() const {
        std::vector<Vector3> points;
        for (engine::Transform* child : spline->transform()->children()) points.push_back(child->position());
        return points;
    }
    std::vector<std::string> ParentOrder() const {
        std::vector<std::string> names;
        for (engine::Transform* child : parent->children()) {
            std::string name = child->gameObject()->name;
            // Placed pieces carry a "(Clone)" suffix. Cutting it off lets the order be compared
            // with the template names.
            if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
            names.push_back(name);
        }
        return names;
    }
};

struct LevelOptions {
    int chunkCount = 3;
    // Both bend and canBend must be true for turns; if either is off, the chunks are laid in a
    // straight line.
    bool bend = true;
    bool canBend = true;
    float turnSpace = 0;
    bool finishWithGround = true;
};

class RunnerWorld : public CharacterWorld {
public:
    RunnerWorld() {
        // The bender publishes the finished spline here, so the instance has to exist before a
        // level is loaded.
        gameData->gameInstance = std::make_shared<game::GameData::GameInstance>();
        gameData->groundLayerMask = engine::AssetRegistry::Create<game::TavikLayerMask>("groundLayerMask");
        // A mask holds one bit per layer, so the layer number has to be shifted into place;
        // storing the number itself would select other layers.
        gameData->groundLayerMask->set_value(engine::LayerMask(1 << kGroundLayer));
        gameData->playerLayerMask = engine::AssetRegistry::Create<game::TavikLayerMask>("playerLayerMask");
        gameData->playerLayerMask->set_value(engine::LayerMask(1 << kCharacterLayer));
        gameData->canBendLevel = engine::AssetRegistry::Create<game::TavikBool>("canBendLevel");
    }

    // Builds and loads a level scene: the bender wakes once every chunk exists.
    Level Load(const LevelOptions& options) {
        // Has to be set before the scene loads, because the bender lays out the level while
        // loading.
        gameData->canBendLevel->set_value(options.canBend);
        Level level;
        level.left = MakePiece("Left");
        level.right = MakePiece("Right");
        level.straight = MakePiece("Straight", PieceGround::Self);
        level.finish = MakePiece("Finish", options.finishWithGround ? PieceGround::Child : PieceGround::None);
        // The counter gives each Load within one world its own scene path.
        const std::string path = "Levels/Looping/Runner " + std::to_string(++_scenes);
        // The callback fills the local level through a reference, so it has to run before Load
        // returns. The options are copied.
        engine::SceneManager::RegisterScene(path, [&level, options](engine::Scene) {
            auto* track = engine::GameObject::Create("Track");
            level.parent = track->transform();
            for (int i = 0; i < options.chunkCount; ++i)
                level.chunks.push_back(MakeChunk(track->transform(), "Chunk " + std::to_string(i + 1)));
            auto* benderObject = engine::GameObject::Create("Bender");
            // The settings and the spline are filled in after the component is added, and they
            // must all be in place before the bender wakes.
            level.bender = benderObject->AddComponent<game::BaseLevelBender>();
            level.bender->bend = options.bend;
            level.bender->turnSpace = options.turnSpace;
            level.bender->groundLeft = level.left;
            level.bender->groundRight = level.right;
            level.bender->groundStraight = level.straight;
            level.bender->finishLine = level.finish;
            auto* splineObject = engine::GameObject::Create("Level Spline");
            // The bender is given no pointer to the spline; putting it beneath the bender's object
            // is the only link made here.
            splineObject->transform()->SetParent(benderObject->transform(), false);
            level.spline = splineObject->AddComponent<game::Spline>();
        });
        engine::SceneManager::LoadScene(path, engine::LoadSceneMode::Additive);
        return level;
    }

private:
    int _scenes = 0;
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A seed whose next three draws fall left (above 0.5) or right as asked.
int SeedFor(const std::vector<bool>& leftDraws) {
    // Tries seeds in turn until the draws match the wanted pattern, and returns -1 if none does.
    // The search leaves the generator already advanced, so callers must seed it again with the
    // result. Three draws match about one seed in eight, so a hit comes early.
    for (int seed = 1; seed < 100000; ++seed) {
        engine::Random::InitState(seed);
        bool match = true;
        for (bool left : leftDraws) match = match && ((engine::Random::value() > 0.5f) == left);
        if (match) return seed;
    }
    return -1;
}

TEST(RunnerLevelTest, TurnsAreNeverThreeAlike) {
    struct Case {
        std::vector<bool> draws;
        std::vector<bool> expected;  // true: left
    };
    // After two equal turns the third must differ: left, left, left becomes left, left, right, and
    // the same the other way round. The last two cases have no three alike and must pass through
    // unchanged.
    const std::vector<Case> cases = {
        {{true, true, true}, {true, true, false}},
        {{false, false, false}, {false, false, true}},
        {{true, false, true}, {true, false, true}},
        {{false, false, true}, {false, false, true}},
    };
    for (const Case& c : cases) {
        RunnerWorld world;
        const int seed = SeedFor(c.draws);
        ASSERT_GE(seed, 0);
        engine::Random::InitState(seed);
        // Four chunks have three junctions, so there are exactly as many turns as seeded draws.
        Level level = world.Load({.chunkCount = 4});
        ASSERT_EQ(level.bender->turns().size(), 3u);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(level.bender->turns()[i].Get(), c.expected[i] ? level.left : level.right) << "turn " << i;
    }
}

TEST(RunnerLevelTest, LeftTurnFromForwardStartsTheNextChunkToTheLeftFacingMinusX) {
    RunnerWorld world;
    engine::Random::InitState(SeedFor({true}));
    Level level = world.Load({.chunkCount = 2});
    // How far a turn moves the track to the side and also ahead. Chunk 1 ends at z = 10, so chunk
    // 2 starts at (-0.636625, 0, 10.636625).
    const float k = 0.636625f;
    ExpectNear(level.chunks[0]->transform()->position(), {0, 0, 0}, "first chunk");
    ExpectNear(level.chunks[1]->transform()->position(), {-k, 0, kChunkLength + k}, "second chunk");
    ExpectNear(level.chunks[1]->transform()->forward(), {-1, 0, 0}, "second chunk faces -x");
    // Junctions: first chunk end, next chunk start, last chunk end, then the finish line.
    const std::vector<Vector3> points = level.Points();
    ASSERT_EQ(points.size(), 4u);
    ExpectNear(points[0], {0, 0, kChunkLength}, "end of chunk 1");
    ExpectNear(points[1], {-k, 0, kChunkLength + k}, "start of chunk 2");
    // Chunk 2 runs along -x, so its end is 10 further that way, at x = -10.636625. The finish line
    // adds 1 more, giving -11.636625.
    ExpectNear(points[2], {-k - kChunkLength, 0, kChunkLength + k}, "end of chunk 2");
    // The finish point uses the world box's z half-extent: here the line's half width (1).
    ExpectNear(points[3], {-k - kChunkLength - 1, 0, kChunkLength + k}, "finish line");
    // Point names count from 1, child indices from 0.
    EXPECT_EQ(level.spline->transform()->GetChild(0)->gameObject()->name, "Point 1");
    EXPECT_EQ(level.spline->transform()->GetChild(3)->gameObject()->name, "Point 4");
    // The turn piece has to sit between the chunks it connects, not at the end of the list, so the
    // children follow the track from start to finish.
    EXPECT_EQ(level.ParentOrder(), (std::vector<std::string>{"Chunk 1", "Left", "Chunk 2", "Finish"}));
    EXPECT_EQ(world.gameData->gameInstance->levelSpline.Get(), level.spline);
}

TEST(RunnerLevelTest, BendWithTurnSpacePutsAGapPieceAfterEachTurn) {
    RunnerWorld world;
    engine::Random::InitState(SeedFor({false}));
    Level level = world.Load({.chunkCount = 2, .turnSpace = 3});
    const float k = 0.636625f;
    // A right turn: +x, then the gap of 3 along +x.
    const Vector3 gapStart{k, 0, kChunkLength + k};
    // The turn ends at x = 0.636625 and the gap adds 3, so the second chunk starts at x =
    // 3.636625.
    ExpectNear(level.chunks[1]->transform()->position(), gapStart + Vector3(3, 0, 0), "second chunk");
    EXPECT_EQ(level.ParentOrder(), (std::vector<std::string>{"Chunk 1", "Right", "Straight", "Chunk 2", "Finish"}));
    const std::vector<Vector3> points = level.Points();
    // The same level without a gap has four points; the start of the gap is the additional one.
    ASSERT_EQ(points.size(), 5u);
    ExpectNear(points[1], gapStart, "gap start");
    // Child 2 is the straight piece, one unit long at scale 1, so a z scale of 3 fills the gap
    // exactly.
    EXPECT_NEAR(level.parent->GetChild(2)->localScale().z, 3.0f, 1e-5f);
}

TEST(RunnerLevelTest, JoinLaysChunksInALineWithGapPiecesEvenOfZeroLength) {
    struct Case {
        bool bend;
        bool canBend;
    };
    // Each case turns off one of the two switches, and either must be enough to get a straight
    // line without any turns.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        RunnerWorld world;
        Level level = world.Load({.chunkCount = 3, .bend = c.bend, .canBend = c.canBend});
        EXPECT_TRUE(level.bender->turns().empty());
        // The turn space is 0 here, so the chunks touch at z = 10 and z = 20. The straight pieces
        // are still placed and still contribute their points.
        ExpectNear(level.chunks[1]->transform()->position(), {0, 0, kChunkLength}, "chunks touch");
        ExpectNear(level.chunks[2]->transform()->position(), {0, 0, 2 * kChunkLength}, "chunks touch");
        EXPECT_EQ(level.ParentOrder(),
                  (std::vector<std::string>{"Chunk 1", "Straight", "Chunk 2", "Straight", "Chunk 3", "Finish"}));
        EXPECT_EQ(level.Points().size(), 4u);  // two gaps, the end of the last chunk, the finish line
    }
}

TEST(RunnerLevelTest, OneChunkAddsOnlyItsEndAndAFinishWithoutGroundAddsNoPoint) {
    RunnerWorld world;
    // Covers the two smallest cases at once: no junction to place a piece in, and a finish line
    // with no ground to measure.
    Level level = world.Load({.chunkCount = 1, .finishWithGround = false});
    const std::vector<Vector3> points = level.Points();
    ASSERT_EQ(points.size(), 1u);
    ExpectNear(points[0], {0, 0, kChunkLength}, "end of the only chunk");
    EXPECT_EQ(level.ParentOrder(), (std::vector<std::string>{"Chunk 1", "Finish"}));
    // The finish line is still placed at the end of the chunk; only its spline point is missing.
    ExpectNear(level.parent->GetChild(1)->position(), {0, 0, kChunkLength}, "finish line after the chunk");
}

TEST(RunnerLevelTest, CenterChunksMovesContentToStartAtTheChunk) {
    RunnerWorld world;
    Level level = world.Load({.chunkCount = 1});
    // The stored box said the content already started at the chunk: nothing moves.
    const engine::Transform* ground = level.chunks[0]->transform()->GetChild(0);
    ExpectNear(ground->localPosition(), {0, -0.5f, kChunkLength / 2}, "ground kept");
    // A box stored off-centre shifts the content back.
    level.chunks[0]->bounds = engine::Bounds({1, 0, 2 + kChunkLength / 2}, {2, 1, kChunkLength});
    // The box set above is centred at x = 1 and spans z 2 to 12, so its start lies at (1, 2) in x
    // and z. Moving that to the chunk's origin shifts the ground by -1 and -2, taking its z from 5
    // to 3. Its height stays at -0.5 although the two boxes have different y centres.
    level.bender->CenterChunks();
    ExpectNear(ground->localPosition(), {-1, -0.5f, kChunkLength / 2 - 2}, "ground shifted");
}

TEST(RunnerLevelTest, ChunkBoundsAreTheGroundsStretchedToTheElementsHeight) {
    RunnerWorld world;
    Level level = world.Load({.chunkCount = 1});
    game::BaseLevelChunk* chunk = level.chunks[0];
    auto* pillar = engine::GameObject::Create("Pillar");
    pillar->transform()->SetParent(chunk->transform(), false);
    // Placed to the side of the ground, which is 2 wide, and centred at height 3. Being 2 tall it
    // reaches from 2 to 4, so it can raise the top of the bounds to 4 but must not widen them in
    // x.
    pillar->transform()->set_localPosition({5, 3, 2});
    pillar->AddComponent<engine::BoxCollider>()->size = {1, 2, 1};
    // Collects the grounds and elements afresh and recomputes the bounds, so the pillar added
    // after loading is counted. The pillar is not on the ground layer and thus ends up among the
    // elements.
    chunk->Init();
    EXPECT_EQ(chunk->grounds.size(), 1u);
    EXPECT_EQ(chunk->elements().size(), 2u) << "the chunk's own object and the pillar";
    EXPECT_NEAR(chunk->bounds.min().y, -1, 1e-4f);
    EXPECT_NEAR(chunk->bounds.max().y, 4, 1e-4f) << "stretched to the pillar's top";
    EXPECT_NEAR(chunk->bounds.max().x, 1, 1e-4f) << "x and z stay the grounds'";
    EXPECT_NEAR(chunk->bounds.size().z, kChunkLength, 1e-4f);
}

TEST(RunnerLevelTest, ParticlesCollideWithTheGroundFoundOnce) {
    RunnerWorld world;
    // The ground is static and outlives a test, so it is cleared first and again at the end; a
    // leftover from elsewhere would decide the result.
    game::ParticlesGroundSetter::Ground.Reset();
    auto* ground = engine::GameObject::Create("Floor");
    auto* effect = engine::GameObject::Create("Effect");
    // Kept inactive while it is assembled, so the setter wakes with its name and flags already
    // set. Activating it is what triggers the search.
    effect->SetActive(false);
    auto* own = effect->AddComponent<engine::ParticleSystem>();
    auto* child = engine::GameObject::Create("Sparks");
    child->transform()->SetParent(effect->transform(), false);
    auto* childParticles = child->AddComponent<engine::ParticleSystem>();
    auto* setter = effect->AddComponent<game::ParticlesGroundSetter>();
    setter->groundName = "Floor";
    setter->setChildren = true;
    effect->SetActive(true);
    ASSERT_EQ(game::ParticlesGroundSetter::Ground.Get(), ground->transform());
    EXPECT_EQ(own->collision.planes.size(), 1u);
    // The child is reached through setChildren, as the setter itself sits on the parent.
    EXPECT_EQ(childParticles->collision.planes.size(), 1u);

    // A later setter reuses the shared ground even if its own name finds nothing.
    auto* other = engine::GameObject::Create("Other");
    other->SetActive(false);
    auto* single = other->AddComponent<engine::ParticleSystem>();
    auto* second = other->AddComponent<game::ParticlesGroundSetter>();
    // No object has this name, so the plane checked below can only come from the ground found by
    // the first setter.
    second->groundName = "Missing";
    second->particleSystem = single;
    other->SetActive(true);
    ASSERT_EQ(single->collision.planes.size(), 1u);
    EXPECT_EQ(single->collision.planes[0].Get(), ground->transform());
    game::ParticlesGroundSetter::Ground.Reset();
}

// A character standing in a trigger volume at the origin, on the layer given.
struct TriggerScene {
    game::BaseCharacterController* character = nullptr;
    engine::GameObject* volume = nullptr;
};

// Puts a Trigger volume at z = 5 and a Controller character at the origin. The box is 1 deep and
// begins at z = 4.5, so the character starts outside it and enters when EnterVolume moves it.
template <class Trigger, class Controller>
TriggerScene MakeTriggerScene(CharacterWorld& world, int layer) {
    TriggerScene scene;
    scene.volume = engine::GameObject::Create("Volume");
    scene.volume->transform()->set_position({0, 0, 5});
    auto* box = scene.volume->AddComponent<engine::BoxCollider>();
    box->size = {4, 4, 1};
    box->isTrigger = true;
    scene.volume->AddComponent<Trigger>();
    auto* controller = world.BeginCharacter<Controller>("Runner", {0, 0, 0});
    // Set before Finish, as the layer decides whether a trigger treats the character as the
    // player.
    controller->gameObject()->set_layer(layer);
    // The template keyword is required because the type of controller depends on the Controller
    // parameter; without it the angle bracket would be parsed as less-than.
    controller->template GetComponent<engine::Rigidbody>()->set_useGravity(false);
    CharacterWorld::AddState(controller, "Idle", "Default", true);
    // Needed when the scene is built with the death trigger, which kills the character.
    CharacterWorld::AddState(controller, "Dead");
    CharacterWorld::Finish(controller);
    scene.character = controller;
    return scene;
}

// Moves the character into the volume and lets the overlap be reported.
void EnterVolume(CharacterWorld& world, TriggerScene& scene) {
    // Body and transform are moved together so that physics and scene agree on the place before
    // the next step.
    scene.character->rigidbody()->set_position({0, 0, 5});
    scene.character->transform()->set_position({0, 0, 5});
    world.engine.StepFrames(3);
}

TEST(RunnerLevelTest, FinishTriggerCompletesThePlayersLevelOnlyWhilePlaying) {
    struct Case {
        int layer;
        game::GameState state;
        bool finishes;
    };
    // One case meets both conditions and each of the others breaks one: the wrong game state, or a
    // layer outside the player mask.
    const std::vector<Case> cases = {
        {kCharacterLayer, game::GameState::Playing, true},
        {kCharacterLayer, game::GameState::Menu, false},
        {0, game::GameState::Playing, false},
    };
    for (const Case& c : cases) {
        RunnerWorld world;
        world.gameData->gameState = engine::AssetRegistry::Create<game::TavikGameState>("gameState");
        world.gameData->gameState->set_value(c.state);
        // Records the calls it receives as strings, so the check covers both that the level was
        // completed and that nothing else was called.
        auto* manager = engine::GameObject::Create("Manager")->AddComponent<chartest::RecordingGameManager>();
        TriggerScene scene = MakeTriggerScene<game::BaseEndingTrigger, game::PlayerController>(world, c.layer);
        // Lets a frame pass with the character still outside, so entering the volume is a
        // separate, later event.
        world.engine.StepFrame();
        EnterVolume(world, scene);
        EXPECT_EQ(manager->calls, c.finishes ? std::vector<std::string>{"complete:end"} : std::vector<std::string>{})
            << "layer " << c.layer;
        EXPECT_EQ(scene.character->levelState(), c.finishes ? game::LevelState::Finished : game::LevelState::Startup);
        // The player's finish plays the "Finish" feedback (none is authored here).
        EXPECT_EQ(world.engine.log().Contains("Feedback Finish not found."), c.finishes);
    }
}

TEST(RunnerLevelTest, DeathTriggerKillsPlayerLayersAtAnyTime) {
    struct Case {
        int layer;
        game::GameState state;
        bool dies;
    };
    // The player dies even in the menu, so the game state plays no part here, unlike with the
    // finish trigger. On layer 0 the character survives even while playing.
    const std::vector<Case> cases = {
        {kCharacterLayer, game::GameState::Menu, true},
        {0, game::GameState::Playing, false},
    };
    for (const Case& c : cases) {
        RunnerWorld world;
        world.gameData->gameState = engine::AssetRegistry::Create<game::TavikGameState>("gameState");
        world.gameData->gameState->set_value(c.state);
        TriggerScene scene = MakeTriggerScene<game::BaseDeathTrigger, game::CharacterController>(world, c.layer);
        world.engine.StepFrame();
        EnterVolume(world, scene);
        EXPECT_EQ(scene.character->isDead, c.dies) << "layer " << c.layer;
    }
}

// The same trigger component on a solid box: isTrigger is not set on the wall, so death must come
// from the collision and not from an overlap.
TEST(RunnerLevelTest, DeathTriggerKillsOnCollision) {
    RunnerWorld world;
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->set_position({0, 1, 3});
    wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 1};
    wall->AddComponent<game::BaseDeathTrigger>();
    auto* controller = world.BeginCharacter<game::CharacterController>("Runner", {0, 0, 0});
    controller->GetComponent<engine::Rigidbody>()->set_useGravity(false);
    CharacterWorld::AddState(controller, "Idle", "Default", true);
    CharacterWorld::AddState(controller, "Dead");
    CharacterWorld::Finish(controller);
    // The near face of the wall is at z = 3 - 0.5 = 2.5, so at speed 10 the character reaches it
    // within a quarter of a second.
    controller->rigidbody()->set_velocity({0, 0, 10});
    ASSERT_TRUE(world.engine.StepUntil([&] { return controller->isDead; }, 30));
}

}  // namespace
