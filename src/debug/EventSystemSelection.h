#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class EventSystem;
class GameObject;
class Selectable;
}  // namespace engine

namespace game {

// Publishes every change of the user-interface selection. The references are shared by all
// watchers: the first to run in a frame raises the notice, the others then see no change.
class EventSystemSelection : public TavikBehavior {
public:
    static inline engine::Event<engine::GameObject*> OnSelectionChange;
    static inline engine::Ref<engine::GameObject> SelectedObject;
    static inline engine::Ref<engine::GameObject> LastSelectedObject;

    engine::Ref<engine::GameObject> selectedObject;
    engine::Ref<engine::GameObject> lastSelectedObject;

    void OnFrame() override;

    static void ResetForTests();
};

// Moves the selection with the Tab key: to the nearest control to the right, else to the
// leftmost of the next row down, else to the top control. Keyboard navigation for developers:
// it runs in debug builds only.
class EventSystemTAB : public TavikBehavior {
public:
    void OnFrame() override;

    bool SelectOnRight();
    bool SelectOnDown();
    void SelectTop();

private:
    void Select(engine::Selectable* control);

    engine::Ref<engine::EventSystem> _eventSystem;
    engine::Ref<engine::GameObject> _currentSelected;
    engine::Ref<engine::Selectable> _currentSelectable;
    std::vector<engine::Ref<engine::Selectable>> _selectables;
};

}  // namespace game
