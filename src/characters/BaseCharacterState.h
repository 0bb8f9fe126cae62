#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace game {

class BaseAbility;
class CharacterController;

// One named state of a character: its object is active exactly while the state is on, so the
// abilities on and beneath it run only then. The state's name is its object's name.
class BaseCharacterState : public engine::Behaviour {
public:
    BaseCharacterState() = default;
    BaseCharacterState(const BaseCharacterState& other) = default;
    ~BaseCharacterState() override = default;

    engine::Event<> OnStateEntered;
    engine::Event<> OnStateExited;
    // Once per frame while the state is neither active nor muted.
    engine::Event<> OnStateUpdateDisabled;

    std::string layerName = "Default";
    bool isActiveByDefault = false;
    bool isMuted = false;
    // Switched on and off together with this one, bypassing the controller's rules.
    std::vector<std::string> neededStates;
    bool overrideFallbackState = false;
    std::string fallbackState;
    bool blockAllStates = false;
    bool blockLayerStates = false;
    std::vector<std::string> blockedStates;
    // Filled at Init: the abilities on the state's object and beneath it.
    std::vector<engine::Ref<BaseAbility>> abilities;
    bool isActive = false;
    bool isDestroyed = false;

    // The name of the state's object; empty without one.
    std::string stateName() const;
    CharacterController* characterController() const;

    // Once, and only while the game runs; every other state operation calls it first.
    virtual void Init();
    virtual void Reset();
    virtual void OnValidate();
    void OnCreate() override;
    void OnDestroyed() override;
    virtual void RefreshCharacterStates();
    virtual void SetActive(bool active);
    virtual void SetNeededStates(bool active);
    virtual void OnStateEnter();
    virtual void OnStateExit();
    virtual void UpdateDisabled();
    // For designer-wired events: set or disable this state through the controller.
    virtual void Enable();
    virtual void Disable();
    void SetActiveByDefault();
    std::vector<std::string> GetCharacterStates() const;
    engine::Color GetMutedColor() const;
    bool IsValidName() const;

protected:
    engine::Ref<CharacterController> _characterController;
    bool _hasInit = false;
    std::vector<engine::Ref<BaseCharacterState>> _neededStates;

private:
    engine::Event<>::Token _updateToken = 0;
};

}  // namespace game
