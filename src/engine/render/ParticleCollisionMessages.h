#pragma once

#include <functional>
#include <type_traits>

namespace engine {

class Component;
class GameObject;

// Receivers of the "OnParticleCollision" notice: a component type registers the operation that
// takes the other object (the colliding plane's object, or the particle system's object for the
// plane's side).
class ParticleCollisionMessages {
public:
    template <class T>
    static void Register(void (T::*method)(GameObject* other)) {
        Add([method](Component& c, GameObject* other) {
            if (auto* typed = dynamic_cast<T*>(&c)) {
                (typed->*method)(other);
                return true;
            }
            return false;
        });
    }
    // Calls every registered receiver among the object's components.
    static void Send(GameObject& target, GameObject* other);
    static void ResetForTests();

private:
    static void Add(std::function<bool(Component&, GameObject*)> call);
};

}  // namespace engine
