#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class GameData;
class UIView;
}  // namespace game

namespace content {

// The names and flags of the made-up opponents and bots, as the game data's
// `usernamesAndFlags`.
void RegisterMetaContent(game::GameData& data);

namespace ui {

// The league ladder of the victory screen `endView`: the league header, the ladder of
// generated opponents and the trophies flowing into it; `next` (the screen's continue button)
// appears once the player's row has moved.
void BuildLeagueLadder(engine::Transform* endView, engine::GameObject* next);
// "Matchmaking": finds the match's players one by one, then leads to "Drag".
game::UIView* BuildMatchmakingView(engine::Transform* canvas);
// "Drag": the level waits behind it; the first touch starts the match.
game::UIView* BuildDragView(engine::Transform* canvas);
// The team colour picker on the "ColorPicker" view; the choice itself lives on an object of
// the master canvas that is always active, so a stored colour applies from start-up.
void BuildColorPicker(engine::Transform* pickerView, engine::Transform* canvas);

}  // namespace ui
}  // namespace content
