#pragma once

#include "carving/CarvableArea.h"
#include "carving/CarvableAreaRenderer.h"
#include "CarvingTestUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace game::carving_test {

// A headless engine with an empty area registry and the built-in shaders.
class CarvingWorld : public ::testing::Test {
protected:
    CarvingWorld() {
        CarvableArea::ResetForTests();
        engine::Shader::ResetForTests();
    }
    ~CarvingWorld() override {
        CarvableArea::ResetForTests();
        engine::Shader::ResetForTests();
    }

    // A slab centred on center with the given size as its scale; it starts at the next frame.
    static CarvableArea* MakeSlab(engine::Vector3 center, engine::Vector3 size, float blockSize = 1.0f) {
        engine::GameObject* slab = engine::GameObject::Create("Slab");
        slab->transform()->set_position(center);
        slab->transform()->set_localScale(size);
        auto* area = slab->AddComponent<CarvableArea>();
        area->blockSize = blockSize;
        return area;
    }

    // The 5 x 5 slab of unit blocks whose front face spans [0, 5]² at z = 0.
    static CarvableArea* MakeUnitSlab() { return MakeSlab({2.5f, 2.5f, 0.5f}, {5, 5, 1}); }

    static const std::vector<engine::DrawRecord>& MaskDraws(const CarvableArea& area) {
        return area.carvableRenderer()->GetRenderTexture()->draws();
    }

    static std::uint64_t ColliderStamp(const CarvableArea& area) { return area.meshCollider()->shape().meshStamp; }

    // Unit cube centred on its object, two triangles per face.
    static std::shared_ptr<engine::Mesh> CubeMesh() {
        auto mesh = std::make_shared<engine::Mesh>("Cube");
        mesh->SetVertices({{-0.5f, -0.5f, -0.5f},
                           {0.5f, -0.5f, -0.5f},
                           {0.5f, 0.5f, -0.5f},
                           {-0.5f, 0.5f, -0.5f},
                           {-0.5f, -0.5f, 0.5f},
                           {0.5f, -0.5f, 0.5f},
                           {0.5f, 0.5f, 0.5f},
                           {-0.5f, 0.5f, 0.5f}});
        mesh->SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                            1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
        return mesh;
    }

    engine::testing::TestEngine engine;
};

}  // namespace game::carving_test
