/*
 * Tests the minimap from world positions down to single pixels. Towers, territory and optionally
 * soldiers are drawn into a colour array that is then uploaded to a texture, while captains are
 * separate icons laid over it. The tests therefore read the array for what was drawn, the texture
 * for what was uploaded, and anchored positions for icons. Nothing is drawn until isLevelGenerated
 * turns true, so most tests call Generate() first. The final test repeats the take-over check on a
 * really generated level.
 */
#include "HudTestWorld.h"
#include "../map/GeneratedLevel.h"

#include "battle/map/LevelComponents.h"
#include "battle/map/Territory.h"
#include "core/TavikGameState.h"

#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace battletest {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// A 40 x 60 map of cell size 2 in the match record, the minimap panel 400 wide, the game playing;
// the level counts as generated once a test says so.
class UIMinimapGeneratorTest : public ::testing::Test {
protected:
    // The map measures 80 by 120 world units, 40 and 60 cells of 2, with the world origin at cell
    // (20, 30). The expected pixels and icon positions in the tests follow from these numbers.
    UIMinimapGeneratorTest() {
        minimap = world.minimap;
        world.data->gameState->SetValue(game::GameState::Playing);
        auto* map = engine::AssetRegistry::Create<game::MapObject>();
        map->width = 40;
        map->height = 60;
        auto* assets = engine::AssetRegistry::Create<game::MapAssetsData>();
        assets->scale = 2;
        world.data->gameInstance->mapObject = engine::Ref<game::MapObject>(map);
        world.data->gameInstance->mapAsset = engine::Ref<game::MapAssetsData>(assets);
        minimap->GetComponent<engine::RectTransform>()->set_sizeDelta({400, 400});
    }
    // Goes through false first, so that setting true is a change even when the level already
    // counted as generated.
    void Generate() {
        world.data->isLevelGenerated->SetValue(false);
        world.data->isLevelGenerated->SetValue(true);
    }
    // Reads the drawn array, not the uploaded texture. Rows follow one another from the bottom, so
    // with a width of 40 pixel (22, 29) is entry 29 * 40 + 22 = 1182. The texture supplies the
    // width, so the map must have been generated.
    Color Pixel(int x, int y) const {
        return minimap->colorArray()[static_cast<size_t>(y) * static_cast<size_t>(minimap->texture->width()) +
                                     static_cast<size_t>(x)];
    }
    Color TeamColour(int team, const std::string& variation) const {
        return world.data->colorData->GetColor(team, variation);
    }
    // Looks at the content only; the frame is an Image on the minimap itself and is checked apart.
    bool Shown() const { return minimap->content->gameObject()->activeSelf(); }

    HudWorld world;
    game::UIMinimapGenerator* minimap = nullptr;
};

TEST_F(UIMinimapGeneratorTest, NothingShowsBeforeGenerationAndTheMapPopsInWhenItEndsWhilePlaying) {
    // A level start alone must not show the map; it has to wait for the end of generation.
    world.data->onLevelStart->Dispatch();
    world.engine.StepFrame();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(minimap->texture);
    Generate();
    ASSERT_TRUE(minimap->hasInit());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(minimap->GetComponent<engine::Image>()->enabled()) << "the frame comes with it";
    EXPECT_EQ(minimap->texture->width(), 40);
    EXPECT_EQ(minimap->texture->height(), 60);
    EXPECT_EQ(minimap->texture->filterMode, engine::FilterMode::Point);
    // The width fills what the margin leaves, 320, and the height follows from the map: 320 * 60 /
    // 40 = 480.
    const Vector2 size = minimap->content->GetComponent<engine::RectTransform>()->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, 320) << "the panel less the margin";
    EXPECT_FLOAT_EQ(size.y, 480) << "the map's aspect kept";
    // Read before any frame has run, so the animation still stands at its start.
    EXPECT_EQ(minimap->transform()->localScale().x, 0) << "popping in from nothing";
    world.engine.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(minimap->transform()->localScale().x, 1);

    world.data->isLevelGenerated->SetValue(false);
    EXPECT_FALSE(Shown()) << "a new generation hides the old map";
    EXPECT_FALSE(minimap->hasInit());
}

// Map cell (x, y) stands at (s (x - w div 2), 0, s (h div 2 - y)); its pixel is (x, h - 1 - y),
// row 0 at the bottom, so the map's top row is the texture's top row for even and odd heights.
TEST_F(UIMinimapGeneratorTest, EachMapCellHasItsOwnPixelWithTheMapsTopRowAtTheTop) {
    // One even and one odd size, because halving an odd count drops a half and can shift the
    // picture by one pixel.
    for (const Vector2 size : {Vector2(40, 60), Vector2(41, 61)}) {
        auto* map = world.data->gameInstance->mapObject.Get();
        map->width = static_cast<int>(size.x);
        map->height = static_cast<int>(size.y);
        for (const engine::Vector2Int cell :
             {engine::Vector2Int(0, 0), engine::Vector2Int(7, 0), engine::Vector2Int(map->width - 1, map->height - 1),
              engine::Vector2Int(20, 30)}) {
            // Cell (7, 0) stands at x = 2 * (7 - 20) = -26 and z = 2 * 30 = 60 for both heights,
            // yet its pixel row is 59 of 60 rows and 60 of 61. The conversion therefore has to
            // take the height into account and not z alone. It works here without a generated
            // texture.
            const Vector2 pixel = minimap->WorldToPixels(map->CellToWorld(cell, 2));
            EXPECT_FLOAT_EQ(pixel.x, static_cast<float>(cell.x)) << size.y << " rows, cell " << cell.x << "," << cell.y;
            EXPECT_FLOAT_EQ(pixel.y, static_cast<float>(map->height - 1 - cell.y))
                << size.y << " rows, cell " << cell.x << "," << cell.y;
        }
    }
    // The fraction is kept, 3 / 2 + 20 = 21.5; rounding to a pixel is left to the caller.
    const Vector2 between = minimap->WorldToPixels({3, 0, 0});
    EXPECT_FLOAT_EQ(between.x, 21.5f);
}

TEST_F(UIMinimapGeneratorTest, TowersAndTerritoryTakeTeamColoursAndATakeOverRedrawsThem) {
    game::Building* neutral = world.Tower({3, 0, 0}, -1, 0);  // pixel 21.5 -> 22 (halves to even)
    // Pixel (18, 31): -4 / 2 + 20 and 4 / 2 + 29.
    game::Building* owned = world.Tower({-4, 0, 4}, 1, 100);
    engine::GameObject* tile = engine::GameObject::Create("Tile");
    // Pixel (25, 24): 10 / 2 + 20 and -10 / 2 + 29.
    tile->transform()->set_position({10, 0, -10});
    tile->AddComponent<game::ReferenceSetter>();
    auto* territory = tile->AddComponent<game::TerritoryData>();
    territory->OnChange(2);
    world.engine.StepFrame();
    Generate();
    const Color neutralColour = minimap->tower.defaultColor;
    EXPECT_EQ(Pixel(22, 29), neutralColour) << "a neutral tower keeps the default colour";
    EXPECT_EQ(Pixel(18, 31), TeamColour(1, minimap->tower.colorVariation));
    EXPECT_EQ(Pixel(25, 24), TeamColour(2, minimap->ground.colorVariation)) << "a tile follows its territory";
    EXPECT_EQ(Pixel(0, 0), Color(0, 0, 0, 0)) << "water stays clear";
    // Remembered so that the take-over can be shown to cost exactly one upload.
    const int uploads = minimap->texture->uploadCount();

    // No frame is stepped before the checks, so the redraw and the upload both happen inside this
    // call.
    neutral->SetTeam(2);
    EXPECT_EQ(Pixel(22, 29), TeamColour(2, minimap->tower.colorVariation)) << "redrawn at the take-over";
    EXPECT_EQ(minimap->texture->uploadCount(), uploads + 1);
    // The texture has to agree with the array after the upload, to within one byte step.
    const Color stored = minimap->texture->GetPixel(22, 29);
    EXPECT_NEAR(stored.r, Pixel(22, 29).r, 1.0f / 255);
    // The tile's new team is checked after the tower's take-over, which redraws the map.
    territory->OnChange(1);
    owned->SetTeam(2);
    EXPECT_EQ(Pixel(25, 24), TeamColour(1, minimap->ground.colorVariation));
}

TEST_F(UIMinimapGeneratorTest, CaptainIconsFollowTheirCaptainsAndGoWithThem) {
    // Generated before the captain exists, so the icon has to come from the spawn and not from the
    // first drawing.
    Generate();
    game::BotController* bot = world.Captain(1, {6, 0, -6});
    world.engine.StepFrame();
    engine::RectTransform* icon = minimap->IconOf(bot->transform());
    ASSERT_TRUE(icon) << "drawn at the captain's spawn";
    EXPECT_EQ(icon->transform()->parent(), minimap->content->transform());
    EXPECT_EQ(icon->GetComponent<engine::Image>()->color(), TeamColour(1, minimap->otherPlayers.colorVariation));
    // ((3 + 20) x 320 / 40, (-3 - 30) / 60 x 480)
    EXPECT_NEAR(icon->anchoredPosition().x, 184, 1e-3f);
    EXPECT_NEAR(icon->anchoredPosition().y, -264, 1e-3f);
    // Kinematic, so that physics does not carry the captain away from the position set next.
    bot->GetComponent<engine::Rigidbody>()->set_isKinematic(true);
    bot->transform()->set_position({10, 0, 0});
    world.engine.StepFrame();
    // The new place gives (5 + 20) * 320 / 40 = 200 and (0 - 30) / 60 * 480 = -240.
    EXPECT_NEAR(icon->anchoredPosition().x, 200, 0.5f);
    EXPECT_NEAR(icon->anchoredPosition().y, -240, 0.5f);

    // The plain pointer must not be used once the icon is destroyed; the Ref can still be asked.
    const engine::Ref<engine::RectTransform> iconRef(icon);
    engine::Destroy(bot->gameObject());
    world.engine.StepFrames(2);
    EXPECT_FALSE(iconRef) << "destroyed within the next frame";
    // An entry left behind would be keyed to a captain that no longer exists.
    EXPECT_TRUE(minimap->worldToUI.empty());
}

TEST_F(UIMinimapGeneratorTest, SoldierPixelsReachTheTextureAtTheNextRefresh) {
    // Soldiers are switched on, and set to pixels instead of icons, before the map is generated.
    minimap->drawSoldier = true;
    minimap->soldiers.representation = game::UIMinimapGenerator::Representation::Pixel;
    Generate();
    game::BotController* bot = world.Captain(1, {40, 0, 40});
    world.engine.StepFrame();
    world.Soldier(bot, {10, 0, -10});  // pixel (25, 24)
    world.engine.StepFrame();
    const Color soldier = TeamColour(1, minimap->soldiers.colorVariation);
    EXPECT_EQ(Pixel(25, 24), soldier) << "drawn every frame";
    // The array already holds the soldier while the texture is still clear at the same pixel:
    // drawing runs each frame, uploading only at a refresh.
    const Color before = minimap->texture->GetPixel(25, 24);
    EXPECT_EQ(before.a, 0) << "not uploaded between refreshes";
    minimap->Refresh();
    const Color stored = minimap->texture->GetPixel(25, 24);  // bytes: clamped and quantised
    // Clamped because a byte channel can store only 0 to 1, while the colour is made of floats.
    EXPECT_NEAR(stored.r, std::clamp(soldier.r, 0.0f, 1.0f), 1.0f / 255);
    EXPECT_NEAR(stored.g, std::clamp(soldier.g, 0.0f, 1.0f), 1.0f / 255);
    EXPECT_NEAR(stored.b, std::clamp(soldier.b, 0.0f, 1.0f), 1.0f / 255);
    EXPECT_NEAR(stored.a, std::clamp(soldier.a, 0.0f, 1.0f), 1.0f / 255);
}

TEST_F(UIMinimapGeneratorTest, TheMapSlidesToKeepThePlayersIconAtThePanelsHeight) {
    Generate();
    game::PlayerController* player = world.Player({0, 0, 20});
    world.engine.StepFrames(2);
    engine::RectTransform* icon = minimap->IconOf(player->transform());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetComponent<engine::Image>()->color(), minimap->localPlayer.defaultColor);
    // World positions are compared, because the icon and the panel have different parents and
    // their anchored positions cannot be set against each other.
    EXPECT_NEAR(icon->transform()->position().y, minimap->transform()->position().y, 0.5f);
    // Mid pop-in: the panel is still growing.
    EXPECT_LT(minimap->transform()->localScale().x, 1);
    world.engine.StepSeconds(0.4f);
    // Remembered to show that the player's move leaves the horizontal place untouched.
    const float x = minimap->content->transform()->position().x;
    EXPECT_NEAR(x, minimap->transform()->position().x, 0.5f) << "centred in the panel";
    EXPECT_NEAR(icon->transform()->position().y, minimap->transform()->position().y, 0.5f);
    player->GetComponent<engine::Rigidbody>()->set_isKinematic(true);
    // From z = 20 to -30 is 25 cells, about 25 / 60 * 480 = 200 units on the content, so the map
    // has to slide by that much to keep the icon level.
    player->transform()->set_position({0, 0, -30});
    world.engine.StepFrames(2);
    EXPECT_NEAR(icon->transform()->position().y, minimap->transform()->position().y, 0.5f);
    EXPECT_FLOAT_EQ(minimap->content->transform()->position().x, x) << "only vertically";
}

// A generated map built as a level: the tiles of an island taken over turn to the new owner's
// ground colour on the minimap.
TEST(UIMinimapLevelTest, AGeneratedLevelsIslandTurnsToItsNewOwnersColours) {
    // Uses a plain HudWorld, because the map comes from the generator and not from the fixture.
    HudWorld world;
    // Set before the level is built, since the minimap comes up when generation ends during play.
    world.data->gameState->SetValue(game::GameState::Playing);
    game::MapObject* map = GenerateSmallMap();
    ASSERT_TRUE(BuildLevel(world, map, 3));
    world.engine.StepFrames(2);
    game::UIMinimapGenerator* minimap = world.minimap;
    ASSERT_TRUE(minimap->hasInit());
    EXPECT_EQ(minimap->texture->width(), map->width);
    EXPECT_EQ(minimap->texture->height(), map->height);

    game::Building* neutral = nullptr;
    // Takes the first tower without an owner, passing over empty references.
    for (const auto& ref : world.data->gameInstance->buildings)
        if (ref && ref->team() < 0 && !neutral) neutral = ref.Get();
    ASSERT_TRUE(neutral);
    // Counts exact matches with the team's ground colour, so pixels in the tower variation are not
    // included.
    auto pixelsOf = [&](int team) {
        const Color ground = world.data->colorData->GetColor(team, minimap->ground.colorVariation);
        return std::count(minimap->colorArray().begin(), minimap->colorArray().end(), ground);
    };
    const auto before = pixelsOf(2);
    EXPECT_GT(before, 0) << "team 2's home island";
    neutral->SetTeam(2);
    EXPECT_GT(pixelsOf(2), before) << "the island's cells joined team 2";
    // The position is rounded to the nearest pixel, halves to even, then turned into an index row
    // by row.
    const Vector2 at = minimap->WorldToPixels(neutral->transform()->position());
    const Color tower =
        minimap->colorArray()[static_cast<size_t>(std::nearbyint(at.y)) * static_cast<size_t>(map->width) +
                              static_cast<size_t>(std::nearbyint(at.x))];
    // The tower keeps its own colour although the ground around it has changed too: towers show
    // above the ground.
    EXPECT_EQ(tower, world.data->colorData->GetColor(2, minimap->tower.colorVariation));
}

}  // namespace
}  // namespace battletest
