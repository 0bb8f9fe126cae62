/*
 * Reads values back from the block with find instead of operator[], so asking for a missing name
 * returns zero or null and never adds an entry that would then count as an override.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    auto it = _values.vectors.find(name);
    return it == _values.vectors.end() ? Vector4() : it->second;
}

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    auto it = _values.floats.find(name);
    return it == _values.floats.end() ? 0.0f : it->second;
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(const std::string& name) const {
    auto it = _values.textures.find(name);
    return it == _values.textures.end() ? nullptr : it->second;
}

}  // namespace engine
