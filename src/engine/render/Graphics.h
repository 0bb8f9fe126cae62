#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawRecord.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;

// Draw submission. Headless: draws are recorded, never rasterised; with a display open they are
// drawn as well.
class Graphics {
public:
    // Draws at once into the active render texture (or the screen) with the pass made current
    // by Material::SetPass. Logged and skipped when no pass was set.
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh = -1);
    static void DrawMeshNow(const Mesh& mesh, Vector3 position, Quaternion rotation, int subMesh = -1);
    // Submits a mesh to be drawn with this frame by every camera whose culling mask holds `layer`
    // (only `camera`, when given). The mesh and material are read when the frame is drawn; one
    // destroyed by then is skipped.
    static void DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material* material, int layer,
                         Camera* camera = nullptr, int subMesh = 0, const MaterialPropertyBlock* properties = nullptr);

    // Immediate draws made while the screen was the target.
    static const std::vector<DrawRecord>& screenDraws();
    // What the last render submitted: visible renderers, then DrawMesh calls, in order.
    static const std::vector<DrawRecord>& lastFrameDraws();
    static int64_t lastFrameNumber();
    // The record above is kept by default; a run that never reads it switches it off and saves
    // a visibility test and a record per renderer each frame. Back on at engine shutdown.
    static void SetFrameRecording(bool record);
};

}  // namespace engine
