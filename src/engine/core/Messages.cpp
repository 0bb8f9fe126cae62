#include "engine/core/Messages.h"

#include <map>
#include <vector>

namespace engine {
namespace {
std::map<std::string, std::vector<std::function<bool(Component&)>>>& Table() {
    static std::map<std::string, std::vector<std::function<bool(Component&)>>> table;
    return table;
}
}  // namespace

void Messages::Add(const std::string& operation, std::function<bool(Component&)> call) {
    Table()[operation].push_back(std::move(call));
}

bool Messages::Invoke(Component& component, const std::string& operation) {
    auto it = Table().find(operation);
    if (it == Table().end()) return false;
    // Newest registration first, so a derived type's override registered after its base wins.
    for (auto call = it->second.rbegin(); call != it->second.rend(); ++call)
        if ((*call)(component)) return true;
    return false;
}

}  // namespace engine
