#include "debug/WorldTextCleaner.h"

#include "debug/Varrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/WorldText.h"

#include <algorithm>

namespace game {

void WorldTextCleaner::OnLateFrame() {
    // The debug-drawing toolkit recycles its own texts from a pool: those are not the scene's.
    std::vector<const engine::WorldText*> pooled;
    for (const Varrow* toolkit : engine::FindObjectsOfType<Varrow>(true))
        for (const engine::Ref<engine::WorldText>& text : toolkit->worldTexts()) pooled.push_back(text.Get());
    const auto texts = engine::FindObjectsOfType<engine::WorldText>(true);
    // Plain destruction on purpose: world texts are not pooled.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (std::find(pooled.begin(), pooled.end(), *it) == pooled.end()) engine::Destroy((*it)->gameObject());
}

}  // namespace game
