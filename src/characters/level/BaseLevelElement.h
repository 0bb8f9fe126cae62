#pragma once

#include "characters/level/BaseLevelChunk.h"
#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

namespace game {

// Marks an element of a chunk; filled by authored content, no behaviour of its own.
class BaseLevelElement : public TavikBehavior {
public:
    BaseLevelElement() = default;
    BaseLevelElement(const BaseLevelElement& other) = default;
    ~BaseLevelElement() override = default;

    engine::Ref<BaseLevelChunk> levelChunk;
};

}  // namespace game
