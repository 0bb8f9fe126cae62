#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// A shortcut button that opens and closes the view "Debug". It exists in debug builds only,
// and there only once the panel was opened this way before ("FastDebugButton" stored).
class DebugButton : public TavikBehavior {
public:
    static constexpr const char* kShownKey = "FastDebugButton";

    void OnCreate() override;
    virtual void Action();

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace game
