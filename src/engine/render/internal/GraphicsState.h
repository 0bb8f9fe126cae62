#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DrawRecord.h"

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
}  // namespace engine

namespace engine::internal {

// A Graphics::DrawMesh call as a backend draws it: the record, and the mesh and material it
// names (empty once destroyed: the draw is then skipped).
struct MeshSubmission {
    DrawRecord record;
    Ref<const Mesh> mesh;
    Ref<const Material> material;
    bool forOneCamera = false;
    Ref<Camera> camera;
};

// What the headless backend holds between calls: the pass made current by Material::SetPass,
// the screen's record and this frame's submissions.
class GraphicsState {
public:
    static GraphicsState& Get();

    void SetPass(const Material& material, int pass);
    bool hasPass() const { return _hasPass; }
    // A record of the mesh drawn with the current pass.
    DrawRecord MakeRecord(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) const;
    static DrawRecord MakeRecord(const Mesh& mesh, const Matrix4x4& matrix, int subMesh, const Material* material,
                                 int pass, const MaterialPropertyBlock* block);

    std::vector<DrawRecord> screenDraws;
    int screenClears = 0;
    std::vector<MeshSubmission> submitted;  // Graphics::DrawMesh since the last render
    // What the last render stage took from `submitted`: drawn by a backend with that frame.
    std::vector<MeshSubmission> drawnSubmissions;
    std::vector<DrawRecord> lastFrame;
    int64_t lastFrameNumber = -1;
    bool recordFrames = true;

    void Reset();

private:
    bool _hasPass = false;
    DrawRecord _pass;
};

}  // namespace engine::internal
