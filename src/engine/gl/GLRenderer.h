#pragma once

#include "engine/gl/FrameStats.h"
#include "engine/gl/GLShaders.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/internal/RenderBackend.h"
#include "engine/ui/CanvasGeometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class Light;
class Material;
class MaterialPropertyBlock;
class Renderer;
class Texture;
class VolumeProfile;
}  // namespace engine

namespace engine::gl {

// A colour target with depth and stencil; `texture` is what later passes sample.
struct Target {
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint depthStencil = 0;
    // Multisampled storage resolved into `texture` (0: none).
    GLuint msaaFramebuffer = 0;
    GLuint msaaColor = 0;
    int width = 0;
    int height = 0;
    int samples = 1;
    int64_t lastUsed = 0;
};

// Vertices of sprites, lines, trails, particles and UI, in the space their matrix expects.
struct StreamVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

// The GL ES 3 renderer: reads the engine's render and UI state once per frame and draws it.
// The one place that issues GL calls; it needs a current context for its whole life.
class GLRenderer final : public internal::RenderBackend {
public:
    GLRenderer();
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // Builds the programs and shared buffers; false (logged) when the context cannot serve them.
    bool Initialize();
    // Frees every GL object while the context is still current.
    void Release();

    // Draws the frame: cameras by depth into the scene target, the post-processing pass into
    // the final target of this size, then the overlay canvases and the interface labels.
    void RenderFrame(int width, int height);
    const Target& finalTarget() const { return _final; }
    const FrameStats& lastFrameStats() const { return _stats; }
    // Rows from the bottom of the last frame.
    bool ReadFinal(Rect source, std::vector<Color32>& pixels);

    // RenderBackend
    void Clear(RenderTexture* target, bool clearDepth, bool clearColor, Color color, float depth) override;
    void DrawMeshNow(RenderTexture* target, const Mesh& mesh, const DrawRecord& pass) override;
    bool ReadPixels(RenderTexture* target, Rect source, std::vector<Color32>& pixels) override;
    void Upload(const Texture2D& texture) override;
    void Forget(const RenderTexture& target) override;

    struct Program {
        GLuint id = 0;
        std::unordered_map<std::string, GLint> uniforms;
        GLint U(const char* name);
    };
    struct MaterialState;
    struct Item;
    struct RendererCache;

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t version = ~uint64_t(0);
        struct Sub {
            GLsizei first = 0, count = 0;
            GLenum mode = GL_TRIANGLES;
        };
        std::vector<Sub> subs;
        GLenum indexType = GL_UNSIGNED_INT;
        int64_t lastUsed = 0;
    };
    struct GpuTexture {
        GLuint id = 0;
        int uploadCount = -1;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
    };

    Program& MeshProgram(unsigned features);
    Program& Use(ProgramKind kind);
    GpuMesh* MeshFor(const Mesh& mesh);
    GLuint TextureFor(const Texture* texture);
    GLuint UploadTexture(const Texture2D& texture, GpuTexture& entry);
    Target* TargetFor(RenderTexture& texture);
    void EnsureTarget(Target& target, int width, int height, int samples, bool depth);
    void FreeTarget(Target& target);
    void BindForDrawing(RenderTexture* target);
    void Resolve(Target& target);

    MaterialState& StateFor(const Material& material);
    // The state that draws for every material like `state` but for colour and alpha.
    MaterialState& BatchStateFor(const MaterialState& state);
    void PrepareRenderers();
    void BuildSlots(const Renderer& renderer, const Mesh& mesh, RendererCache& cache);
    void RenderCamera(Camera& camera, Target& target, float scale);
    void CollectItems(Camera& camera, const Matrix4x4& viewProjection, std::vector<Item>& opaque,
                      std::vector<Item>& transparent);
    void DrawMeshItems(std::vector<Item>& items, size_t begin, size_t end, const Matrix4x4& view,
                       const Matrix4x4& viewProjection, Rect viewport);
    // `effects`: the shader effects of an interface draw, if any.
    void DrawStream(const std::vector<StreamVertex>& vertices, const std::vector<uint32_t>& indices, GLuint texture,
                    const Matrix4x4& matrix, bool alphaFromRed, bool additive, const UIDraw* effects = nullptr);
    void ApplyBlend(const MaterialState& state, bool transparent);
    void AppendInstance(const Matrix4x4& matrix, Color color, float alpha);
    void UploadInstances();
    static unsigned ActiveEffects(const VolumeProfile& profile);
    void PostProcess(int width, int height, const VolumeProfile& profile, unsigned effects);
    // Overlay canvases (no camera) or the canvases one camera sees.
    void DrawCanvases(Camera* camera, const Matrix4x4* viewProjection, int width, int height);
    void DrawCanvas(const CanvasGeometry& canvas, const Matrix4x4& viewProjection);
    // The latest interface pass's labels, above the overlay canvases.
    void DrawLabels(int width, int height);
    void Evict();

    bool _ready = false;
    std::map<unsigned, Program> _meshPrograms;
    std::map<ProgramKind, Program> _programs;
    std::map<unsigned, Program> _postPrograms;  // by effects
    std::unordered_map<int, GpuMesh> _meshes;
    std::unordered_map<int, GpuTexture> _textures;
    std::unordered_map<int, Target> _targets;
    std::unordered_map<int, std::unique_ptr<MaterialState>> _materialStates;       // by material id
    std::unordered_map<std::string, std::unique_ptr<MaterialState>> _batchStates;  // by signature
    // Renderers' kept data names this renderer by its serial; a new serial (a new renderer, or
    // its states freed) makes them start over.
    int _serial = 0;
    uint64_t _epoch = 1;
    bool _fog = false, _seeThrough = false;
    std::vector<std::pair<Renderer*, RendererCache*>> _drawables;  // this frame's
    GLuint _instanceBuffer = 0;
    size_t _instanceCapacity = 0;
    GLuint _streamVao = 0, _streamVbo = 0, _streamIbo = 0;
    GLuint _emptyVao = 0;
    GLuint _white = 0;
    Target _scene, _final, _bloom;
    FrameStats _stats, _building;
    int64_t _frame = 0;
    std::vector<float> _instanceData;
    std::vector<CanvasGeometry> _canvases;  // this frame's
    Ref<Light> _light;                      // this frame's main light
};

}  // namespace engine::gl
