/*
 * Recolours a small scene, made of two shared materials, a main camera and the global fog, and
 * reads the colours back. The fixture sets the level number, then dispatches the game-start or
 * menu event, and the manager answers by turning hues. Random turns are predicted by seeding the
 * shared generator, drawing the offset and seeding again, so nothing else may draw in between.
 * Static state of the manager and the render settings outlives a test, so the fixture clears it on
 * both sides. A derived fixture follows the colours on to renderers with their own material
 * instances.
 */
#include "CoreTestWorld.h"

#include "core/BaseColorsListener.h"
#include "core/ColorsManager.h"
#include "core/GameData.h"
#include "core/LevelZones.h"
#include "core/TavikEvent.h"
#include "core/TavikInt.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <memory>

namespace game::testing {
namespace {

float Hue(engine::Color c) {
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(c, h, s, v);
    return h;
}

// Hue distance on the circle, so that 0.99 and 0.01 are close.
float HueGap(float a, float b) {
    // Both hues must already lie between 0 and 1. For 0.99 and 0.01, d is 0.98 and the shorter way
    // round is 0.02.
    float d = std::fabs(a - b);
    return std::fmin(d, 1.0f - d);
}

void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Exposes the remembered level number.
class InspectableColorsManager : public ColorsManager {
public:
    int previousLevelNumber() const { return _previousLevelNumber; }
};

class ColorsManagerTest : public CoreTestWorld {
protected:
    // Ground has equal green and blue, so its hue is 0 and after one turn its hue is the offset
    // itself: an offset of 23 gives 0.23.
    static constexpr engine::Color GroundColor{0.8f, 0.2f, 0.2f, 1.0f};      // hue 0
    static constexpr engine::Color WaterColor{0.2f, 0.2f, 0.8f, 0.5f};       // hue 2/3, translucent
    static constexpr engine::Color BackgroundColor{0.2f, 0.8f, 0.2f, 1.0f};  // hue 1/3

    ColorsManagerTest() {
        ColorsManager::ResetForTests();
        engine::RenderSettings::ResetForTests();
        data = engine::AssetRegistry::Create<GameData>("GameData");
        data->levelNumber = MakeVar<TavikInt>("levelNumber");
        data->zoningLevelsCount = MakeVar<TavikInt>("zoningLevelsCount");
        data->onGameStart = MakeVar<TavikEvent>("onGameStart");
        data->onMainMenu = MakeVar<TavikEvent>("onMainMenu");
        data->levelNumber->set_value(1);
        // Zones of four levels: 1 to 4 are zone 0, 5 to 8 zone 1, and 9 starts zone 2.
        data->zoningLevelsCount->set_value(4);

        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->set_tag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->backgroundColor = BackgroundColor;

        ground = MakeMaterial("Ground", GroundColor);
        water = MakeMaterial("Water", WaterColor);
    }
    ~ColorsManagerTest() override {
        ColorsManager::ResetForTests();
        engine::RenderSettings::ResetForTests();
    }

    static std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, engine::Color colour) {
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Universal Render Pipeline/Lit"));
        material->name = name;
        material->SetColor("_BaseColor", colour);
        return material;
    }

    // Element 0 is Ground and element 1 is Water; tests index the list by these positions, and
    // elements they append begin at 2.
    InspectableColorsManager* MakeManager() {
        auto* manager = engine::GameObject::Create("Colors")->AddComponent<InspectableColorsManager>();
        manager->materials.emplace_back(ground);
        manager->materials.emplace_back(water);
        return manager;
    }

    // Starts the game at a level: the game-start event, as the boot screen raises it.
    void StartAt(int level) {
        data->levelNumber->set_value(level);
        data->onGameStart->Dispatch();
    }
    void MenuAt(int level) {
        data->levelNumber->set_value(level);
        data->onMainMenu->Dispatch();
    }

    // The offset the next random recolouring will draw, with the generator put back.
    static int NextRandomOffset(int seed) {
        // Offsets are hundredths of a turn: 20 moves hue 1/3 to about 0.533. The second InitState
        // rewinds the sequence so that the manager draws the same number. The bounds must match
        // the manager's own, or the prediction fails.
        engine::Random::InitState(seed);
        const int offset = engine::Random::Range(15, 50);
        engine::Random::InitState(seed);
        return offset;
    }

    engine::Color Ground() const { return ground->GetColor("_BaseColor"); }

    GameData* data = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::Material> ground;
    std::shared_ptr<engine::Material> water;
};

TEST(LevelZonesTest, ZonesOfConsecutiveLevels) {
    struct Case {
        int level, length, zone;
        bool start;
    };
    // The zone is (level - 1) / length in whole numbers, and it starts where the remainder is 0:
    // level 5 of length 4 gives 4 / 4 = 1 exactly, level 6 gives 5 / 4 = 1 with 1 left over. For
    // length 0 the zone is 0, and level 1 counts as a start but level 7 does not.
    const Case cases[] = {
        {1, 4, 0, true}, {4, 4, 0, false}, {5, 4, 1, true}, {6, 4, 1, false}, {9, 4, 2, true},   {1, 1, 0, true},
        {2, 1, 1, true}, {7, 0, 0, false}, {1, 0, 0, true}, {0, 4, 0, false}, {-3, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " length " + std::to_string(c.length));
        EXPECT_EQ(LevelZones::ZoneIndex(c.level, c.length), c.zone);
        EXPECT_EQ(LevelZones::IsZoneStart(c.level, c.length), c.start);
    }
}

TEST_F(ColorsManagerTest, MenusRecolourOnlyWhereAZoneBeginsAndLevelOneRestores) {
    InspectableColorsManager* manager = MakeManager();
    int changes = 0;
    engine::testing::ScopedSubscription counting(ColorsManager::OnColorChanged, [&changes] { ++changes; });
    StartAt(1);
    ExpectColor(Ground(), GroundColor);
    ExpectColor(camera->backgroundColor, BackgroundColor);
    changes = 0;

    MenuAt(4);
    ExpectColor(Ground(), GroundColor);
    EXPECT_EQ(changes, 0);

    const int offset = NextRandomOffset(77);
    MenuAt(5);
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(HueGap(Hue(Ground()), std::fmod(offset / 100.0f, 1.0f)), 0, 1e-4f);
    EXPECT_NEAR(HueGap(Hue(camera->backgroundColor), std::fmod(1.0f / 3 + offset / 100.0f, 1.0f)), 0, 1e-4f);
    // Without its own fog colour the fog follows the background.
    ExpectColor(engine::RenderSettings::fogColor, camera->backgroundColor);
    const engine::Color zoneOne = Ground();

    // Level 5 does begin a zone, but it was the last number remembered, so the second menu does
    // not turn the colours again; 6 lies inside the zone.
    MenuAt(5);  // a retry
    MenuAt(6);
    ExpectColor(Ground(), zoneOne);
    EXPECT_EQ(changes, 1);
    // The number is remembered even when the menu changes no colour.
    EXPECT_EQ(manager->previousLevelNumber(), 6);

    // Level 1 restores the recorded colours instead of turning them, Water's alpha of 0.5
    // included, and announces that once. The remembered number stays 6 on this path.
    MenuAt(1);
    ExpectColor(Ground(), GroundColor);
    ExpectColor(water->GetColor("_BaseColor"), WaterColor);
    ExpectColor(camera->backgroundColor, BackgroundColor);
    ExpectColor(engine::RenderSettings::fogColor, BackgroundColor);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(manager->previousLevelNumber(), 6);
}

TEST_F(ColorsManagerTest, GameStartAppliesOneRecolouringPerZonePassed) {
    MakeManager();
    const int offset = NextRandomOffset(5);
    StartAt(7);  // zone 1
    EXPECT_NEAR(HueGap(Hue(Ground()), offset / 100.0f), 0, 1e-4f);
    // A shifted colour is opaque even when the authored one was not.
    EXPECT_FLOAT_EQ(water->GetColor("_BaseColor").a, 1.0f);

    // A later launch at zone 2 starts again from the colours recorded at game start.
    engine::Random::InitState(9);
    const int first = engine::Random::Range(15, 50);
    const int second = engine::Random::Range(15, 50);
    engine::Random::InitState(9);
    // Taken before the second start, because that start records the already turned Ground as its
    // base. With 0.45 here and draws of 30 and 40 the sum is 1.15, which wraps to 0.15.
    const float before = Hue(Ground());
    StartAt(9);
    EXPECT_NEAR(HueGap(Hue(Ground()), std::fmod(before + (first + second) / 100.0f, 1.0f)), 0, 1e-4f);
}

TEST_F(ColorsManagerTest, NextColorTurnsMaterialsAsFarAsTheBackgroundTurnsToTheZoneColour) {
    InspectableColorsManager* manager = MakeManager();
    manager->automaticRandomHue = false;
    const engine::Color zoneColour{0.1f, 0.1f, 0.9f, 0.5f};  // hue 2/3
    manager->colorHues = {engine::Color::red(), zoneColour, engine::Color::green()};
    int changes = 0;
    engine::testing::ScopedSubscription counting(ColorsManager::OnColorChanged, [&changes] { ++changes; });

    StartAt(5);  // zone 1
    // Materials turn by whole hundredths: 66.67 - 33.33 is about 33.33, and the cast cuts it to
    // 33, so Ground ends at hue 0.33 and not at exactly a third.
    const int offset = static_cast<int>(Hue(zoneColour) * 100.0f - Hue(BackgroundColor) * 100.0f);
    // The background takes the zone colour itself and is not turned by the rounded offset.
    ExpectColor(camera->backgroundColor, zoneColour);  // alpha included
    EXPECT_NEAR(HueGap(Hue(Ground()), offset / 100.0f), 0, 1e-4f);
    const engine::Color afterStart = Ground();
    const int changesAfterStart = changes;

    // The first menu at the same zone start turns by nothing.
    MenuAt(5);
    // The background already has the zone's hue, so the difference is 0, yet the change is still
    // announced once.
    EXPECT_EQ(changes, changesAfterStart + 1);
    ExpectColor(Ground(), afterStart);
    ExpectColor(camera->backgroundColor, zoneColour);
}

TEST_F(ColorsManagerTest, NextColorWithoutZoneColoursIsRandom) {
    ColorsManager* manager = MakeManager();
    manager->automaticRandomHue = false;
    StartAt(1);
    // With colorHues left empty there is no zone colour to aim for, so one random offset is drawn.
    // The seeding comes after the start and directly before the call that draws.
    const int offset = NextRandomOffset(3);
    manager->NextColor();
    EXPECT_NEAR(HueGap(Hue(Ground()), offset / 100.0f), 0, 1e-4f);
}

TEST_F(ColorsManagerTest, OwnFogColourShiftsApartAndIsRestored) {
    ColorsManager* manager = MakeManager();
    manager->overrideFogColor = true;
    const engine::Color fog{0.9f, 0.9f, 0.1f, 1.0f};
    // Must precede the start, which records the colour that DefaultColors later puts back.
    engine::RenderSettings::fogColor = fog;
    StartAt(1);
    const int offset = NextRandomOffset(11);
    manager->RandomColors();
    // The fog starts at hue 1/6 and the background at 1/3. Both turn by the same offset, so they
    // stay a sixth apart.
    EXPECT_NEAR(HueGap(Hue(engine::RenderSettings::fogColor), std::fmod(Hue(fog) + offset / 100.0f, 1.0f)), 0, 1e-4f);
    EXPECT_NEAR(HueGap(Hue(camera->backgroundColor), std::fmod(1.0f / 3 + offset / 100.0f, 1.0f)), 0, 1e-4f);
    manager->DefaultColors();
    ExpectColor(engine::RenderSettings::fogColor, fog);
}

TEST_F(ColorsManagerTest, SkipsWhatItCannotWrite) {
    ColorsManager* manager = MakeManager();
    // The list becomes Ground, Water, an empty element, Ground with a property the shader lacks,
    // and a disabled second entry for Water.
    manager->materials.emplace_back(nullptr);
    manager->materials.emplace_back(ground, "_NoSuchColor");
    ColorsManager::ColorElement disabled(water);
    disabled.Enabled = false;
    manager->materials.push_back(disabled);
    StartAt(1);
    manager->RandomColors();
    // The empty element keeps its zero colour. The disabled one still recorded Water's colour at
    // the start, but does not follow the turn that element 1 gave the same material.
    EXPECT_EQ(manager->materials[2].currentColor, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(manager->materials[4].currentColor, WaterColor);
    // Shifted once, by the first element, and left alone by the others.
    ExpectColor(Ground(), manager->materials[0].currentColor);
    EXPECT_NE(Ground(), GroundColor);
}

TEST_F(ColorsManagerTest, WithoutMainCameraTheBackgroundIsLeftAndTheRestRecoloured) {
    ColorsManager* manager = MakeManager();
    StartAt(1);
    engine::DestroyImmediate(camera->gameObject());
    int changes = 0;
    engine::testing::ScopedSubscription counting(ColorsManager::OnColorChanged, [&changes] { ++changes; });
    manager->RandomColors();
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "no main camera"));
    EXPECT_NE(Ground(), GroundColor);
    EXPECT_EQ(changes, 1);
    manager->NextColor();
    manager->DefaultColors();
    ExpectColor(Ground(), GroundColor);
}

TEST_F(ColorsManagerTest, QuittingRestoresTheSharedMaterials) {
    ColorsManager* manager = MakeManager();
    StartAt(1);
    manager->RandomColors();
    EXPECT_NE(Ground(), GroundColor);
    // The flag is set while the manager is removed and cleared again before teardown. The fixture
    // holds the materials by shared pointer, so they can be read after the manager is gone.
    data->IsQuitting = true;
    engine::DestroyImmediate(manager->gameObject());
    data->IsQuitting = false;
    ExpectColor(Ground(), GroundColor);
    ExpectColor(water->GetColor("_BaseColor"), WaterColor);
}

TEST_F(ColorsManagerTest, WithoutGameDataTheZonesAreOff) {
    engine::DestroyImmediate(data);
    ColorsManager* manager = MakeManager();
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "no game data"));
    EXPECT_EQ(manager->ZoneIndex(), 0);
}

// --- the listener on per-object materials ---

class BaseColorsListenerTest : public ColorsManagerTest {
protected:
    // Built inactive so that the listener does not start until the materials are in place; the
    // caller activates the object, and that is when the colours are first copied.
    engine::MeshRenderer* MakeRendererWith(std::vector<std::shared_ptr<engine::Material>> shared) {
        auto* object = engine::GameObject::Create("Tile");
        object->SetActive(false);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterials(std::move(shared));
        object->AddComponent<BaseColorsListener>();
        return renderer;
    }
};

TEST_F(BaseColorsListenerTest, CopiesCurrentColoursOntoOwnInstancesByName) {
    ColorsManager* manager = MakeManager();
    manager->materials.emplace_back(nullptr);  // names nothing, so never matches
    StartAt(1);
    manager->RandomColors();
    auto stranger = MakeMaterial("Stranger", engine::Color::white());
    // Stranger sits between the two so that positions differ from the manager's list: slot 2 must
    // match element 1, by name and not by index.
    engine::MeshRenderer* renderer = MakeRendererWith({ground, stranger, water});
    renderer->gameObject()->SetActive(true);

    std::vector<std::shared_ptr<engine::Material>> own = renderer->materials();
    EXPECT_EQ(own[0]->name, "Ground (Instance)");
    ExpectColor(own[0]->GetColor("_BaseColor"), manager->materials[0].currentColor);
    ExpectColor(own[2]->GetColor("_BaseColor"), manager->materials[1].currentColor);
    ExpectColor(own[1]->GetColor("_BaseColor"), engine::Color::white());
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning,
                                      "No material with the name Stranger found in the ColorsManager"));

    // Each announcement copies again.
    manager->RandomColors();
    ExpectColor(renderer->materials()[0]->GetColor("_BaseColor"), manager->materials[0].currentColor);
}

TEST_F(BaseColorsListenerTest, TheFirstElementOfANameWins) {
    ColorsManager* manager = MakeManager();
    manager->materials[1].material = ground;  // listed twice; the second is stale
    // Disabled, the second element stays at Ground's authored colour while the first turns, so
    // picking the wrong one would show.
    manager->materials[1].Enabled = false;
    StartAt(1);
    manager->RandomColors();
    engine::MeshRenderer* renderer = MakeRendererWith({ground});
    renderer->gameObject()->SetActive(true);
    ExpectColor(renderer->materials()[0]->GetColor("_BaseColor"), manager->materials[0].currentColor);
}

TEST_F(BaseColorsListenerTest, LeavesTheAnnouncementWhenDestroyedAndNeedsAManager) {
    engine::MeshRenderer* renderer = MakeRendererWith({ground});
    const int before = ColorsManager::OnColorChanged.Count();
    renderer->gameObject()->SetActive(true);  // no manager: only the lookup's report
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "There are no ColorsManager"));
    // The listener subscribes even when no manager is found, and destroying its object takes the
    // subscription away again.
    EXPECT_EQ(ColorsManager::OnColorChanged.Count(), before + 1);
    engine::DestroyImmediate(renderer->gameObject());
    EXPECT_EQ(ColorsManager::OnColorChanged.Count(), before);
}

}  // namespace
}  // namespace game::testing
