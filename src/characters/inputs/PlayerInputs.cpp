/*
 * Writes touch-down alone and leaves the direction untouched, so a derived OnFrame can call it
 * first and add its own.
 */
#include "characters/inputs/PlayerInputs.h"

#include "characters/inputs/BaseInputsData.h"
#include "core/GameData.h"
#include "core/TavikBool.h"

namespace game {

void PlayerInputs::OnFrame() {
    GameData* data = gameData();
    BaseInputsData* record = _inputs();
    if (!data || !record) return;
    record->set_touchDown(TavikBool::ValueOf(data->touchDown));
}

}  // namespace game
