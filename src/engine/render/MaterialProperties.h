#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

// Named values set on a material, a property block or the global shader state. Colours and
// vectors share one slot, as do floats and ints.
struct MaterialProperties {
    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, Matrix4x4> matrices;

    bool empty() const { return floats.empty() && vectors.empty() && textures.empty() && matrices.empty(); }
    bool Has(const std::string& name) const {
        return floats.count(name) || vectors.count(name) || textures.count(name) || matrices.count(name);
    }
    void Clear() {
        floats.clear();
        vectors.clear();
        textures.clear();
        matrices.clear();
    }
};

}  // namespace engine
