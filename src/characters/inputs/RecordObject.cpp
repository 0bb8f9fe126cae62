/*
 * Fills one sample by copying the character's inputs, placement and velocity at the moment of the
 * call.
 */
#include "characters/inputs/RecordObject.h"

#include "battle/units/CharacterController.h"
#include "core/GameData.h"
#include "core/TavikFloat.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/NumberFormat.h"

namespace game {

RecordObject::RecordData::RecordData(const BaseCharacterController& character) {
    GameData* global = gameData();
    // Without game data or a duration the sample is stamped 0.
    time = global && global->levelDuration ? global->levelDuration->value() : 0.0f;
    touchDown = character.Inputs.touchDown();
    direction = character.Inputs.direction();
    // A missing transform or body leaves the field defaults, such as the identity rotation.
    if (engine::Transform* t = character.transform()) {
        position = t->position();
        rotation = t->rotation();
    }
    if (engine::Rigidbody* body = character.rigidbody()) velocity = body->velocity();
}

std::string RecordObject::RecordData::_groupTitle() const {
    // The pattern keeps at most two decimals: 12.5 stays 12.5.
    return engine::FormatNumber(time, "#.##");
}

GameData* RecordObject::RecordData::gameData() {
    return GameData::Instance();
}

}  // namespace game
