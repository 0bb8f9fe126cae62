#include "debug/WorldTextCleaner.h"

#include "engine/core/Lifetime.h"
#include "engine/ui/WorldText.h"

namespace game {

void WorldTextCleaner::OnLateFrame() {
    const auto texts = engine::FindObjectsOfType<engine::WorldText>(true);
    // Plain destruction on purpose: world texts are not pooled.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) engine::Destroy((*it)->gameObject());
}

}  // namespace game
