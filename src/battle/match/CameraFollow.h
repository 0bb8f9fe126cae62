#pragma once

#include "characters/camera/BaseCameraFollowPosition.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class CaptainController;

// Leads the follow camera ahead of the running captain (further with a small pack, behind it
// with a full one) and frames the captain and its target while it stands and fights.
class CameraFollow : public BaseCameraFollowPosition {
public:
    CameraFollow() = default;
    CameraFollow(const CameraFollow& other) = default;

    // Share of the way taken per 1/60 s.
    float lerp = 0.03f;
    float fightLerp = 0.03f;
    // Look-ahead with an empty pack (x) and with a full pack (y).
    engine::Vector2 offsetRange{3, -2};
    float offsetFactor = 1;

    void OnFrame() override;

private:
    engine::Ref<CaptainController> _captain;
};

}  // namespace game
