/*
 * After the base step has stored touch-down, passes the joystick vector through xAxis and yAxis
 * into the record, with no scaling applied here.
 */
#include "characters/inputs/JoystickInputs.h"

#include "characters/inputs/AxisMapping.h"
#include "characters/inputs/BaseInputsData.h"
#include "core/GameData.h"
#include "core/TavikVector2.h"

namespace game {

void JoystickInputs::OnFrame() {
    PlayerInputs::OnFrame();
    GameData* data = gameData();
    BaseInputsData* record = _inputs();
    if (!data || !record) return;
    record->set_direction(MapScreenToWorld(TavikVector2::ValueOf(data->touchJoystickDirection), xAxis, yAxis));
}

}  // namespace game
