#pragma once

#include "carving/slicing/SliceCutter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace engine

namespace game::SliceCutting {

// Shows a live cross-section of its object's mesh against the plane of planeTransform (its
// forward direction through its position) on a child "wireframe" drawn with the object's own
// materials.
class SliceCutterDemo : public engine::Behaviour {
public:
    SliceCutterDemo() = default;
    // Copies the settings only; the copy cuts and shows its own object.
    SliceCutterDemo(const SliceCutterDemo& other);

    engine::Ref<engine::Transform> planeTransform;
    bool onlyClipLine = true;

    // The line mesh shown by "wireframe", in the object's local space; the same object every frame.
    const std::shared_ptr<engine::Mesh>& lineMesh() const { return _lineMesh; }
    const SliceCutter& sliceCutter() const { return _sliceCutter; }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    SliceCutter _sliceCutter;
    std::shared_ptr<engine::Mesh> _lineMesh;
};

}  // namespace game::SliceCutting
