/*
 * Feeds made-up SDL events and cursor settings through a real display and checks what the engine
 * reports back. Input goes from the SDL queue through stepped frames to the Input and Application
 * getters, while cursor requests go the other way and are read back from SDL. Both directions need
 * a frame between the change and the check.
 */
#include "GLTestFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Cursor.h"
#include "engine/core/Input.h"

#include <SDL2/SDL.h>

namespace gl_test {
namespace {

void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        // A motion event carries the buttons held during it, so this one is a drag with the left
        // button down.
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

TEST_F(GLTest, TheMouseActsAsTouchZeroInScreenPixelsFromTheBottom) {
    // Events are read at the end of a frame and shown from the next one.
    auto deliver = [this] {
        Frame();
        Frame();
    };
    Push(SDL_MOUSEBUTTONDOWN, 20, 30);
    deliver();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // SDL counts y from the top and the engine from the bottom: 30 in a 200-pixel window becomes
    // 170.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, kSize - 30));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Push(SDL_MOUSEMOTION, 60, 30);
    deliver();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(60, kSize - 30));

    Push(SDL_MOUSEBUTTONUP, 60, 30);
    deliver();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch is reported for one frame and is gone in the next.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(GLTest, ScreenFollowsTheDrawableAndQuitClosesTheGame) {
    EXPECT_EQ(Screen::width(), kSize);
    EXPECT_EQ(Screen::height(), kSize);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_TRUE(Application::isQuitRequested());
}

// The offscreen driver has no window focus or relative mode, so only visibility is observable.
TEST_F(GLTest, TheCursorFollowsWhatTheGameAsksFor) {
    // The destructor puts both settings back however the body ends, so a hidden or locked cursor
    // is not left for later tests.
    struct Restore {
        ~Restore() {
            Cursor::set_visible(true);
            Cursor::set_lockState(CursorLockMode::None);
        }
    } restore;
    Frame();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    Cursor::set_visible(false);
    Frame();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    Cursor::set_visible(true);
    Cursor::set_lockState(CursorLockMode::Confined);
    Frame();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // Visibility was last set to true and stays so. The lock alone hides the cursor, and releasing
    // it shows the cursor again.
    Cursor::set_lockState(CursorLockMode::Locked);
    Frame();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "a locked cursor is hidden";
    Cursor::set_lockState(CursorLockMode::None);
    Frame();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

}  // namespace
}  // namespace gl_test
