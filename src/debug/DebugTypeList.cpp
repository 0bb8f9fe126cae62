#include "debug/DebugTypes.h"

#include "battle/ai/BotInputs.h"

#include "engine/core/GameObject.h"

namespace game {

// Every class with members for the debug tools, in the order the tools scan them. A class joins
// here once it lists its members in DebugFields().
void DebugTypes::RegisterGameTypes() {
    Add<BotInputs>("BotInputs");
}

}  // namespace game
