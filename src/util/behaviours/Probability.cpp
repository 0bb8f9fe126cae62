/*
 * Logs one weighted pick from the two authored lists; when several objects don't match the
 * fraction count, the logged text is empty.
 */
#include "util/behaviours/Probability.h"

#include "util/TavikUtilities.h"

#include "engine/core/Log.h"

namespace game {

const ProbabilityAttribute& Probability::ProbabilitiesAttribute() {
    // The first argument must keep spelling the member `objects`, since it is matched by name.
    static const ProbabilityAttribute attribute("objects", "Fall");
    return attribute;
}

void Probability::OnFirstFrame() {
    engine::Log::Info(TavikUtilities::GetProbabilityObject(objects, probabilities), this);
}

}  // namespace game
