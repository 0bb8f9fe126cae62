#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"

#include <vector>

namespace game {

// One authored piece of runner track: its ground objects and the other elements on it.
class BaseLevelChunk : public TavikBehavior {
public:
    BaseLevelChunk() = default;
    BaseLevelChunk(const BaseLevelChunk& other) = default;
    ~BaseLevelChunk() override = default;

    bool drawGizmos = true;
    // Stored with the scene by the authoring tools; Init recomputes it.
    engine::Bounds bounds;
    std::vector<engine::Ref<engine::GameObject>> grounds;

    virtual void Init();
    // Splits the chunk's own object and its active descendants by the game data's ground layers.
    virtual void GetGrounds();
    // The grounds' box, stretched in height to cover the elements.
    virtual void GetBounds();

    const std::vector<engine::Ref<engine::GameObject>>& elements() const { return _elements; }
    const engine::Bounds& elementsBounds() const { return _elementsBounds; }

protected:
    std::vector<engine::Ref<engine::GameObject>> _elements;
    engine::Bounds _elementsBounds;
};

}  // namespace game
