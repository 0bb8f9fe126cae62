#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class BaseRaycaster;
class EventSystem;
class Canvas;
class RectTransform;
class Behaviour;
}  // namespace engine

namespace engine::detail {

// The toolkit's frame hooks and registries. Registers its stage callbacks lazily (the first
// canvas, raycaster, event system or layout controller) and forgets everything at shutdown.
//
// Frame stages used:
// - Input (after the queued input became this frame's state, before OnFirstFrame and
//   OnFrame): canvases and dirty layouts are brought up to date, then the current event system
//   processes the pointer and keys, then the mouse-on-collider messages are sent. Handlers
//   therefore run before this frame's OnFrame.
// - Render (first): canvases are scaled to the screen and dirty layouts are rebuilt, so what
//   is drawn reflects this frame's changes.
class UISystem {
public:
    static void EnsureRegistered();

    static void AddCanvas(Canvas* canvas);
    static void RemoveCanvas(Canvas* canvas);
    static std::vector<Canvas*> Canvases();
    // Rank of a root canvas in hierarchy order: later ones draw over earlier ones.
    static int RootCanvasRenderOrder(const Canvas* root);

    // The current event system: the last enabled one still enabled.
    static void AddEventSystem(EventSystem* system);
    static void RemoveEventSystem(EventSystem* system);
    static EventSystem* CurrentEventSystem();
    static void SetCurrentEventSystem(EventSystem* system);

    // Whether the mouse takes part as a pointer: once it moved or pressed a button.
    static bool MousePresent(Vector2 position, bool anyButton);

    static void AddRaycaster(BaseRaycaster* raycaster);
    static void RemoveRaycaster(BaseRaycaster* raycaster);
    static std::vector<BaseRaycaster*> Raycasters();

    // Layout groups and size fitters, watched each frame for changes of their children.
    static void AddLayoutController(Behaviour* controller);
    static void RemoveLayoutController(Behaviour* controller);
    static void MarkLayoutRoot(RectTransform* root);
    static bool IsRebuildingLayout();

    // Screen-space canvases follow the screen, watched layouts are checked, dirty ones rebuilt.
    static void UpdateCanvasesAndLayouts();
    static void RebuildLayoutNow(RectTransform* root);

private:
    static void Reset();
};

}  // namespace engine::detail
