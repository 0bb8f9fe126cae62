#pragma once

#include "characters/AxisBoolean.h"
#include "characters/BaseAbility.h"

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

#include <string>

namespace game {

class BaseCharacterController;

// Feeds the character's animator every frame with "Velocity" and "Grounded", and sets "Dead" when
// the character dies. The parameters present are measured once, on the animator at creation.
class BaseAnimationsAbility : public BaseAbility {
public:
    BaseAnimationsAbility() = default;
    // The copy subscribes itself when it is created.
    BaseAnimationsAbility(const BaseAnimationsAbility& other);
    ~BaseAnimationsAbility() override = default;

    // The smallest value written to "Velocity".
    float minVelocity = 0.49f;
    // Components left out of the speed (by default the vertical one).
    AxisBoolean velocityIgnoreAxis{false, true, false};

    void OnCreate() override;
    // Enabled, and a controller with an animator and a body; neither game state nor death matters.
    bool CanExecute() override;
    void OnDestroyed() override;
    virtual void CheckAnimatorParameters();
    void OnFrame() override;
    virtual void SetAnimations();
    virtual void OnDeath();

    engine::Vector3 GetVelocity() const;
    // For designer-wired events and animation events.
    void SetBoolActive(const std::string& boolName);
    void SetBoolInactive(const std::string& boolName);

    bool hasVelocityParameter() const { return _hasVelocityParameter; }
    bool hasGroundedParameter() const { return _hasGroundedParameter; }
    bool hasDeadParameter() const { return _hasDeadParameter; }

protected:
    bool _hasVelocityParameter = false;
    bool _hasGroundedParameter = false;
    bool _hasDeadParameter = false;

private:
    void SetBool(const std::string& boolName, bool value);

    engine::Ref<BaseCharacterController> _deathSource;
    engine::Event<>::Token _deathToken = 0;
};

}  // namespace game
