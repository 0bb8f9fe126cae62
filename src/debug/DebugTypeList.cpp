#include "debug/DebugTypes.h"

namespace game {

// Every class with members for the debug tools, in the order the tools scan them. A class joins
// here once it lists its members in DebugFields().
void DebugTypes::RegisterGameTypes() {}

}  // namespace game
