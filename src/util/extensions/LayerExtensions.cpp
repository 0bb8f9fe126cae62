/*
 * Sets and tests object layers by number or by name. Names are turned into numbers first, and
 * setters then share one range check, so an unknown name arrives as -1 and changes nothing. Lists
 * of names are folded into a bit mask before they are compared.
 */
#include "util/extensions/LayerExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::TavikExtensions {
namespace {

// Names on layers 3 and 5 give 8 + 32 = 40. Unknown names add no bit and repeated ones change
// nothing. The mask is unsigned so that shifting into bit 31 is well defined.
int MaskOf(const std::vector<std::string_view>& names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = engine::LayerMask::NameToLayer(name);
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

// Does not check its arguments: the caller has to rule out a null object and a layer outside 0 to
// 31 before the recursion starts.
void SetLayerTree(engine::GameObject* object, int layer) {
    object->set_layer(layer);
    for (engine::Transform* child : object->transform()->children()) SetLayerTree(child->gameObject(), layer);
}

bool IsLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

void SetLayer(engine::GameObject* sceneObject, std::string_view layerName) {
    SetLayer(sceneObject, engine::LayerMask::NameToLayer(layerName));
}

void SetLayer(engine::GameObject* sceneObject, int layer) {
    if (sceneObject && IsLayer(layer)) sceneObject->set_layer(layer);
}

void SetLayerRecursively(engine::GameObject* sceneObject, int layer) {
    if (sceneObject && IsLayer(layer)) SetLayerTree(sceneObject, layer);
}

void SetLayerRecursively(engine::GameObject* sceneObject, std::string_view layerName) {
    SetLayerRecursively(sceneObject, engine::LayerMask::NameToLayer(layerName));
}

bool Contains(engine::LayerMask mask, std::string_view layerName) {
    // An unknown name is no layer: testing bit (-1 mod 32) would answer for layer 31.
    return mask.Contains(engine::LayerMask::NameToLayer(layerName));
}

// Equality, not overlap: mask 40 against the name of layer 3 alone compares 8 with 40 and is
// false. An empty list matches only the mask 0.
bool Contains(engine::LayerMask mask, const std::vector<std::string_view>& layersName) {
    return MaskOf(layersName) == mask.value;
}

bool IsInLayerMask(const engine::GameObject* obj, std::string_view layerName) {
    return obj && obj->layer() == engine::LayerMask::NameToLayer(layerName);
}

// Here one matching name is enough, unlike the exact comparison in Contains.
bool IsInLayerMask(const engine::GameObject* obj, const std::vector<std::string_view>& layersName) {
    return obj && engine::LayerMask(MaskOf(layersName)).Contains(obj->layer());
}

bool IsInLayerMask(const engine::GameObject* obj, engine::LayerMask mask) { return obj && mask.Contains(obj->layer()); }

}  // namespace game::TavikExtensions
