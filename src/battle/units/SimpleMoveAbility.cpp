#include "battle/units/SimpleMoveAbility.h"

namespace game {

// The base step needs a controller and a body to act on; nothing else gates the battle's units.
bool SimpleMoveAbility::CanExecute() { return enabled() && characterController() && rigidbody(); }

}  // namespace game
