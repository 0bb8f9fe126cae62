/*
 * Works out how far the character has come through a level and publishes the highest value
 * reached. OnCreate picks the nearest ending trigger and the world axis along which it lies
 * farthest, then records the start on that axis. Each frame SetProgression measures along the
 * level spline if there is one, otherwise between the start and the trigger.
 */
#include "characters/BaseProgressionAbility.h"

#include "battle/units/CharacterController.h"
#include "characters/level/BaseEndingTrigger.h"
#include "core/GameData.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"
#include "util/splines/Spline.h"

#include "engine/core/Log.h"

#include <cmath>

namespace game {

float BaseProgressionAbility::AxisCoordinate(engine::Vector3 position) const {
    switch (_axisType) {
        case AxisType::Y:
            return position.y;
        case AxisType::Z:
            return position.z;
        case AxisType::X:
            break;
    }
    return position.x;
}

void BaseProgressionAbility::OnCreate() {
    Init();
    auto* controller = characterController();
    if (auto* data = gameData(); data && data->onLevelStart)
        data->onLevelStart->BindListener(TavikAction(this, &BaseProgressionAbility::OnLevelStart));
    // SetProgression only raises the variable, so a value left from an earlier run would hide new
    // progress.
    if (auto* variable = progression.Get())
        variable->set_value(0);
    else if (controller && controller->isPlayer())
        engine::Log::Info("No TavikFloat progression set for " + TavikUtilities::ToStringInvariant(gameObject()), this);
    if (!controller) return;

    const engine::Vector3 position = controller->transform()->position();
    float nearest = 0;
    for (BaseEndingTrigger* trigger : TavikUtilities::FindLoadedObjectsOfType<BaseEndingTrigger>(true)) {
        const float distance = engine::Vector3::Distance(trigger->transform()->position(), position);
        if (!_endingTrigger || distance < nearest) {
            _endingTrigger = trigger;
            nearest = distance;
        }
    }
    if (auto* trigger = _endingTrigger.Get()) {
        const engine::Vector3 d = trigger->transform()->position() - position;
        const float dx = std::fabs(d.x), dy = std::fabs(d.y), dz = std::fabs(d.z);
        // The largest distance wins: (2, 0, 50) selects Z. On a tie for the largest, none of the
        // tests holds and the axis stays as it was.
        if (dy < dx && dx > dz)
            _axisType = AxisType::X;
        else if (dy > dx && dy > dz)
            _axisType = AxisType::Y;
        else if (dx < dz && dy < dz)
            _axisType = AxisType::Z;
    }
    // Measured on the axis chosen, so progress toward a finish along X or Y starts from 0 too.
    _initialPosition = AxisCoordinate(position);
}

// Measures the start again, as the character may have moved since OnCreate.
void BaseProgressionAbility::OnLevelStart() {
    if (auto* controller = characterController())
        _initialPosition = AxisCoordinate(controller->transform()->position());
}

void BaseProgressionAbility::OnFrame() {
    SetProgression();
}

void BaseProgressionAbility::SetProgression() {
    TavikFloat* variable = progression.Get();
    if (!CanExecute() || !variable) return;
    auto* controller = characterController();
    const engine::Vector3 position = controller->transform()->position();
    auto* instance = gameInstance();
    if (Spline* spline = instance ? instance->levelSpline.Get() : nullptr) {
        // Covers 2% of the remaining gap per call, which smooths jumps in the spline value: from 0
        // toward 0.5 the first call gives 0.01.
        levelProgression += (spline->GetSplineProgression(position) - levelProgression) * 0.02f;
    } else if (auto* trigger = _endingTrigger.Get()) {
        // With a start of 10 and a finish of 110, a coordinate of 60 gives 0.5.
        const float finish = AxisCoordinate(trigger->transform()->position());
        // A finish at the start coordinate has no length to measure.
        levelProgression = finish == _initialPosition
                               ? 0.0f
                               : TavikExtensions::Remap(AxisCoordinate(position), _initialPosition, finish, 0, 1);
    }
    // Turning back can lower levelProgression itself, while the variable keeps its peak.
    if (levelProgression > variable->value()) variable->set_value(levelProgression);
}

}  // namespace game
