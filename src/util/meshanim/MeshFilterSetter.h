#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Animator;
class Mesh;
class MeshFilter;
}  // namespace engine

namespace game {

// Pins the object's mesh filter to one mesh after the skeletal animator has posed: while the
// current clip carries animation events the shared mesh is set (once), otherwise the filter's
// own mesh is assigned every frame.
class MeshFilterSetter : public engine::Behaviour {
public:
    MeshFilterSetter() = default;
    MeshFilterSetter(const MeshFilterSetter& other) : engine::Behaviour(other), mesh(other.mesh) {}

    std::shared_ptr<engine::Mesh> mesh;

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
