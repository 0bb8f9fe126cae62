/*
 * Checks that clipboard text stays in process memory while SDL video is off and goes through SDL's
 * clipboard while it runs. The text outlives a single test, so the fixture resets it on both
 * sides.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace engine {
namespace {

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { Clipboard::ResetForTests(); }
    void TearDown() override { Clipboard::ResetForTests(); }
};

TEST_F(ClipboardTest, InMemoryWithoutAWindow) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "a window is open";
    EXPECT_EQ(Clipboard::Get(), "");
    Clipboard::Set("{\"_data\":[],\"_tweakTavikVar\":[]}");
    EXPECT_EQ(Clipboard::Get(), "{\"_data\":[],\"_tweakTavikVar\":[]}");
    Clipboard::Set("caf\u00E9");
    EXPECT_EQ(Clipboard::Get(), "caf\u00E9");
}

TEST_F(ClipboardTest, ThroughSdlWhileItsVideoRuns) {
    // The final 0 keeps a driver the environment has already chosen; otherwise the dummy driver
    // lets video start without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    Clipboard::Set("through SDL");
    char* raw = SDL_GetClipboardText();
    std::string sdlText = raw ? raw : "";
    // SDL hands over memory that the caller must free, so the text is copied out first.
    SDL_free(raw);
    EXPECT_EQ(sdlText, "through SDL");
    SDL_SetClipboardText("set by SDL");
    EXPECT_EQ(Clipboard::Get(), "set by SDL");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Back in memory: the last text this process set.
    EXPECT_EQ(Clipboard::Get(), "through SDL");
}

}  // namespace
}  // namespace engine
