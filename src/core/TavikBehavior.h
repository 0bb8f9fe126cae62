#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SerializedBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>

namespace engine {
class Transform;
struct Quaternion;
struct Vector3;
}  // namespace engine

namespace game {

class GameData;
class GameManager;

// The members of the framework's component bases, over the engine base they extend: the way to
// the game data (its own reference, else the global one), timed callbacks on the global routine
// host, and pool-aware creation and removal. Waits run on the global host, so a callback may run
// after this component is gone: callbacks must check their own object.
template <class Base>
class TavikBehaviorOn : public Base {
public:
    TavikBehaviorOn() = default;
    TavikBehaviorOn(const TavikBehaviorOn& other) = default;
    ~TavikBehaviorOn() override = default;

    // Optional; when set it is used instead of the global instance. (Inside subclasses the type
    // is spelled game::GameData, since this member hides it.)
    engine::Ref<game::GameData> GameData;

    game::GameData* gameData() const;
    // The per-match record, or none without game data. Dependent on G so that this header
    // needs GameData only where the accessor is used.
    template <class G = game::GameData>
    typename G::GameInstance* gameInstance() const {
        G* data = gameData();
        return data ? data->gameInstance.get() : nullptr;
    }
    GameManager* gameManager() const;

    virtual void Reset();
    virtual void OnValidate() {}
    virtual void GetReset() {}

    virtual void WaitFrames(int frames, std::function<void()> callback);
    virtual void WaitDelay(float delay, std::function<void()> callback, bool unscaledTime = false);

    // Creation with the original's own placement: a pooled scene-object template is taken from
    // the pool at its local position and rotation; anything else is copied.
    virtual engine::Object* Instantiate(engine::Object* original);
    virtual engine::Object* Instantiate(engine::Object* original, engine::Transform* parent);
    // Creation at a placement. Every placed form, typed or not, ends in the four-argument form,
    // so overriding that one changes them all.
    virtual engine::Object* Instantiate(engine::Object* original, const engine::Vector3& position,
                                        const engine::Quaternion& rotation);
    virtual engine::Object* Instantiate(engine::Object* original, const engine::Vector3& position,
                                        const engine::Quaternion& rotation, engine::Transform* parent);

    template <class T>
        requires(std::is_base_of_v<engine::Object, T> && !std::is_same_v<T, engine::Object>)
    T* Instantiate(T* original) {
        return dynamic_cast<T*>(Instantiate(static_cast<engine::Object*>(original)));
    }
    template <class T>
        requires(std::is_base_of_v<engine::Object, T> && !std::is_same_v<T, engine::Object>)
    T* Instantiate(T* original, engine::Transform* parent) {
        return dynamic_cast<T*>(Instantiate(static_cast<engine::Object*>(original), parent));
    }
    template <class T>
        requires(std::is_base_of_v<engine::Object, T> && !std::is_same_v<T, engine::Object>)
    T* Instantiate(T* original, const engine::Vector3& position, const engine::Quaternion& rotation) {
        return dynamic_cast<T*>(Instantiate(static_cast<engine::Object*>(original), position, rotation, nullptr));
    }
    template <class T>
        requires(std::is_base_of_v<engine::Object, T> && !std::is_same_v<T, engine::Object>)
    T* Instantiate(T* original, const engine::Vector3& position, const engine::Quaternion& rotation,
                   engine::Transform* parent) {
        return dynamic_cast<T*>(Instantiate(static_cast<engine::Object*>(original), position, rotation, parent));
    }

    // A pooled instance goes back to its pool; anything else is destroyed.
    virtual void Destroy(engine::Object* obj);
    // The same after `delay` seconds of game time. A pooled instance is returned only while it is
    // still in the use it was in when asked, never after it was handed out again.
    virtual void Destroy(engine::Object* obj, float delay);

    // The original's local placement when it is a scene object, else zero and the all-zero rotation.
    static engine::Vector3 GetOriginalPosition(const engine::Object* original);
    static engine::Quaternion GetOriginalRotation(const engine::Object* original);

private:
    // The platform's plain copy of a scene object or component (under `parent` when given).
    static engine::Object* CopyObject(engine::Object* original, engine::Transform* parent);
    static engine::Object* CopyObject(engine::Object* original, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* parent);
};

extern template class TavikBehaviorOn<engine::Behaviour>;
extern template class TavikBehaviorOn<engine::SerializedBehaviour>;

// Base of nearly every scene component.
class TavikBehavior : public TavikBehaviorOn<engine::Behaviour> {
public:
    TavikBehavior() = default;
    TavikBehavior(const TavikBehavior& other) = default;
};

// The same on the serializing component base, for components whose authored values include maps
// or two-dimensional arrays.
class SerializedTavikBehavior : public TavikBehaviorOn<engine::SerializedBehaviour> {
public:
    SerializedTavikBehavior() = default;
    SerializedTavikBehavior(const SerializedTavikBehavior& other) = default;
};

}  // namespace game
