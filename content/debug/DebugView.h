#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {
class UIView;
}  // namespace game

namespace content {

// The developer's debug panel as the view "Debug" on the master canvas: a tweak page (preset
// chooser, font size, one widget per tweakable variable in collapsible categories), a watch
// page and a cheats page (frame-rate monitor and log console switches; level, currency,
// colour and reset cheats), with the monitor, the console and the shortcut button beside it.
game::UIView* BuildDebugView(engine::Transform* canvas);

}  // namespace content
