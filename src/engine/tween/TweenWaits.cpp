/*
 * Both waits test a captured copy of the handle, and a dead handle satisfies either condition.
 */
#include "engine/tween/TweenWaits.h"

namespace engine {

WaitAwaiter WaitForCompletion(Tween tween) {
    return UntilCondition([tween] { return !tween.IsActive() || tween.IsComplete(); });
}

WaitAwaiter WaitForKill(Tween tween) {
    return UntilCondition([tween] { return !tween.IsActive(); });
}

}  // namespace engine
