#pragma once

#include "engine/anim/AnimationEvent.h"

#include <functional>
#include <string>
#include <type_traits>

namespace engine {

class Component;

// The operations animation events may call, per component type. An event calls, on each
// component of the animated object, the operation registered under its function name taking a
// string (the event's string parameter), else one taking a float, else a parameterless operation
// registered with engine::Messages.
class AnimationEventReceivers {
public:
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(const std::string&)) {
        static_assert(std::is_base_of_v<Component, T>);
        Add(functionName, [method](Component& c, const AnimationEvent& e) {
            if (auto* typed = dynamic_cast<T*>(&c)) {
                (typed->*method)(e.stringParameter);
                return true;
            }
            return false;
        });
    }
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(float)) {
        static_assert(std::is_base_of_v<Component, T>);
        Add(functionName, [method](Component& c, const AnimationEvent& e) {
            if (auto* typed = dynamic_cast<T*>(&c)) {
                (typed->*method)(e.floatParameter);
                return true;
            }
            return false;
        });
    }
    // True when the component received the event.
    static bool Dispatch(Component& component, const AnimationEvent& animationEvent);

private:
    static void Add(const std::string& functionName, std::function<bool(Component&, const AnimationEvent&)> call);
};

}  // namespace engine
