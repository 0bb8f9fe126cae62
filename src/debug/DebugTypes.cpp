#include "debug/DebugTypes.h"

namespace game {
namespace {
bool registered = false;
}

std::vector<DebugType>& DebugTypes::Types() {
    static std::vector<DebugType> types;
    return types;
}

const std::vector<DebugType>& DebugTypes::All() {
    if (!registered) {
        registered = true;
        RegisterGameTypes();
    }
    return Types();
}

const DebugType* DebugTypes::Find(std::type_index type) {
    for (const DebugType& entry : All())
        if (entry.type == type) return &entry;
    return nullptr;
}

void DebugTypes::ResetForTests(bool registerGameTypes) {
    Types().clear();
    registered = !registerGameTypes;
}

}  // namespace game
