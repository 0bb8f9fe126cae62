#pragma once

#include <string>
#include <typeinfo>

namespace glimmet {

// The type's name without namespaces or template arguments, e.g. "Score" for game::Score<int>.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace glimmet
