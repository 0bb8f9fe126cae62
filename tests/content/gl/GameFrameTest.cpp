#include "../ContentTestWorld.h"

#include "core/GameData.h"
#include "ui/views/UIView.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/gl/Display.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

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
        if (const char* previous = std::getenv("SDL_VIDEODRIVER")) _previousDriver = previous;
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
    data->levelNumber->set_value(2);
    engine::SceneManager::LoadScene(BootScenePath());
    ASSERT_TRUE(_engine->StepUntil([&] { return game::UIView::IsVisible("Main") && !data->isLoadingLevel->value(); }, 900));
    _engine->StepFrames(30);  // the menu's animations settle

    EXPECT_GT(Colours(), 8u);
}

}  // namespace
}  // namespace content::testing
