#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class ScreenshakeData;

// Shakes the camera rig's shake transform under the id "Screenshake".
class ScreenshakeManager {
public:
    static constexpr const char* TweenId = "Screenshake";

    static void Execute(ScreenshakeData* data);
    // Back to rest unless a shake still runs.
    static void ResetScreenshake(bool timeScaleIndependent);

    static void ResetForTests();

private:
    // The shake transform, taken again from the current camera manager once it is gone.
    static engine::Transform* Target();

    static inline engine::Vector3 _initialPosition;
    static inline engine::Ref<engine::Transform> _target;
    static inline bool _hasInitialized = false;
};

}  // namespace game
