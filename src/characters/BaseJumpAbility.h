#pragma once

#include "characters/BaseAbility.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class BaseGravityAbility;

// Throws a grounded character upward to reach `jumpHeight`, counting its extra gravity.
class BaseJumpAbility : public BaseAbility {
public:
    BaseJumpAbility() = default;
    BaseJumpAbility(const BaseJumpAbility& other) = default;

    engine::Event<> OnJump;
    float jumpHeight = 2;
    bool resetVelocity = true;
    // Jump at each rising edge of the record's touchDown.
    bool jumpOnTouchDown = false;

    void OnCreate() override;
    void OnDestroyed() override;
    virtual void Jump();

protected:
    engine::Ref<BaseGravityAbility> _gravityAbility;

private:
    engine::Event<>::Token _touchToken = 0;
};

}  // namespace game
