/*
 * Turns draw and clear calls into records kept in one shared GraphicsState, passing immediate ones
 * on to a render backend if one is active. DrawMeshNow needs a pass set beforehand, and its record
 * goes to the active render texture or, without one, to the screen list. DrawMesh needs no pass:
 * it takes its material directly and only queues a submission. Both kinds of record capture
 * material values by copy, at SetPass or at the DrawMesh call.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/GraphicsState.h"
#include "engine/render/internal/RenderBackend.h"
#include "engine/render/internal/RenderSystem.h"

namespace engine {

namespace internal {

GraphicsState& GraphicsState::Get() {
    static GraphicsState* state = new GraphicsState;  // never destroyed: holds texture references
    return *state;
}

// Builds a template record with an empty mesh as a placeholder. Material changes made after this
// call do not reach later DrawMeshNow records until the pass is set again.
void GraphicsState::SetPass(const Material& material, int pass) {
    _pass = MakeRecord(Mesh(), Matrix4x4(), -1, &material, pass, nullptr);
    _hasPass = true;
}

DrawRecord GraphicsState::MakeRecord(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) const {
    // Starts from the pass template, which supplies material, pass and properties, then overwrites
    // the parts that belong to the mesh.
    DrawRecord record = _pass;
    record.meshId = mesh.GetInstanceID();
    record.meshName = mesh.name;
    record.vertexCount = mesh.vertexCount();
    record.matrix = matrix;
    record.subMesh = subMesh;
    return record;
}

DrawRecord GraphicsState::MakeRecord(const Mesh& mesh, const Matrix4x4& matrix, int subMesh, const Material* material,
                                     int pass, const MaterialPropertyBlock* block) {
    DrawRecord record;
    record.meshId = mesh.GetInstanceID();
    record.meshName = mesh.name;
    record.vertexCount = mesh.vertexCount();
    record.matrix = matrix;
    record.subMesh = subMesh;
    record.pass = pass;
    // Without a material the id stays 0 and the names and properties stay empty.
    if (material) {
        record.materialId = material->GetInstanceID();
        record.materialName = material->name;
        record.shaderName = material->shader() ? material->shader()->name : std::string();
        record.properties = material->EffectiveValues();
    }
    // Applied after the material so the block wins key by key: material floats a=1, b=2 with a
    // block of b=5 give a=1, b=5.
    if (block) {
        const MaterialProperties& over = block->values();
        for (auto& [k, v] : over.floats) record.properties.floats[k] = v;
        for (auto& [k, v] : over.vectors) record.properties.vectors[k] = v;
        for (auto& [k, v] : over.textures) record.properties.textures[k] = v;
        for (auto& [k, v] : over.matrices) record.properties.matrices[k] = v;
    }
    return record;
}

// Forgets the current pass too, so DrawMeshNow is refused until SetPass is called again, and turns
// frame recording back on.
void GraphicsState::Reset() {
    screenDraws.clear();
    screenClears = 0;
    submitted.clear();
    drawnSubmissions.clear();
    lastFrame.clear();
    lastFrameNumber = -1;
    recordFrames = true;
    _hasPass = false;
    _pass = DrawRecord();
}

}  // namespace internal

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) {
    internal::RenderSystem::Ensure();
    auto& state = internal::GraphicsState::Get();
    if (!state.hasPass()) {
        Log::Error("Graphics.DrawMeshNow: no pass is set (call Material::SetPass first); draw skipped");
        return;
    }
    DrawRecord record = state.MakeRecord(mesh, matrix, subMesh);
    // Comes before the branches below because they move the record away.
    if (auto* backend = internal::RenderBackend::active()) backend->DrawMeshNow(RenderTexture::active(), mesh, record);
    if (RenderTexture* target = RenderTexture::active()) {
        // A target may be active without having been created yet, so it is created on first use.
        if (!target->IsCreated()) target->Create();
        target->_draws.push_back(std::move(record));
    } else {
        state.screenDraws.push_back(std::move(record));
    }
}

void Graphics::DrawMeshNow(const Mesh& mesh, Vector3 position, Quaternion rotation, int subMesh) {
    DrawMeshNow(mesh, Matrix4x4::TRS(position, rotation, Vector3::one()), subMesh);
}

void Graphics::DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material* material, int layer, Camera* camera,
                        int subMesh, const MaterialPropertyBlock* properties) {
    if (!material) {
        Log::Error("Graphics.DrawMesh: no material given; draw skipped");
        return;
    }
    internal::RenderSystem::Ensure();
    internal::MeshSubmission submission;
    // The record is complete here, so changing the material or the block afterwards does not alter
    // it. The pass of -1 stands for every pass.
    submission.record = internal::GraphicsState::MakeRecord(mesh, matrix, subMesh, material, -1, properties);
    submission.record.layer = layer;
    submission.mesh = Ref<const Mesh>(&mesh);
    submission.material = Ref<const Material>(material);
    // Noted separately because an empty camera reference could mean either no camera was asked for
    // or the one asked for is gone.
    submission.forOneCamera = camera != nullptr;
    submission.camera = Ref<Camera>(camera);
    internal::GraphicsState::Get().submitted.push_back(std::move(submission));
}

const std::vector<DrawRecord>& Graphics::screenDraws() {
    return internal::GraphicsState::Get().screenDraws;
}
const std::vector<DrawRecord>& Graphics::lastFrameDraws() {
    return internal::GraphicsState::Get().lastFrame;
}
int64_t Graphics::lastFrameNumber() {
    return internal::GraphicsState::Get().lastFrameNumber;
}
void Graphics::SetFrameRecording(bool record) {
    internal::GraphicsState::Get().recordFrames = record;
}

// Goes to the backend first, then into the bookkeeping. A clear of depth alone leaves the colour
// buffer untouched but still counts as a clear, on the target or on the screen.
void GL::Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth) {
    if (auto* backend = internal::RenderBackend::active())
        backend->Clear(RenderTexture::active(), clearDepth, clearColor, backgroundColor, depth);
    if (RenderTexture* target = RenderTexture::active()) {
        if (!target->IsCreated()) target->Create();
        if (clearColor) target->ClearColor(backgroundColor);
        ++target->_clearCount;
    } else {
        ++internal::GraphicsState::Get().screenClears;
    }
}

}  // namespace engine
