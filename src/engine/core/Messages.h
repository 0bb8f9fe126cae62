#pragma once

#include <functional>
#include <string>
#include <type_traits>

namespace engine {

class Component;

// Named parameterless operations per component type, for sending a message by name to an
// object's components. Types register their operations once (content or start-up code).
class Messages {
public:
    template <class T>
    static void Register(const std::string& operation, void (T::*method)()) {
        static_assert(std::is_base_of_v<Component, T>);
        Add(operation, [method](Component& c) {
            if (auto* typed = dynamic_cast<T*>(&c)) {
                (typed->*method)();
                return true;
            }
            return false;
        });
    }
    // Calls the operation if the component's type registered it; no receiver is required.
    static bool Invoke(Component& component, const std::string& operation);

private:
    static void Add(const std::string& operation, std::function<bool(Component&)> call);
};

}  // namespace engine
