#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text resources built into the application, looked up by name ("config").
// Content registers them at start-up; a second registration under a name replaces the first.
class TextResources {
public:
    static void Register(std::string_view name, std::string_view text);
    static std::optional<std::string> Load(std::string_view name);
    static void Unregister(std::string_view name);
    // For tests: forgets every resource.
    static void Clear();
};

}  // namespace engine
