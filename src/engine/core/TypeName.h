#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable C++ type names for messages: "game::GameManager" qualified, "GameManager" plain.
std::string QualifiedTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

}  // namespace engine
