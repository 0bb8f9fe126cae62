#include "debug/EventSystemSelection.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

engine::Vector3 WorldPosition(const engine::Selectable* control) { return control->transform()->position(); }

}  // namespace

// ---------------------------------------------------------------- EventSystemSelection

void EventSystemSelection::OnFrame() {
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) return;
    engine::GameObject* current = system->currentSelectedGameObject();
    if (current == SelectedObject.Get()) return;
    LastSelectedObject = SelectedObject;
    lastSelectedObject = LastSelectedObject;
    SelectedObject = engine::Ref<engine::GameObject>(current);
    selectedObject = SelectedObject;
    OnSelectionChange.Invoke(SelectedObject.Get());
}

void EventSystemSelection::ResetForTests() {
    OnSelectionChange.Clear();
    SelectedObject.Reset();
    LastSelectedObject.Reset();
}

// ---------------------------------------------------------------- EventSystemTAB

void EventSystemTAB::OnFrame() {
    if (!engine::Application::isDebugBuild() || !engine::Input::GetKeyDown(engine::KeyCode::Tab)) return;
    engine::EventSystem* system = engine::EventSystem::current();
    _eventSystem = engine::Ref<engine::EventSystem>(system);
    engine::GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    _currentSelected = engine::Ref<engine::GameObject>(selected);
    if (!selected) return;
    engine::Selectable* current = selected->GetComponent<engine::Selectable>();
    _currentSelectable = engine::Ref<engine::Selectable>(current);
    if (!current) return;
    engine::Canvas* canvas = selected->GetComponentInParent<engine::Canvas>(true);
    if (!canvas) return;

    const engine::Vector3 from = selected->transform()->position();
    std::vector<engine::Selectable*> candidates = canvas->gameObject()->GetComponentsInChildren<engine::Selectable>(false);
    std::stable_sort(candidates.begin(), candidates.end(), [&](const engine::Selectable* a, const engine::Selectable* b) {
        return (WorldPosition(a) - from).magnitude() < (WorldPosition(b) - from).magnitude();
    });
    _selectables.assign(candidates.begin(), candidates.end());
    if (_selectables.empty()) return;
    if (!SelectOnRight() && !SelectOnDown()) SelectTop();
}

void EventSystemTAB::Select(engine::Selectable* control) {
    engine::EventSystem* system = _eventSystem.Get();
    if (!system || !control) return;
    engine::BaseEventData data(system);
    system->SetSelectedGameObject(control->gameObject(), data);
}

bool EventSystemTAB::SelectOnRight() {
    for (size_t i = _selectables.size(); i-- > 0;) {
        const engine::Selectable* control = _selectables[i].Get();
        if (!control || control->navigation.mode == engine::Navigation::Mode::None)
            _selectables.erase(_selectables.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const engine::GameObject* selected = _currentSelected.Get();
    if (!selected) return false;
    const engine::Vector3 from = selected->transform()->position();
    for (const engine::Ref<engine::Selectable>& ref : _selectables) {
        engine::Selectable* control = ref.Get();
        if (!control || control == _currentSelectable.Get()) continue;
        const engine::Vector3 offset = WorldPosition(control) - from;
        const float length = offset.magnitude();
        const engine::Vector3 direction = length > 0.00001f ? offset / length : engine::Vector3::zero();
        if (engine::Vector3::Dot(direction, engine::Vector3::right()) > 0.9f) {
            Select(control);
            return true;
        }
    }
    return false;
}

bool EventSystemTAB::SelectOnDown() {
    const engine::Selectable* current = _currentSelectable.Get();
    if (!current) return false;
    const float y = WorldPosition(current).y;
    std::vector<engine::Selectable*> below;
    for (const engine::Ref<engine::Selectable>& ref : _selectables)
        if (engine::Selectable* control = ref.Get(); control && WorldPosition(control).y < y) below.push_back(control);
    if (below.empty()) return false;
    // The row of the nearest control below, the nearest itself counted again.
    std::vector<engine::Selectable*> row{below.front()};
    const float rowY = WorldPosition(below.front()).y;
    for (const engine::Ref<engine::Selectable>& ref : _selectables)
        if (engine::Selectable* control = ref.Get(); control && WorldPosition(control).y == rowY) row.push_back(control);
    std::stable_sort(row.begin(), row.end(), [](const engine::Selectable* a, const engine::Selectable* b) {
        return WorldPosition(a).x < WorldPosition(b).x;
    });
    Select(row.front());
    return true;
}

void EventSystemTAB::SelectTop() {
    engine::Selectable* top = nullptr;
    for (const engine::Ref<engine::Selectable>& ref : _selectables) {
        engine::Selectable* control = ref.Get();
        if (control && (!top || WorldPosition(control).y > WorldPosition(top).y)) top = control;
    }
    if (top) Select(top);
}

}  // namespace game
