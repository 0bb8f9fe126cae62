#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// The boot screen's canvas: title and loading bar, with the `Splash` component on it.
engine::GameObject* BuildBootScreen();

// The master canvas with every screen of the game as a view: "Main" (play button, level strip,
// trophy counter, colour picker entry), "Game" (the in-game overlay), "EndComplete", "EndFail",
// "Loading" and "ColorPicker"; its buttons drive the game flow.
engine::GameObject* BuildScreens();

}  // namespace content
