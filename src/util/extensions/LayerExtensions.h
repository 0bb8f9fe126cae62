#pragma once

#include "engine/core/LayerMask.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// Layers and layer masks of the extension library. A name that no layer bears is layer -1.
namespace game::TavikExtensions {

// An unknown name leaves the layer as it is.
void SetLayer(engine::GameObject* sceneObject, std::string_view layerName);
void SetLayer(engine::GameObject* sceneObject, int layer);
// The object and every descendant, inactive ones included; nothing for a missing object.
void SetLayerRecursively(engine::GameObject* sceneObject, int layer);
void SetLayerRecursively(engine::GameObject* sceneObject, std::string_view layerName);

// Whether the mask has the named layer's bit; false for an unknown name.
bool Contains(engine::LayerMask mask, std::string_view layerName);
// Whether the mask made of the named layers equals `mask` exactly.
bool Contains(engine::LayerMask mask, const std::vector<std::string_view>& layersName);

bool IsInLayerMask(const engine::GameObject* obj, std::string_view layerName);
bool IsInLayerMask(const engine::GameObject* obj, const std::vector<std::string_view>& layersName);
bool IsInLayerMask(const engine::GameObject* obj, engine::LayerMask mask);

}  // namespace game::TavikExtensions
