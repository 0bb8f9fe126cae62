#pragma once

#include "characters/inputs/BaseInputsData.h"
#include "core/BaseGameData.h"
#include "core/LevelState.h"
#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {
class Animator;
class Collider;
class Collision;
class MeshRenderer;
class Renderer;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class BaseCameraManager;
class BaseCharacterState;

// Base of every character: its body parts, health, speed, input record and a named-state
// machine whose states are child objects in layers. The game's CharacterController extends it.
class BaseCharacterController : public TavikBehavior {
public:
    enum class RendererType : int { SkinnedMesh = 0, PlainMesh = 1 };
    static constexpr const char* DefaultStateLayerName = "Default";

    BaseCharacterController() = default;
    BaseCharacterController(const BaseCharacterController& other) = default;
    ~BaseCharacterController() override = default;

    int ExecutionOrder() const override { return -2; }

    engine::Event<BaseCharacterState*> OnStateChanged;
    // Raised by the game's character logic only.
    engine::Event<float> OnHealthChanged;
    // End of the controller's frame step; every state's inactive step is subscribed to it.
    engine::Event<> OnUpdate;
    engine::Event<> OnDeath;
    engine::Event<const engine::Collision&> OnCollisionEntered;
    engine::Event<const engine::Collision&> OnCollisionStayed;
    engine::Event<const engine::Collision&> OnCollisionExited;
    engine::Event<engine::Collider*> OnTriggerEntered;
    engine::Event<engine::Collider*> OnTriggerStayed;
    engine::Event<engine::Collider*> OnTriggerExited;

    // The body's velocity with Y zeroed, refreshed every frame.
    engine::Vector3 velocity;
    float health = 100;
    float speed = 5;
    engine::Ref<engine::Collider> collider;
    RendererType rendererType = RendererType::SkinnedMesh;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // Created with the controller and never replaced.
    BaseInputsData Inputs;
    bool isDead = false;
    // Names of the states switched on through SetStateStatus.
    std::set<std::string> activeStates;
    // Filled by whoever builds the character, ordered by layer name.
    std::vector<engine::Ref<BaseCharacterState>> states;

    engine::Rigidbody* rigidbody() const;
    // The ragdoll hands the character a new body when it stands up again.
    void set_rigidbody(engine::Rigidbody* body);
    engine::Animator* animator() const;
    // The model: the animator's transform.
    engine::Transform* characters() const { return _characters.Get(); }
    BaseCameraManager* cameraManager() const;
    LevelState levelState() const { return _levelState; }

    engine::Renderer* Renderer() const;
    // Installs the renderer and the animator above it; none clears both renderer fields only.
    virtual void set_Renderer(engine::Renderer* renderer);
    bool isPlayer() const;

    void Reset() override;
    void OnCreate() override;
    virtual void OnLevelStart();
    virtual void OnLevelComplete();
    virtual void OnLevelEnd();
    void OnFrame() override;
    void OnPhysicsStep() override {}
    // Once per life: "Dead", OnDeath, and a failed level for the player.
    virtual void Death();
    virtual void LevelFinished(bool endLevel);
    virtual void OnWin() {}
    virtual void OnLose() {}
    void OnDestroyed() override;

    virtual void SetupStates();
    virtual void SetState(const std::string& stateName, const std::string& layerName = DefaultStateLayerName,
                          bool overrideBlocking = false);
    virtual void DisableState(const std::string& stateName, const std::string& layerName = DefaultStateLayerName);
    virtual BaseCharacterState* AddState(const std::string& stateName,
                                         const std::string& layerName = DefaultStateLayerName);
    // The one place where a state is switched and the bookkeeping kept.
    virtual void SetStateStatus(BaseCharacterState* state, bool isActive);
    virtual BaseCharacterState* GetFallbackState(BaseCharacterState* state);
    virtual BaseCharacterState* GetActiveState(const std::string& layerName = DefaultStateLayerName);
    // The layer is not looked at.
    virtual bool HasState(const std::string& stateName, const std::string& layerName);
    virtual bool HasState(const std::string& stateName);
    // Called by a state whose object is destroyed, so a state that was on leaves the active lists.
    virtual void OnStateDestroyed(BaseCharacterState* state);

    void OnContactEnter(const engine::Collision& collision) override;
    void OnContactStay(const engine::Collision& collision) override;
    void OnContactExit(const engine::Collision& collision) override;
    void OnOverlapEnter(engine::Collider* other) override;
    void OnOverlapStay(engine::Collider* other) override;
    void OnOverlapExit(engine::Collider* other) override;

    // Authoring tools only: does nothing while the game runs.
    virtual void RefreshStates();

    // Cached lookup of one component of type T in the character's hierarchy. Searches warn
    // "There are <count> <type>" (the first is used) or "There are no <type>"; hits never warn.
    template <class T>
    bool TryGetCharacterComponent(T*& component, bool includeInactive = true);
    template <class T>
    T* GetCharacterComponent(bool includeInactive = true) {
        T* component = nullptr;
        TryGetCharacterComponent(component, includeInactive);
        return component;
    }

protected:
    void LogComponentSearch(int count, const std::string& typeName);

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _characters;
    engine::Ref<BaseCameraManager> _camera;
    LevelState _levelState = LevelState::Startup;
    // Copies carry their entries, remapped to the copy's own components.
    std::map<std::type_index, engine::Ref<engine::Component>> _components;
    std::map<std::string, engine::Ref<BaseCharacterState>> _statesDictionary;
    // Layer name -> the state last switched on in it while it stays on.
    std::map<std::string, engine::Ref<BaseCharacterState>> _activeStatesDictionary;
    bool _showStates = true;

private:
    BaseCharacterState* FirstStateNamed(const std::string& stateName) const;
};

template <class T>
bool BaseCharacterController::TryGetCharacterComponent(T*& component, bool includeInactive) {
    const std::type_index key(typeid(T));
    if (auto it = _components.find(key); it != _components.end()) {
        if (auto* cached = dynamic_cast<T*>(it->second.Get()); cached && !cached->IsDestroyRequested()) {
            component = cached;
            return true;
        }
        _components.erase(it);
    }
    std::vector<T*> found =
        gameObject() ? gameObject()->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
    if (found.size() != 1) LogComponentSearch(static_cast<int>(found.size()), engine::TypeName(typeid(T)));
    if (found.empty()) {
        component = nullptr;
        return false;
    }
    _components[key] = engine::Ref<engine::Component>(found.front());
    component = found.front();
    return true;
}

}  // namespace game
