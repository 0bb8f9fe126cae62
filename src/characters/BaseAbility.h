#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Collider;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

class BaseCameraManager;
class BaseCharacterState;
class BaseInputsData;
class CharacterController;

// Base of character abilities. An ability under a state's object runs only while that state is
// active, and is told when the state is entered and left; it acts only while CanExecute holds.
class BaseAbility : public TavikBehavior {
public:
    BaseAbility() = default;
    BaseAbility(const BaseAbility& other) = default;
    ~BaseAbility() override = default;

    // Shortcuts to the character's parts; none without a controller.
    engine::Renderer* Renderer() const;
    engine::Rigidbody* rigidbody() const;
    engine::Animator* animator() const;
    engine::Transform* character() const;
    engine::Collider* collider() const;
    BaseInputsData* Inputs() const;
    // The game data's camera manager.
    BaseCameraManager* camera() const;
    // The body's velocity, all three components; zero without a body.
    engine::Vector3 velocity() const;
    // The character's transform, never the ability's own object's (hides Component::transform).
    engine::Transform* transform() const;
    CharacterController* characterController() const;
    BaseCharacterState* characterState() const;

    void Reset() override;
    void OnValidate() override;
    void OnCreate() override;
    // Works once: finds the controller and the state above (inactive objects included).
    virtual void Init();
    virtual bool CanExecute();
    virtual void OnStateEnter();
    virtual void OnStateExit();
    virtual void SetActive(bool active);

protected:
    bool IsGamePlaying() const;

    engine::Ref<CharacterController> _characterController;
    engine::Ref<BaseCharacterState> _characterState;
    bool _init = false;
};

}  // namespace game
