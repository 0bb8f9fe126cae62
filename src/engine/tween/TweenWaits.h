#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {

// Routine waits on a tween: `co_await WaitForCompletion(tween);`. Both hold only the handle.
// Resumes once the tween has completed or been killed (a killed tween never completes).
WaitAwaiter WaitForCompletion(Tween tween);
// Resumes once the tween has been killed (auto-kill at completion included).
WaitAwaiter WaitForKill(Tween tween);

}  // namespace engine
