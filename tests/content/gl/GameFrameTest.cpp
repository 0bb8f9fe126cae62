/*
 * Renders the game through GL into a hidden window and judges the pixels read back, first for the
 * main menu and then for a small battle scene built in the test. SetUp opens the display and
 * TearDown closes it and puts the environment back; without a GL context the tests are skipped.
 * Colours gives a coarse measure of whether anything was drawn, while the captain test projects
 * each captain to the screen and compares hues there.
 */
#include "../ContentTestWorld.h"

#include "content/battle/FlatBattleScene.h"

#include "battle/match/GameManager.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "core/GameData.h"
#include "ui/views/UIView.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/gl/Display.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace content::testing {
namespace {

// The real game drawn offscreen at a portrait 270 x 585 (the reference screen's shape).
class GameFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string because the pointer from getenv may become invalid
        // once setenv changes the variable.
        if (const char* previous = std::getenv("SDL_VIDEODRIVER")) _previousDriver = previous;
        // SDL picks its video driver from the environment when video starts, so this has to come
        // before Display::Open. The final 1 overwrites a value that is already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        _engine = std::make_unique<engine::testing::TestEngine>();
        engine::DisplayOptions options;
        options.width = 270;
        options.height = 585;
        options.hidden = true;
        options.vsync = false;
        if (!engine::Display::Open(options)) GTEST_SKIP() << "no GL ES 3 context can be made here";
        ResetFrameworkStatics();
        Register();
    }
    // gtest calls this after a skip in SetUp too, so it also runs when the display did not open.
    // The display is closed while the engine still exists, and the driver variable is then
    // restored, or removed if it was not set before.
    void TearDown() override {
        engine::Display::Close();
        _engine.reset();
        if (_previousDriver)
            setenv("SDL_VIDEODRIVER", _previousDriver->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }

    // Distinct colours of the frame, each channel in steps of 16.
    static size_t Colours() {
        std::vector<engine::Color32> pixels;
        int width = 0, height = 0;
        engine::Display::ReadPixels(pixels, width, height);
        std::set<std::tuple<int, int, int>> seen;
        // Integer division puts each channel into one of 16 bands, so slight shading differences
        // do not count as new colours: 200 and 207 both fall in band 12, while 208 falls in band
        // 13.
        for (const engine::Color32& p : pixels) seen.emplace(p.r / 16, p.g / 16, p.b / 16);
        return seen.size();
    }

    std::unique_ptr<engine::testing::TestEngine> _engine;

private:
    std::optional<std::string> _previousDriver;
};

TEST_F(GameFrameTest, TheMainMenuIsDrawn) {
    // Past the first level the game opens on its main menu (the first goes straight to the tutorial).
    game::GameData* data = game::GameData::Instance();
    // Set before the boot scene loads, because the start-up decides by the level where the game
    // opens.
    data->levelNumber->set_value(2);
    engine::SceneManager::LoadScene(BootScenePath());
    ASSERT_TRUE(_engine->StepUntil([&] { return game::UIView::IsVisible("Main") && !data->isLoadingLevel->value(); }, 900));
    _engine->StepFrames(30);  // the menu's animations settle

    // A frame of one flat colour would count as 1, so more than 8 means that varied content was
    // drawn.
    EXPECT_GT(Colours(), 8u);
}

TEST_F(GameFrameTest, CaptainsAreDrawnInTheirTeamColours) {
    // The lambda is the scene's content and runs when the scene is loaded, not here.
    engine::SceneManager::RegisterScene("Battle/Flat Frame", [](engine::Scene) {
        engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        BuildFlatBattle(FlatBattleSettings{});
        auto* eye = engine::GameObject::Create("Camera");
        eye->set_tag("MainCamera");
        eye->transform()->set_position({0, 40, 0});
        // A quarter turn about x points the camera straight down from its height of 40; the sun
        // gets the same turn, so the surfaces the camera sees are the lit ones.
        eye->transform()->set_rotation(engine::Quaternion::Euler(90, 0, 0));
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        // With a black background, empty pixels have a peak of 0 and are passed over by the
        // brightness test further down.
        camera->backgroundColor = engine::Color::black();
        auto* sun = engine::GameObject::Create("Sun");
        sun->transform()->set_rotation(engine::Quaternion::Euler(90, 0, 0));
        sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    });
    engine::SceneManager::LoadScene("Battle/Flat Frame");
    // Both captains must be alive before going on, since the loops below use the returned pointers
    // without a check.
    ASSERT_TRUE(_engine->StepUntil([] { return game::CaptainController::LiveCaptain(0) && game::CaptainController::LiveCaptain(1); }, 600));
    // A hit blinks the captain and fades back: it must come back to its team colour, not to a glow.
    for (int team = 0; team < 2; ++team) {
        game::CaptainController* captain = game::CaptainController::LiveCaptain(team);
        captain->OnAttacked(1, nullptr, captain->transform()->position());
    }
    _engine->StepFrames(60);

    std::vector<engine::Color32> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(engine::Display::ReadPixels(pixels, width, height));
    // Colours reads the display a second time, but no frame is stepped in between, so it judges
    // the same picture as pixels.
    EXPECT_GT(Colours(), 4u);
    for (int team = 0; team < 2; ++team) {
        game::CaptainController* captain = game::CaptainController::LiveCaptain(team);
        const engine::Color colour = captain->Color();
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(captain->transform()->position());
        // Some lit pixel near the captain carries its team colour (white would mean untinted).
        bool found = false;
        // Searches a 7 by 7 patch around the projected position and stops at the first match,
        // which allows for small offsets and for dark or differently coloured details on the
        // model.
        for (int dy = -3; dy <= 3 && !found; ++dy)
            for (int dx = -3; dx <= 3 && !found; ++dx) {
                const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const engine::Color32 p = pixels[static_cast<size_t>(y * width + x)];
                const float peak = static_cast<float>(std::max({p.r, p.g, p.b}));
                // Dim pixels are skipped: their ratios are too coarse to tell a hue, and a peak of
                // 0 would divide by zero below.
                if (peak < 32) continue;
                const auto near = [&](uint8_t c, float want) {
                    return std::abs(static_cast<float>(c) / peak - want) < 0.15f;
                };
                const float top = std::max({colour.r, colour.g, colour.b});
                // Pixel and team colour are each divided by their own largest channel, so hue is
                // compared and brightness drops out. A pixel of (100, 20, 20) becomes (1, 0.2,
                // 0.2) and matches a team colour of (0.5, 0.1, 0.1); white becomes (1, 1, 1) and
                // misses by 0.8 in green and blue.
                found = near(p.r, colour.r / top) && near(p.g, colour.g / top) && near(p.b, colour.b / top);
            }
        EXPECT_TRUE(found) << "team " << team << " at " << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace content::testing
