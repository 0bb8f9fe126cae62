#pragma once

namespace game {
class BaseGameData;
class UITheme;
}  // namespace game

namespace content {

// The interface's shaders and materials, the gradient materials of the game data and the
// theme, activated in that game data.
game::UITheme* CreateTheme(game::BaseGameData& data);

}  // namespace content
