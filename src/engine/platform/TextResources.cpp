/*
 * A process-wide map from name to text behind a single mutex. Each operation holds the lock for
 * its whole access, so calls from several threads take turns.
 */
#include "engine/platform/TextResources.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    // std::less<> lets find take a string_view without building a std::string for the lookup.
    std::map<std::string, std::string, std::less<>> texts;
};

Registry& Resources() {
    static Registry registry;
    return registry;
}

}  // namespace

void TextResources::Register(std::string_view name, std::string_view text) {
    Registry& registry = Resources();
    std::lock_guard lock(registry.mutex);
    registry.texts.insert_or_assign(std::string(name), std::string(text));
}

// Returns a copy made under the lock, so a later Register or Clear cannot change the text a caller
// holds. An unknown name gives nullopt, which differs from a resource registered with empty text.
std::optional<std::string> TextResources::Load(std::string_view name) {
    Registry& registry = Resources();
    std::lock_guard lock(registry.mutex);
    auto found = registry.texts.find(name);
    if (found == registry.texts.end()) return std::nullopt;
    return found->second;
}

void TextResources::Unregister(std::string_view name) {
    Registry& registry = Resources();
    std::lock_guard lock(registry.mutex);
    if (auto found = registry.texts.find(name); found != registry.texts.end()) registry.texts.erase(found);
}

void TextResources::Clear() {
    Registry& registry = Resources();
    std::lock_guard lock(registry.mutex);
    registry.texts.clear();
}

}  // namespace engine
