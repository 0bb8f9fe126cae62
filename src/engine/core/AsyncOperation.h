#pragma once

#include <functional>

namespace engine {

// Progress of work that completes over frames (scene loads and unloads, navigation updates).
// Shared by the requester and the engine; routines can await it.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    // While false, a scene load stops at progress 0.9 and does not activate.
    bool allowSceneActivation = true;
    // Set when the operation ended without doing its work (for example an unknown scene path).
    bool failed = false;

    // Called on the main thread when the operation is done.
    std::function<void(AsyncOperation&)> completed;

    void Complete(bool success = true) {
        progress = 1;
        isDone = true;
        failed = !success;
        if (completed) completed(*this);
    }
};

}  // namespace engine
