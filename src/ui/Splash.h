#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

// The boot screen: waits for the remote configuration, loads the main scene additively while a
// bar shows the progress, makes it active, follows the level loader's first loads, then
// dispatches the game-start event and unloads its own scene.
class Splash : public TavikBehavior {
public:
    Splash() = default;
    Splash(const Splash& other) = default;

    engine::Ref<engine::Image> progressBar;
    // Its rect width is the bar's full width.
    engine::Ref<engine::Image> progressBackground;

    void OnFirstFrame() override;

    // Moves the bar to the shown progress over `duration` real seconds (0: at once).
    virtual void UpdateBar(float duration);
    // Whether the level lists give the level loader anything to load.
    virtual bool WillLoadLevel() const;

    float loadingProgress() const { return _loadingProgress; }

protected:
    float _minimumWidth = 50;
    float _loadingProgress = 0;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _mainSceneLoadingFactor = 0.5f;

private:
    engine::Routine LoadingRoutine();
};

}  // namespace game
