#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

// Copies the ColorsManager's current colours onto the per-object materials of the renderer on
// its own object, matching materials by name, whenever the manager announces a recolouring.
class BaseColorsListener : public TavikBehavior {
public:
    BaseColorsListener() = default;
    BaseColorsListener(const BaseColorsListener& other);
    ~BaseColorsListener() override = default;

    void OnCreate() override;
    virtual void UpdateColor();
    void OnDestroyed() override;

protected:
    engine::Ref<engine::Renderer> _renderer;

private:
    engine::Event<>::Token _colorChangedToken = 0;
};

}  // namespace game
