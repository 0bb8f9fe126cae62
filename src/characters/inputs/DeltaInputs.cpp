/*
 * The base step writes touch-down first, then the scaled finger delta becomes the record's
 * direction; without game data or a record, both stay as they were.
 */
#include "characters/inputs/DeltaInputs.h"

#include "characters/inputs/AxisMapping.h"
#include "characters/inputs/BaseInputsData.h"
#include "core/GameData.h"
#include "core/TavikVector2.h"

namespace game {

void DeltaInputs::OnFrame() {
    PlayerInputs::OnFrame();
    GameData* data = gameData();
    BaseInputsData* record = _inputs();
    if (!data || !record) return;
    const engine::Vector2 s = TavikVector2::ValueOf(data->touchDeltaPosition) * inputFactor;
    record->set_direction(MapScreenToWorld(s, xAxis, yAxis));
}

}  // namespace game
