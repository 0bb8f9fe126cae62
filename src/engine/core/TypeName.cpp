/*
 * Turns a type_info into readable text, falling back to the raw name when demangling fails, then
 * optionally drops the namespaces.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeName(const std::type_info& type) {
    std::string name = QualifiedTypeName(type);
    // Template arguments may hold "::" too: cut at the last one before any '<'.
    size_t end = name.find('<');
    // For "engine::Ref<game::Unit>" the '<' is at 11 and the "::" found is at 6, giving
    // "Ref<game::Unit>".
    size_t colon = name.rfind("::", end == std::string::npos ? std::string::npos : end);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
