/*
 * Follows the game data's camera reference. Creation binds to the level-loaded event and then
 * tries the current camera at once; both paths end in Invoke, where _camera filters repeats.
 */
#include "core/MainCameraListener.h"

#include "core/Game.h"
#include "core/TavikEvent.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game {

void MainCameraListener::OnCreate() {
    GameData* data = Game::Data();
    if (!data) {
        engine::Log::Warning("MainCameraListener: no game data, the main camera is not handed on", this);
        return;
    }
    if (data->onLevelLoaded) data->onLevelLoaded->BindListener(TavikAction(this, &MainCameraListener::OnLevelLoaded));
    if (engine::Camera* camera = data->mainCamera.Get()) Invoke(camera);
}

void MainCameraListener::OnLevelLoaded() {
    GameData* data = Game::Data();
    if (!data) return;
    if (engine::Camera* camera = data->mainCamera.Get()) Invoke(camera);
}

void MainCameraListener::Invoke(engine::Camera* camera) {
    if (_camera == camera) return;
    // Recorded before the lists run, so a nested call with the same camera returns at once.
    _camera = camera;
    cameraEvent.Invoke(camera);
    Invoke();
}

}  // namespace game
