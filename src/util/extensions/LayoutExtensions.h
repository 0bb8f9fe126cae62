#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

// Layout rebuilds of the extension library.
namespace game::TavikExtensions {

// Starts ForceRebuildLayoutsRoutine on the global routine host.
void ForceRebuildLayouts(engine::RectTransform* root);
// At the end of this frame, lays out every active layout group under `root` (root first); at the
// end of the next, refreshes the active scroll lists from `root` up through its ancestors, then
// from `root` down through its descendants. Ends early once `root` is gone.
engine::Routine ForceRebuildLayoutsRoutine(engine::Ref<engine::RectTransform> root);

}  // namespace game::TavikExtensions
