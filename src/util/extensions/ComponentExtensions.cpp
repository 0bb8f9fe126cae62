/*
 * Keeps a table from run-time type to copy function and uses it to copy settings between two
 * components of the same kind.
 */
#include "util/extensions/ComponentExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <unordered_map>

namespace game::TavikExtensions {
namespace detail {
namespace {
std::unordered_map<std::type_index, SettingsCopy>& Copies() {
    // Built on first use, so registrations made during static initialisation work whatever order
    // the source files are initialised in.
    static std::unordered_map<std::type_index, SettingsCopy> copies;
    return copies;
}
}  // namespace

void RegisterSettingsCopy(std::type_index type, SettingsCopy copy) { Copies()[type] = copy; }

SettingsCopy FindSettingsCopy(std::type_index type) {
    auto it = Copies().find(type);
    return it == Copies().end() ? nullptr : it->second;
}
}  // namespace detail

engine::Component* CopyComponentSettings(engine::Component* comp, const engine::Component* other) {
    // The kinds must match exactly, a derived class included, because the registered function
    // casts both sides with static_cast and checks nothing.
    if (!comp || !other || typeid(*comp) != typeid(*other)) return nullptr;
    detail::SettingsCopy copy = detail::FindSettingsCopy(typeid(*comp));
    if (!copy) {
        engine::Log::Warning("The settings of " + engine::TypeName(typeid(*comp)) + " cannot be copied", comp);
        return nullptr;
    }
    copy(*comp, *other);
    return comp;
}

}  // namespace game::TavikExtensions
