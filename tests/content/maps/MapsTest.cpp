/*
 * Checks the built-in maps and the tile templates they are built from. Maps are judged as loaded
 * files and as the lists that level scenes hand to their spawners; tiles are judged by comparing
 * mesh with collider, and by pushing a unit across them in stepped physics. The first test needs
 * just the registered map names, while the fixture's tests first register the startup hooks and
 * the content and then share one asset object for templates and scale.
 */
#include "content/Content.h"
#include "content/Levels.h"
#include "content/battle/BattleContent.h"
#include "content/maps/MapAssets.h"
#include "content/maps/Maps.h"

#include "battle/map/MapAssetFile.h"
#include "battle/map/MapAssetsData.h"
#include "battle/map/MapObject.h"
#include "battle/map/MapSpawner.h"
#include "util/StartupHooks.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(BuiltInMapsTest, EveryMapLoadsAndHoldsAFullMatch) {
    content::RegisterMaps();
    const std::vector<std::string> names = content::MapNames();
    ASSERT_GE(names.size(), 2u);
    engine::LogCapture log;
    for (const std::string& name : names) {
        std::unique_ptr<game::MapObject> map = game::MapAssetFile::LoadResource(name);
        // Fatal, because the next lines read through the pointer.
        ASSERT_TRUE(map) << name;
        EXPECT_EQ(map->name, name);
        EXPECT_TRUE(map->CanHoldTeams(5)) << name;
    }
    // An unknown name gives a null map and an error in the log. Both are checked, so a misspelt
    // name in a level can be told from an empty map.
    EXPECT_FALSE(game::MapAssetFile::LoadResource("NoSuchMap"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Map 'NoSuchMap' is not built in"));
}

// The game's registered map assets, in an engine of their own.
class MapAssetsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the assets
    // without checking the pointer again.
    void SetUp() override {
        game::RegisterStartupHooks();
        content::Register();
        assets = content::MapAssets();
        ASSERT_TRUE(assets);
    }

    // Built before SetUp runs and rebuilt for each test, as gtest makes a new fixture object every
    // time.
    engine::testing::TestEngine engine;
    game::MapAssetsData* assets = nullptr;
};

// The first two onboarding levels' duels play on the smaller onboarding maps, the third and every
// later level on the others; each kind holds maps, and every map is of one kind only.
TEST_F(MapAssetsTest, TheFirstTwoDuelsPlayOnTheOnboardingMaps) {
    // An unset reference still takes a place in the list, so the list is as long as the vector it
    // came from and a lost map shows up as a mismatch.
    auto names = [](const std::vector<engine::Ref<game::MapObject>>& maps) {
        std::vector<std::string> list;
        for (const auto& map : maps) list.push_back(map ? map->name : "");
        return list;
    };
    // Builds one level, reads its spawner's maps and clears the scene again. Inactive spawners
    // count, and those outside the active scene are passed over. Without a spawner the result is
    // empty, which can't equal the expected lists, since both are asserted to hold maps.
    auto spawnerMaps = [&](const std::string& path) {
        content::BuildLevelScene(path);
        std::vector<std::string> list;
        for (game::MapSpawner* spawner : engine::FindObjectsOfType<game::MapSpawner>(true))
            if (spawner->gameObject()->scene() == engine::SceneManager::GetActiveScene()) list = names(spawner->maps);
        // No frame is stepped between two calls, so the objects must go at once; a spawner left
        // over could otherwise be found when the next level is read.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::DestroyImmediate(root);
        return list;
    };
    const auto onboarding = names(content::BuiltInMapObjects(content::BuiltInMapKind::Onboarding));
    const auto match = names(content::BuiltInMapObjects(content::BuiltInMapKind::Match));
    ASSERT_FALSE(onboarding.empty());
    ASSERT_FALSE(match.empty());
    // The sum alone would also hold if one map were listed twice and another left out; the count
    // of each name in the other list, below, rules out a map shared by both kinds.
    EXPECT_EQ(onboarding.size() + match.size(), content::MapNames().size());
    for (const std::string& name : onboarding) {
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test.
        EXPECT_EQ(name.rfind("Onboarding", 0), 0u) << name;
        EXPECT_EQ(std::count(match.begin(), match.end(), name), 0) << name;
    }
    const std::vector<std::string>& duels = content::LevelPaths::Onboarding();
    ASSERT_EQ(duels.size(), 3u);
    // Comparing vectors compares order too, so the spawner must hold the maps in the same order as
    // the content's list.
    EXPECT_EQ(spawnerMaps(duels[0]), onboarding);
    EXPECT_EQ(spawnerMaps(duels[1]), onboarding);
    EXPECT_EQ(spawnerMaps(duels[2]), match);
    for (const std::string& path : content::LevelPaths::Looping()) EXPECT_EQ(spawnerMaps(path), match) << path;
}

// What a unit stands on is what is drawn: each walkable tile's slab ends at its collider's top.
TEST_F(MapAssetsTest, TilesAreDrawnUpToTheGroundTheyWalkOn) {
    for (game::TileData kind : {game::TileData::Ground, game::TileData::VerticalBridge, game::TileData::MergeZone}) {
        // Reading back() of an empty list is undefined, so this has to stop the test first.
        ASSERT_FALSE(assets->templates[kind].empty());
        engine::GameObject* tile = assets->templates[kind].back().Get();
        ASSERT_TRUE(tile);
        const auto* filter = tile->GetComponent<engine::MeshFilter>();
        const auto* box = tile->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(filter && filter->sharedMesh() && box) << tile->name;
        const engine::Bounds drawn = filter->sharedMesh()->bounds();
        // The box gives its centre and full size, so its top is centre plus half the height:
        // centre -0.5 and height 1 put the top at 0 and the bottom at -1. Both sides are read from
        // the same object without its transform.
        EXPECT_NEAR(drawn.max().y, box->center.value().y + box->size.value().y / 2, 1e-5f) << tile->name;
        EXPECT_NEAR(drawn.min().y, box->center.value().y - box->size.value().y / 2, 1e-5f) << tile->name;
    }
}

// Notes the name of each object a contact begins with, in order, so a test can tell both how many
// things were touched and which.
class ContactNames : public engine::Behaviour {
public:
    std::vector<std::string> touched;
    void OnContactEnter(const engine::Collision& collision) override {
        touched.push_back(collision.gameObject()->name);
    }
};

// Units and towers stand on the map's walkable cells without touching them (no gravity, height
// held), so a crowd costs no contacts with the ground; the walls still stop them.
TEST_F(MapAssetsTest, AUnitWalksOverTheLandWithoutTouchingItAndIsStoppedByAWall) {
    const float scale = assets->scale;
    // Three ground tiles are centred at 0, 1 and 2 scales and the wall at 3, so the wall's near
    // face lies at 2.5 scales.
    for (int x = 0; x < 3; ++x)
        engine::Instantiate(assets->templates[game::TileData::Ground].back().Get(), {x * scale, 0, 0},
                            engine::Quaternion::identity());
    engine::Instantiate(assets->templates[game::TileData::Collider].back().Get(), {3 * scale, 0, 0},
                        engine::Quaternion::identity());

    for (const int layer : {content::kSoldierLayer, content::kCaptainLayer}) {
        engine::GameObject* unit = engine::GameObject::Create("Unit");
        unit->set_layer(layer);
        unit->transform()->set_position({0, 0, 0});
        auto* body = unit->AddComponent<engine::Rigidbody>();
        // With no gravity and a fixed height the unit can't sink, so a ground contact could come
        // only from the shapes or the layers.
        body->set_useGravity(false);
        body->set_constraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
        auto* capsule = unit->AddComponent<engine::CapsuleCollider>();
        // Half the height below the centre is 0.6 - 0.6 = 0, so the capsule's foot is level with
        // the unit's origin.
        capsule->center = {0, 0.6f, 0};
        capsule->radius = 0.3f;
        capsule->height = 1.2f;
        auto* names = unit->AddComponent<ContactNames>();
        for (int i = 0; i < 120; ++i) {
            // Set again each frame, since the wall takes the speed away; the unit keeps pressing
            // until the frames run out.
            body->set_velocity({5, 0, 0});
            engine.StepFrame();
        }
        ASSERT_EQ(names->touched.size(), 1u) << layer;
        EXPECT_EQ(names->touched.front(), "Wall(Clone)") << layer;
        // The capsule's centre stops one radius short of the face: at a scale of 2 that is 5 - 0.3
        // = 4.7.
        EXPECT_NEAR(unit->transform()->position().x, 2.5f * scale - 0.3f, 0.05f) << "stopped at the wall's face";
        // The frame lets the removal take effect, so the next layer's unit doesn't meet this one
        // at the wall.
        engine::Destroy(unit);
        engine.StepFrame();
    }
}

}  // namespace
