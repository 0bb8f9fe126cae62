#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <string>

namespace game {

class UIView;

// Shows a view and runs one game-flow operation when pressed or clicked (or when Click() is
// called, for instance from another control's event list).
class UIButton : public TavikBehavior, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    enum class Activation { Click = 0, Down = 1, Manual = 2 };
    enum class Action { None = 0, Play = 1, Next = 2, Retry = 3, Skip = 4, Back = 5, Close = 6, Home = 7 };

    UIButton() = default;
    UIButton(const UIButton& other) : TavikBehavior(other), activation(other.activation), view(other.view), action(other.action) {}

    Activation activation = Activation::Click;
    // Empty, blank or "None" shows nothing.
    std::string view;
    Action action = Action::None;

    // The view first, then the action; the action needs the scene's game manager.
    void Click();

    void OnCreate() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    engine::Ref<UIView> _uiView;
};

}  // namespace game
