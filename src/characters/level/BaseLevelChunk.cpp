/*
 * Sorts a chunk's objects into grounds and elements by layer, then measures both groups. GetBounds
 * works on the lists GetGrounds fills, so Init keeps that order.
 */
#include "characters/level/BaseLevelChunk.h"

#include "core/GameData.h"
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include <algorithm>

namespace game {

namespace {

// Depth first, parents before their children. An inactive object is skipped together with
// everything below it.
void CollectActive(engine::GameObject* object, std::vector<engine::GameObject*>& out) {
    for (engine::Transform* child : object->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->activeInHierarchy()) continue;
        out.push_back(go);
        CollectActive(go, out);
    }
}

}  // namespace

void BaseLevelChunk::Init() {
    GetGrounds();
    GetBounds();
}

void BaseLevelChunk::GetGrounds() {
    grounds.clear();
    _elements.clear();
    engine::GameObject* self = gameObject();
    if (!self) return;
    // The chunk's own object is included without an active check.
    std::vector<engine::GameObject*> objects{self};
    CollectActive(self, objects);
    auto* data = gameData();
    const engine::LayerMask mask = data && data->groundLayerMask ? data->groundLayerMask->value() : engine::LayerMask();
    for (engine::GameObject* go : objects) {
        if (TavikExtensions::IsInLayerMask(go, mask))
            grounds.emplace_back(go);
        else
            _elements.emplace_back(go);
    }
}

void BaseLevelChunk::GetBounds() {
    _elementsBounds = TavikUtilities::GetChildrenBounds(_elements);
    bounds = TavikUtilities::GetChildrenBounds(grounds);
    engine::Vector3 lo = bounds.min();
    engine::Vector3 hi = bounds.max();
    // Only height is widened, so overhanging elements don't change the length used to join chunks.
    // Grounds from y 0 to 1 with elements from -1 to 4 give -1 to 4.
    lo.y = std::min(lo.y, _elementsBounds.min().y);
    hi.y = std::max(hi.y, _elementsBounds.max().y);
    bounds.SetMinMax(lo, hi);
}

}  // namespace game
