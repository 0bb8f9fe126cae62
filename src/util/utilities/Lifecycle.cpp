#include "util/TavikUtilities.h"

#include "core/BaseGameData.h"
#include "core/TavikEvent.h"

#include "engine/core/Application.h"

namespace game::TavikUtilities {

void RuntimeInit() {
    // The quitting notice outlives engine restarts (tests): keep one subscription.
    static engine::Event<>::Token token = 0;
    if (token != 0) engine::Application::quitting().Unsubscribe(token);
    token = engine::Application::quitting().Subscribe(&OnQuit);
    SetIsQuitting(false);
}

void SetIsQuitting(bool isQuitting) {
    if (auto* gameData = FindUnloadedObjectOfType<BaseGameData>()) gameData->IsQuitting = isQuitting;
}

void OnQuit() {
    // The asset held in memory, not BaseGameData::Instance: quitting must not store an instance.
    if (auto* gameData = FindUnloadedObjectOfType<BaseGameData>()) {
        gameData->IsQuitting = true;
        if (TavikEvent* onGameQuit = gameData->onGameQuit.Get()) onGameQuit->Dispatch();
    }
    OnApplicationQuit().Invoke();
}

}  // namespace game::TavikUtilities
