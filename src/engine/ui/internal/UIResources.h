#pragma once

#include <memory>

namespace engine {
class Font;
class Material;
}  // namespace engine

namespace engine::detail {

// Shared defaults of the toolkit, made on first use and released at shutdown.
class UIResources {
public:
    static const std::shared_ptr<Material>& DefaultMaterial();
    static std::shared_ptr<Font> DefaultFont();
    static void Release();
};

}  // namespace engine::detail
