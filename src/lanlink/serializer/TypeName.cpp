/*
 * Demangles a runtime type name and trims it to the bare class name, or trims the raw name if
 * demangling fails.
 */
#include "lanlink/serializer/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace glimmet {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments, then the namespaces and enclosing classes.
    if (const auto open = name.find('<'); open != std::string::npos) name.erase(open);
    // Runs after the template cut, because arguments may contain "::" too: game::Score<game::Item>
    // would otherwise end as "Item>".
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace glimmet
