#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"

#include <vector>

namespace engine {
class GameObject;
}

// World boxes of scene objects. A missing object gives the empty bounds (zero centre and size).
namespace game::TavikUtilities {

// The object's own non-trigger collider box, else the box of the first renderer on the object or
// its active descendants, else the empty bounds.
engine::Bounds GetBounds(const engine::GameObject* sceneObject);
// The union of the own non-trigger collider box and the boxes of every renderer on the object and
// its active descendants, particle renderers excepted; the empty bounds without any.
engine::Bounds GetChildrenBounds(const engine::GameObject* sceneObject);
// The union of the objects' boxes; a missing or box-less object adds a zero box at the origin.
engine::Bounds GetChildrenBounds(const std::vector<engine::GameObject*>& sceneObjects);
engine::Bounds GetChildrenBounds(const std::vector<engine::Ref<engine::GameObject>>& sceneObjects);

}  // namespace game::TavikUtilities
