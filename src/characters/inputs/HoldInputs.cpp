/*
 * After the base step has copied touch-down, writes either the fixed vector or zero, so lifting
 * the finger also clears the direction.
 */
#include "characters/inputs/HoldInputs.h"

#include "characters/inputs/BaseInputsData.h"
#include "core/GameData.h"
#include "core/TavikBool.h"

namespace game {

void HoldInputs::OnFrame() {
    PlayerInputs::OnFrame();
    GameData* data = gameData();
    BaseInputsData* record = _inputs();
    if (!data || !record) return;
    record->set_direction(TavikBool::ValueOf(data->touchDown) ? input : engine::Vector3::zero());
}

}  // namespace game
