/*
 * Hooks two callbacks into the engine's frame: one advances particles and trails after the late
 * updates, the other turns visible renderers and queued mesh submissions into the frame's draw
 * records. Ensure registers both once per engine run, and the shutdown hook clears the flag along
 * with the render statics.
 */
#include "engine/core/GameObject.h"
#include "engine/render/internal/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/internal/GraphicsState.h"

namespace engine::internal {

namespace {

bool registered = false;

void StepParticlesAndTrails(float) {
    // Holding Refs instead of raw pointers lets the loops below skip a system that was destroyed
    // while another one was stepping or delivering notices.
    std::vector<Ref<ParticleSystem>> systems;
    for (ParticleSystem* p : ParticleSystem::FindInScenes())
        if (p->isActiveAndEnabled()) systems.emplace_back(p);
    for (auto& ref : systems)
        if (ParticleSystem* p = ref.Get())
            p->Step(p->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Notices wait for a second pass, so every surviving system has already stepped when the first
    // notice goes out.
    for (auto& ref : systems)
        if (ParticleSystem* p = ref.Get()) p->DeliverNotices();

    std::vector<Ref<TrailRenderer>> trails;
    for (TrailRenderer* t : TrailRenderer::FindInScenes())
        if (t->enabled()) trails.emplace_back(t);
    for (auto& ref : trails)
        if (TrailRenderer* t = ref.Get()) t->Step(Time::time());
}

void RecordFrame(float) {
    GraphicsState& state = GraphicsState::Get();
    // The queue is handed over even when recording is off, so a backend can still draw these
    // meshes and the next frame starts with an empty list. The clear() is needed because a
    // moved-from vector has no guaranteed contents.
    state.drawnSubmissions = std::move(state.submitted);
    state.submitted.clear();
    if (!state.recordFrames) {
        state.lastFrame.clear();
        state.lastFrameNumber = Time::frameCount();
        return;
    }
    std::vector<DrawRecord> frame;
    // The main camera once per frame: looking it up per renderer scanned every object each time.
    const Camera* camera = Camera::main();
    const std::array<Plane, 6> frustum =
        camera ? GeometryUtility::CalculateFrustumPlanes(*camera) : std::array<Plane, 6>{};
    // Without a main camera no renderer is recorded, but the submissions below still are.
    for (Renderer* r : camera ? Renderer::FindInScenes() : std::vector<Renderer*>{}) {
        if (!r->IsVisibleIn(frustum)) continue;
        const Mesh* mesh = r->renderMesh();
        const Mesh empty;
        const auto& materials = r->sharedMaterials();
        // Material i draws submesh i, so a renderer with three materials yields three records and
        // one with none yields nothing.
        for (size_t i = 0; i < materials.size(); ++i) {
            DrawRecord record =
                GraphicsState::MakeRecord(mesh ? *mesh : empty, r->localToWorldMatrix(), static_cast<int>(i),
                                          materials[i].get(), -1, r->BlockFor(static_cast<int>(i)));
            // A renderer without a mesh is recorded against an empty one and identified by its
            // object's name.
            if (!mesh) record.meshName = r->gameObject()->name;
            record.layer = r->gameObject()->layer();
            frame.push_back(std::move(record));
        }
    }
    for (const MeshSubmission& submitted : state.drawnSubmissions) frame.push_back(submitted.record);
    state.lastFrame = std::move(frame);
    state.lastFrameNumber = Time::frameCount();
}

}  // namespace

void RenderSystem::Ensure() {
    // A call before the engine is initialised registers nothing and leaves the flag unset, so a
    // later call can still do it.
    if (registered || !Engine::IsInitialized()) return;
    registered = true;
    Engine::AddStageCallback(FrameStage::LateUpdate, 100, StepParticlesAndTrails);
    Engine::AddStageCallback(FrameStage::Render, 0, RecordFrame);
    Engine::AddShutdownHook([] {
        registered = false;
        GraphicsState::Get().Reset();
        RenderTexture::set_active(nullptr);
        RenderSettings::ResetForTests();
        QualitySettings::ResetForTests();
        Shader::ResetForTests();
    });
}

}  // namespace engine::internal
