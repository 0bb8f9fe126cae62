/*
 * Draws whole frames and single immediate commands through OpenGL, turning scene renderers, mesh
 * submissions, world texts and canvases into batched draw calls. RenderFrame drives it:
 * PrepareRenderers refreshes what is cached per renderer, RenderCamera collects items, sorts them
 * and draws them in runs, and PostProcess or a blit carries the picture into the final target when
 * the cameras did not draw there directly. GL copies of meshes and textures, like the material
 * states, are made on first use, stamped with the frame counter and dropped by Evict once long
 * unused. Initialize has to succeed first; until then RenderFrame, Clear and DrawMeshNow return at
 * once.
 */
#include "engine/gl/GLRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ChromaticAberration.h"
#include "engine/render/ColorAdjustments.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/LensDistortion.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Vignette.h"
#include "engine/render/VolumeManager.h"
#include "engine/render/internal/GraphicsState.h"
#include "engine/ui/WorldText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine::gl {

namespace {

// Sixteen floats of matrix, four of colour and four of params make 24, which is six vec4
// attributes. MeshFor and UploadInstances both loop over those six slots and AppendInstance writes
// them, so a change here has to reach all three.
constexpr int kInstanceFloats = 24;  // model matrix, colour, params
// Together these mean that something last used in frame L goes at the first multiple of 30 that
// lies more than 300 frames later, so at an age of 301 to 330 frames.
constexpr int64_t kEvictAfterFrames = 300;
constexpr int64_t kEvictEveryFrames = 30;

// A case-sensitive substring test, used to sort shaders into families by a part of their name.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Translates the numbers kept in a material's "_SrcBlend" and "_DstBlend" into GL factors. The
// pair 5 and 10, for instance, gives GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA, ordinary alpha
// blending. A number outside the table counts as GL_ONE.
GLenum BlendFactor(int factor) {
    switch (factor) {
        case 0: return GL_ZERO;
        case 1: return GL_ONE;
        case 2: return GL_DST_COLOR;
        case 3: return GL_SRC_COLOR;
        case 4: return GL_ONE_MINUS_DST_COLOR;
        case 5: return GL_SRC_ALPHA;
        case 6: return GL_ONE_MINUS_SRC_COLOR;
        case 7: return GL_DST_ALPHA;
        case 8: return GL_ONE_MINUS_DST_ALPHA;
        case 9: return GL_SRC_ALPHA_SATURATE;
        case 10: return GL_ONE_MINUS_SRC_ALPHA;
        default: return GL_ONE;
    }
}

// The material's "_ZTest" comparison; 0 (off) passes everywhere.
GLenum DepthFunction(int compare) {
    // 4 has no case of its own: it falls to the default together with any unknown number, so a
    // material that sets nothing odd gets the usual less-or-equal test.
    switch (compare) {
        case 1: return GL_NEVER;
        case 2: return GL_LESS;
        case 3: return GL_EQUAL;
        case 5: return GL_GREATER;
        case 6: return GL_NOTEQUAL;
        case 7: return GL_GEQUAL;
        case 0:
        case 8: return GL_ALWAYS;
        default: return GL_LEQUAL;
    }
}

// GL_FALSE means no transposing, so GL reads sixteen consecutive floats from m00 as columns, and
// the matrix type has to store them in that order. A location of -1, a uniform the program does
// not have, is skipped.
void SetMatrix(GLint location, const Matrix4x4& m) {
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, &m.m00);
}

float Find(const MaterialProperties& p, const std::string& name, float fallback) {
    auto it = p.floats.find(name);
    return it == p.floats.end() ? fallback : it->second;
}
Vector4 Find(const MaterialProperties& p, const std::string& name, Vector4 fallback) {
    auto it = p.vectors.find(name);
    return it == p.vectors.end() ? fallback : it->second;
}
// Null stands for a texture that was never set as well as for one set to null. TextureFor turns
// either into the white texture, so callers need no check of their own.
std::shared_ptr<Texture> FindTexture(const MaterialProperties& p, const std::string& name) {
    auto it = p.textures.find(name);
    return it == p.textures.end() ? nullptr : it->second;
}

// The first enabled directional light, else none.
Light* MainLight() {
    // The strongest candidate wins: a later light replaces the current one only when its intensity
    // is strictly greater, so among equals the one found first stays. With intensities 1, 2 and 2
    // the second light is returned. With no enabled directional light the result is null, which
    // DrawMeshItems lights as black.
    Light* best = nullptr;
    for (Light* light : Light::FindInScenes())
        if (light->isActiveAndEnabled() && light->type == LightType::Directional &&
            (!best || light->intensity > best->intensity))
            best = light;
    return best;
}

}  // namespace

// What a material draws with, worked out again only when the material (or the global state it
// depends on) changes.
struct GLRenderer::MaterialState {
    // Bits that select the mesh program variant; MeshProgram keeps one built program for each
    // combination that has been asked for.
    unsigned features = 0;
    bool brush = false;
    bool transparent = false;
    // The property that holds the main colour for this material's shader. Property blocks and mesh
    // submissions are searched under the same name, so an override only takes effect if it is
    // stored under it.
    std::string colorName;
    Color color = Color::white();
    std::shared_ptr<Texture> texture;
    Vector4 textureST{1, 1, 0, 0};
    Color emission = Color::black();
    float cutoff = 0.5f;
    // Numbers as BlendFactor reads them: 1 and 0 mean that the source replaces the target, which
    // ApplyBlend treats as no blending at all.
    int srcBlend = 1, dstBlend = 0;
    bool zWrite = true;
    int cull = 2;
    int queue = 2000;
    float alpha = 1;
    Vector4 towerPosition;
    float sectorColored = 0;
    std::shared_ptr<Texture> mask;
    Vector4 scaleOffset{0, 0, 1, 1};
    float outline = 0.01f;
    int zTest = 4;  // a comparison of the material's "_ZTest": 0 off, 8 always, 4 less or equal
    // What the state was worked out from, and the last frame that used it.
    uint64_t version = ~uint64_t(0);
    uint64_t epoch = 0;
    int64_t lastUsed = -1;
    // Everything but the per-instance colour and alpha: materials that agree on it draw as one
    // batch, so renderers with their own material copies (team colours) still instance.
    std::string batchSignature;
    // The state that draws for every material of this signature.
    MaterialState* batch = nullptr;
};

// What the renderer keeps of one renderer across frames: the kind of thing it draws, its world
// placement and the items of its material slots, each worked out again only when what it
// depends on changed.
struct GLRenderer::RendererCache final : Renderer::BackendData {
    // Mesh renderers keep their placement and slots in the cache between frames. The other kinds
    // use it for little more than the kind itself, since CollectItems builds their vertices anew
    // for each camera.
    enum class Kind { Unknown, Mesh, Sprite, Line, Trail, Particles };
    // One material of a mesh renderer, with the property block's overrides already applied. Slots
    // are rebuilt as a whole by BuildSlots, never patched one at a time.
    struct Slot {
        MaterialState* state = nullptr;  // the material's own state
        int subMesh = 0;
        Color color = Color::white();
        float alpha = 1;
        // Null lets the slot batch with other renderers. Otherwise it is the renderer's own
        // address, which no other renderer's slot can equal, so the slot is kept out of their
        // batches.
        const void* batchKey = nullptr;
        bool transparent = false;
    };
    Kind kind = Kind::Unknown;
    // Serials start at 1, so the 0 of a new cache matches no renderer and the first
    // PrepareRenderers resets it before use.
    int owner = 0;  // the serial of the renderer that made it
    int64_t lastFrame = -1;
    uint64_t epoch = 0;
    uint64_t transformStamp = 0;
    bool placed = false;
    int meshId = 0;
    uint64_t meshVersion = 0;
    uint64_t drawVersion = ~uint64_t(0);
    // Holds an entry for every material, including null ones as id 0 and version 0, so that
    // position i here is always position i in the renderer's own list. The slots cannot serve for
    // that comparison, because null and brush materials get none.
    std::vector<std::pair<int, uint64_t>> materials;  // instance id and version per slot
    Matrix4x4 matrix;
    Bounds bounds;
    std::vector<Slot> slots;
    bool slotsValid = false;
};

// One thing to draw for one camera.
struct GLRenderer::Item {
    // Mesh items point at the shared batch state, so that equal pointers mean equal drawing state.
    // Sprites, lines, trails and particles point at their material's own state, and world texts
    // leave it null, so it may only be followed when mesh is set.
    const MaterialState* state = nullptr;
    // Mesh items.
    const Mesh* mesh = nullptr;
    // An item is either a mesh item or a stream item, and a null mesh is what tells them apart in
    // RenderCamera.
    int subMesh = 0;
    Matrix4x4 matrix;
    Color color = Color::white();
    float alpha = 1;
    const void* batchKey = nullptr;  // a renderer whose block changes more than the colour
    // Stream items (sprites, lines, trails, particles): a range of the frame's stream.
    int firstIndex = 0, indexCount = 0;
    GLuint texture = 0;
    bool additive = false;
    bool glyphs = false;
    // Sorting.
    int queue = 2000;
    int sortingOrder = 0;
    // Squared distance from the camera. It is only compared with others, and squaring keeps the
    // order, so no root is taken.
    float distance = 0;
};

// Asks GL for each name once per program and remembers the answer, -1 included. GL ignores
// glUniform calls at location -1, which lets callers set uniforms that a given program variant
// does not contain.
GLint GLRenderer::Program::U(const char* name) {
    auto it = uniforms.find(name);
    if (it != uniforms.end()) return it->second;
    GLint location = glGetUniformLocation(id, name);
    uniforms.emplace(name, location);
    return location;
}

namespace {
// Shared by all renderers and only counted up, so a serial is not handed out twice.
// RendererCache::owner relies on this to tell a living renderer's entries from those of one that
// was released.
int gNextSerial = 1;
}  // namespace

GLRenderer::GLRenderer() : _serial(gNextSerial++) {}
GLRenderer::~GLRenderer() = default;

bool GLRenderer::Initialize() {
    // Calling it again once it has succeeded changes nothing. The ready flag is set on the last
    // step only, so after a program fails to build the renderer stays unready and its commands
    // keep returning early.
    if (_ready) return true;
    for (ProgramKind kind :
         {ProgramKind::Sprite, ProgramKind::SpriteEffects, ProgramKind::Brush, ProgramKind::Bloom, ProgramKind::Blit}) {
        GLuint id = BuildProgram(kind, 0);
        if (!id) return false;
        _programs[kind].id = id;
    }
    // The plain lit variant is built here so that a driver that cannot compile mesh shaders fails
    // at start. Other variants are built when a material first needs them.
    if (!MeshProgram(kLit).id) return false;
    if (!(_postPrograms[0].id = BuildProgram(ProgramKind::Post, 0))) return false;
    glGenBuffers(1, &_instanceBuffer);
    glGenVertexArrays(1, &_streamVao);
    glGenBuffers(1, &_streamVbo);
    glGenBuffers(1, &_streamIbo);
    // The vertex array remembers both the attribute layout and the index buffer binding, so
    // DrawStream only has to refill the two buffers and bind this one object.
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIbo);
    // Nine floats a vertex, 36 bytes: position at byte 0, uv at 12 and colour at 20. The same
    // order is used wherever a StreamVertex is filled in, so the struct and these offsets have to
    // change together.
    const GLsizei stride = sizeof(StreamVertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    // Has no attributes. The full-screen passes bind it because core OpenGL wants some vertex
    // array bound even for a draw that reads no vertex data.
    glGenVertexArrays(1, &_emptyVao);
    // A single white pixel that stands in for any missing texture, so a shader that multiplies by
    // its texture leaves the colour unchanged and needs no separate path.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Rows of pixels are taken as tightly packed in both directions, matching the plain arrays
    // used for uploads and for ReadPixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFrontFace(GL_CW);  // the engine's worlds are left-handed
    _ready = true;
    return true;
}

// Deletes the GL objects and forgets the material states, leaving the renderer as unready as
// before Initialize. Every deletion here needs the GL context to be current still. The serial
// changes along with it, so caches hanging on scene renderers are discarded the next time they are
// met, before their pointers are followed.
void GLRenderer::Release() {
    if (!_ready) return;
    for (auto& [f, p] : _meshPrograms) glDeleteProgram(p.id);
    for (auto& [k, p] : _programs) glDeleteProgram(p.id);
    for (auto& [e, p] : _postPrograms) glDeleteProgram(p.id);
    _meshPrograms.clear();
    _programs.clear();
    _postPrograms.clear();
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    _meshes.clear();
    for (auto& [id, t] : _textures) glDeleteTextures(1, &t.id);
    _textures.clear();
    for (auto& [id, t] : _targets) FreeTarget(t);
    _targets.clear();
    FreeTarget(_scene);
    FreeTarget(_final);
    FreeTarget(_bloom);
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_streamVao);
    glDeleteBuffers(1, &_streamVbo);
    glDeleteBuffers(1, &_streamIbo);
    glDeleteVertexArrays(1, &_emptyVao);
    glDeleteTextures(1, &_white);
    _materialStates.clear();
    _batchStates.clear();
    // What renderers kept points at the states just freed.
    _serial = gNextSerial++;
    _ready = false;
}

// Builds a variant on its first request. A failed build is remembered as well, with an id of 0, so
// it is not compiled again on every draw; DrawMeshItems checks for that id and skips the draw.
GLRenderer::Program& GLRenderer::MeshProgram(unsigned features) {
    auto it = _meshPrograms.find(features);
    if (it != _meshPrograms.end()) return it->second;
    Program& p = _meshPrograms[features];
    p.id = BuildProgram(ProgramKind::Mesh, features);
    return p;
}

// Makes the program current before returning it, which matters because glUniform calls act on
// whichever program is in use.
GLRenderer::Program& GLRenderer::Use(ProgramKind kind) {
    Program& p = _programs[kind];
    glUseProgram(p.id);
    return p;
}

// --- resources ----------------------------------------------------------------------------

GLRenderer::GpuMesh* GLRenderer::MeshFor(const Mesh& mesh) {
    // Returns the GL copy of a mesh and refills it only when the mesh's version has moved on. The
    // lookup also stamps the entry as used, so a mesh that is drawn regularly is not evicted.
    GpuMesh& m = _meshes[mesh.GetInstanceID()];
    m.lastUsed = _frame;
    if (m.version == mesh.version()) return &m;
    // The GL names are made once and kept when the mesh changes later. Only the buffer contents
    // are replaced then.
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
    }
    m.version = mesh.version();
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    // Interleaved as position, normal, uv and colour, 3 + 3 + 2 + 4 = 12 floats or 48 bytes per
    // vertex. The offsets 0, 3, 6 and 8 further down follow from this order.
    std::vector<float> data;
    data.reserve(positions.size() * 12);
    for (size_t i = 0; i < positions.size(); ++i) {
        // The optional streams may be shorter than the positions or empty. Missing entries become
        // a zero normal, a zero uv and a white colour, so every vertex is complete and the colour
        // attribute can stay enabled for all meshes.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3(0, 0, 0);
        const Vector2 t = i < uv.size() ? uv[i] : Vector2(0, 0);
        const Color c = i < colors.size() ? colors[i] : Color::white();
        const float v[12] = {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a};
        data.insert(data.end(), v, v + 12);
    }
    std::vector<uint32_t> indices;
    m.subs.clear();
    const int vertexCount = mesh.vertexCount();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        // All submeshes share one index buffer and each remembers its own range. Two submeshes
        // with 6 and 3 stored indices get first 0 and 6 with counts 6 and 3; first is counted in
        // indices and becomes a byte offset only when drawing.
        GpuMesh::Sub sub;
        sub.first = static_cast<GLsizei>(indices.size());
        sub.mode = mesh.GetTopology(s) == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES;
        for (int index : mesh.GetIndices(s))
            if (index >= 0 && index < vertexCount) indices.push_back(static_cast<uint32_t>(index));
        sub.count = static_cast<GLsizei>(indices.size()) - sub.first;
        m.subs.push_back(sub);
    }
    // The index buffer binding belongs to the bound vertex array, so the array has to be bound
    // before the index buffer and let go before another index buffer is bound.
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    const GLuint slots[4] = {kPosition, kNormal, kUv, kColor};
    const GLint sizes[4] = {3, 3, 2, 4};
    const size_t offsets[4] = {0, 3, 6, 8};
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(slots[i]);
        glVertexAttribPointer(slots[i], sizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsets[i] * sizeof(float)));
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Only enables the six instance slots and makes them advance once per instance instead of once
    // per vertex. Where they point is set by UploadInstances just before each draw.
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(kInstanceModel + i);
        glVertexAttribDivisor(kInstanceModel + i, 1);
    }
    glBindVertexArray(0);
    return &m;
}

GLuint GLRenderer::UploadTexture(const Texture2D& texture, GpuTexture& entry) {
    const auto& pixels = texture.storedPixels();
    // Without pixels to send, an earlier upload stays in use, and a texture that never had one
    // shows as white. The entry's upload count is left alone, so pixels that arrive later are
    // still noticed.
    if (pixels.empty()) return entry.id ? entry.id : _white;
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    const bool point = texture.filterMode == FilterMode::Point;
    // Point filtering rules mipmaps out even when the texture asks for them, so its texels stay
    // hard at any distance.
    const bool mips = texture.mipChain() && !point;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    // The minifying filter names mip levels only when they were generated above. GL treats a
    // texture as incomplete if its filter expects levels that do not exist.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE
                       : texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT
                                                                     : GL_MIRRORED_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    entry.uploadCount = texture.uploadCount();
    entry.width = texture.width();
    entry.height = texture.height();
    return entry.id;
}

void GLRenderer::Upload(const Texture2D& texture) {
    if (!_ready) return;
    // Sends the pixels at once instead of waiting for the first draw. Counting one ahead keeps
    // TextureFor from sending them again: if the texture stands at 4 uploads during the call, the
    // entry stores 5, and when the texture itself reaches 5 the entry is not behind it.
    GpuTexture& entry = _textures[texture.GetInstanceID()];
    entry.lastUsed = _frame;
    UploadTexture(texture, entry);
    entry.uploadCount = texture.uploadCount() + 1;  // Apply counts this upload after the call
}

// Gives the GL name to sample for any texture, making or refreshing the GL copy on the way. Null
// and unknown kinds of texture give white, so the result can always be bound.
GLuint GLRenderer::TextureFor(const Texture* texture) {
    if (!texture) return _white;
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        Target* target = TargetFor(const_cast<RenderTexture&>(*rt));
        if (!target) return _white;
        // Multisampled drawing sits in a renderbuffer, which cannot be sampled, so it is copied
        // into the plain texture before that texture's name is handed out.
        Resolve(*target);
        return target->texture;
    }
    auto* image = dynamic_cast<const Texture2D*>(texture);
    if (!image) return _white;
    GpuTexture& entry = _textures[image->GetInstanceID()];
    entry.lastUsed = _frame;
    // Textures written pixel by pixel without Apply still show their pixels once.
    if (!entry.id || (entry.uploadCount < image->uploadCount() && !image->storedPixels().empty()))
        return UploadTexture(*image, entry);
    return entry.id;
}

void GLRenderer::EnsureTarget(Target& target, int width, int height, int samples, bool depth) {
    // Sizes and sample counts below 1 are raised to 1, so a minimised window of 0 by 0 still gets
    // a one-pixel target that GL accepts.
    width = std::max(width, 1);
    height = std::max(height, 1);
    samples = std::max(samples, 1);
    target.lastUsed = _frame;
    if (target.framebuffer && target.width == width && target.height == height && target.samples == samples) return;
    // A change of size or sample count starts over with new GL objects, so the former contents are
    // gone and any texture name taken from the target before is invalid.
    FreeTarget(target);
    target.width = width;
    target.height = height;
    target.samples = samples;
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps. A target has a single level, so without a
    // plain filter its texture would be incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (samples > 1) {
        GLint maxSamples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        target.samples = samples = std::min(samples, static_cast<int>(maxSamples));
    }
    // With more than one sample there are two framebuffers: cameras draw into the multisampled
    // one, and the one around the texture receives the resolved picture. With one sample the
    // texture's framebuffer is drawn into directly and msaaFramebuffer stays 0, which is what
    // callers test.
    if (samples > 1) {
        glGenFramebuffers(1, &target.msaaFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.msaaFramebuffer);
        glGenRenderbuffers(1, &target.msaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, target.msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.msaaColor);
    }
    // Attaches to whichever framebuffer was bound last, the multisampled one if there is one, so
    // depth and stencil always sit beside the colour that is drawn. GL demands equal sample counts
    // within a framebuffer, hence the two ways of allocating.
    if (depth) {
        glGenRenderbuffers(1, &target.depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
        if (samples > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthStencil);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("GL: a render target of " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not complete");
}

// Works on a target that is empty or half filled, because names of 0 are skipped. Resetting the
// struct afterwards makes a second call harmless and makes EnsureTarget build everything again.
void GLRenderer::FreeTarget(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.msaaFramebuffer) glDeleteFramebuffers(1, &target.msaaFramebuffer);
    if (target.texture) glDeleteTextures(1, &target.texture);
    if (target.depthStencil) glDeleteRenderbuffers(1, &target.depthStencil);
    if (target.msaaColor) glDeleteRenderbuffers(1, &target.msaaColor);
    target = Target{};
}

// Multisampled drawing lands in the sampled texture.
void GLRenderer::Resolve(Target& target) {
    // A target with one sample has nothing to resolve. Otherwise only colour is copied, between
    // equal rectangles, as GL requires when it reads from a multisampled source. The read and draw
    // framebuffer bindings are left changed, so whoever draws next has to bind its own target.
    if (!target.msaaFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

// Finds or makes the GL target behind a render texture, keyed by its instance id and always given
// depth and stencil. The pointer leads into the target table, so it must not be kept past a call
// of Forget or Release.
Target* GLRenderer::TargetFor(RenderTexture& texture) {
    if (!_ready) return nullptr;
    if (!texture.IsCreated()) texture.Create();
    Target& target = _targets[texture.GetInstanceID()];
    // Has to be read before EnsureTarget, which fills in the framebuffer and would make every
    // target look old.
    const bool fresh = !target.framebuffer;
    EnsureTarget(target, texture.width(), texture.height(), std::max(texture.antiAliasing, 1), true);
    if (fresh) {
        // A new target starts as the recorded colour buffer: cleared to transparent black.
        glBindFramebuffer(GL_FRAMEBUFFER, target.msaaFramebuffer ? target.msaaFramebuffer : target.framebuffer);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    return &target;
}

// Frees the GL side of one render texture. Evict does not age these targets out, so besides
// Release this is how an entry leaves the table. A texture that was never drawn or sampled has no
// entry and is ignored.
void GLRenderer::Forget(const RenderTexture& texture) {
    auto it = _targets.find(texture.GetInstanceID());
    if (it == _targets.end()) return;
    FreeTarget(it->second);
    _targets.erase(it);
}

void GLRenderer::BindForDrawing(RenderTexture* texture) {
    // A null texture means the final target, the picture the window will show. If that has not
    // been created yet the bindings are left as they were.
    Target* target = texture ? TargetFor(*texture) : &_final;
    if (!target || !target->framebuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target->msaaFramebuffer ? target->msaaFramebuffer : target->framebuffer);
    glViewport(0, 0, target->width, target->height);
    glDisable(GL_SCISSOR_TEST);
}

void GLRenderer::AppendInstance(const Matrix4x4& m, Color c, float alpha) {
    // Written column by column, as GL expects matrices, so m03, m13 and m23 land together in the
    // fourth vec4. The colour fills the fifth, and the sixth holds alpha with three unused zeros.
    const float v[kInstanceFloats] = {m.m00, m.m10, m.m20, m.m30, m.m01, m.m11, m.m21, m.m31, m.m02, m.m12, m.m22, m.m32,
                                      m.m03, m.m13, m.m23, m.m33, c.r,   c.g,   c.b,   c.a,   alpha, 0,     0,     0};
    _instanceData.insert(_instanceData.end(), v, v + kInstanceFloats);
}

// Into the shared instance buffer, pointed at by the bound mesh's per-instance attributes.
void GLRenderer::UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const size_t bytes = _instanceData.size() * sizeof(float);
    // The buffer grows to at least twice its size and never shrinks, so a growing scene
    // reallocates only now and then. One instance takes 96 bytes: with a capacity of 960, eleven
    // instances need 1056 and the buffer becomes 1920.
    if (bytes > _instanceCapacity) {
        _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instanceData.data());
    // Has to follow the bind of the instance buffer, because glVertexAttribPointer records the
    // buffer bound at that moment, and needs the mesh's vertex array bound too, because that is
    // where the record is kept.
    for (GLuint i = 0; i < 6; ++i)
        glVertexAttribPointer(kInstanceModel + i, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                              reinterpret_cast<void*>(i * 4 * sizeof(float)));
}

// --- immediate commands ---------------------------------------------------------------------

void GLRenderer::Clear(RenderTexture* target, bool clearDepth, bool clearColor, Color color, float depth) {
    if (!_ready) return;
    BindForDrawing(target);
    GLbitfield bits = 0;
    if (clearColor) {
        // glClear obeys the write masks. A mask left off by an earlier draw would make the clear
        // skip those channels, so it is opened first, just as the depth mask is below.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(color.r, color.g, color.b, color.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (clearDepth) {
        glDepthMask(GL_TRUE);
        glClearDepthf(depth);
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (bits) glClear(bits);
}

// Draws one mesh into a target at once, outside the frame's sorting and batching, with culling,
// depth and stencil tests off. It still goes through the instance buffer, with a single instance,
// because the mesh's vertex arrays read their matrix and colour from there.
void GLRenderer::DrawMeshNow(RenderTexture* target, const Mesh& mesh, const DrawRecord& pass) {
    if (!_ready) return;
    BindForDrawing(target);
    GpuMesh* gpu = MeshFor(mesh);
    if (!gpu) return;
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    if (pass.shaderName == "Unlit/CarvableBrush") {
        // Passes 0-1 clear the footprint from the mask, 2-3 paint it back; odd passes add the outline.
        Program& p = Use(ProgramKind::Brush);
        const Vector4 so = Find(pass.properties, "_ScaleOffset", Vector4(0, 0, 1, 1));
        // A scale of zero would collapse the brush, so a zero in z or w is read as 1.
        glUniform4f(p.U("u_scaleOffset"), so.x, so.y, so.z != 0 ? so.z : 1, so.w != 0 ? so.w : 1);
        // Pass 3, for example, gets the outline strength and a value of 1, while pass 0 gets no
        // outline and a value of 0. Blending is off, so the value replaces what the mask held.
        const bool outline = pass.pass == 1 || pass.pass == 3;
        glUniform1f(p.U("u_outline"), outline ? Find(pass.properties, "_OutlineStrength", 0.01f) : 0.0f);
        const float value = pass.pass >= 2 ? 1.0f : 0.0f;
        glUniform4f(p.U("u_value"), value, value, value, 1);
        glDisable(GL_BLEND);
    } else {
        // Any other pass draws as an unlit mesh in the target's own space.
        Program& p = MeshProgram(0);
        glUseProgram(p.id);
        // Identity matrices leave only the pass's own matrix, so the mesh is placed directly in
        // clip coordinates, where -1 to 1 spans the target.
        SetMatrix(p.U("u_viewProjection"), Matrix4x4());
        SetMatrix(p.U("u_view"), Matrix4x4());
        glUniform4f(p.U("u_mainTexST"), 1, 1, 0, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _white);
        glUniform1i(p.U("u_mainTex"), 0);
        glDisable(GL_BLEND);
    }
    _instanceData.clear();
    AppendInstance(pass.matrix, Color(Find(pass.properties, "_Color", Vector4(1, 1, 1, 1))), 1);
    glBindVertexArray(gpu->vao);
    UploadInstances();
    for (size_t s = 0; s < gpu->subs.size(); ++s) {
        // A negative submesh draws them all; otherwise only the one with that index is drawn, and
        // an index past the end draws nothing.
        if (pass.subMesh >= 0 && static_cast<int>(s) != pass.subMesh) continue;
        const auto& sub = gpu->subs[s];
        if (sub.count == 0) continue;
        glDrawElementsInstanced(sub.mode, sub.count, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<size_t>(sub.first) * sizeof(uint32_t)), 1);
        ++_stats.drawCalls;
    }
    glBindVertexArray(0);
}

// Copies a rectangle of a target into a plain array, row by row from the bottom as GL stores them.
// The array always ends up with width times height entries, and parts outside the target count as
// success, not as failure. False is returned only when there is no target to read.
bool GLRenderer::ReadPixels(RenderTexture* texture, Rect source, std::vector<Color32>& pixels) {
    if (!_ready) return false;
    Target* target = texture ? TargetFor(*texture) : &_final;
    if (!target || !target->framebuffer) return false;
    // Multisampled drawing has to be resolved first, since the read below takes the plain
    // framebuffer and would otherwise miss whatever was drawn since the last resolve.
    Resolve(*target);
    const int w = std::max(0, static_cast<int>(source.width)), h = std::max(0, static_cast<int>(source.height));
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Color32(0, 0, 0, 0));
    if (w == 0 || h == 0) return true;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->framebuffer);
    // Only the part inside the target is read; the rest stays transparent black.
    const int x0 = std::max(0, static_cast<int>(source.x)), y0 = std::max(0, static_cast<int>(source.y));
    // With a target 100 wide, a source at x = 90 and 20 wide reads columns 90 to 99 and leaves the
    // last 10 columns of the result black. A source at x = -5 reads columns 0 to 14 and places
    // them from column 5 on.
    const int x1 = std::min(target->width, static_cast<int>(source.x) + w);
    const int y1 = std::min(target->height, static_cast<int>(source.y) + h);
    if (x1 <= x0 || y1 <= y0) return true;
    std::vector<Color32> block(static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0));
    glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            pixels[static_cast<size_t>((y - static_cast<int>(source.y)) * w + (x - static_cast<int>(source.x)))] =
                block[static_cast<size_t>((y - y0) * (x1 - x0) + (x - x0))];
    return true;
}

bool GLRenderer::ReadFinal(Rect source, std::vector<Color32>& pixels) { return ReadPixels(nullptr, source, pixels); }

// --- materials ------------------------------------------------------------------------------

GLRenderer::MaterialState& GLRenderer::StateFor(const Material& material) {
    // The state lives behind a pointer of its own, so its address holds while the table grows.
    // Renderer slots and items keep such addresses, and for the same reason an outdated state is
    // reset in place below and not replaced by a new one.
    auto& slot = _materialStates[material.GetInstanceID()];
    if (!slot) slot = std::make_unique<MaterialState>();
    MaterialState& s = *slot;
    s.lastUsed = _frame;
    // Both have to match: the version covers changes to the material itself, the epoch covers the
    // global fog and see-through switches read further down. Any other global setting read here
    // would have to advance the epoch in RenderFrame as well, or cached states would miss its
    // change.
    if (s.version == material.version() && s.epoch == _epoch) {
        s.batch->lastUsed = _frame;
        return s;
    }
    s = MaterialState{};
    s.version = material.version();
    s.epoch = _epoch;
    s.lastUsed = _frame;
    const Shader* shader = material.shader().get();
    const std::string name = shader ? shader->name : std::string();
    const MaterialProperties values = material.EffectiveValues();
    s.brush = name == "Unlit/CarvableBrush";
    // Whether a material is lit is decided by parts of its shader's name. Anything that matches
    // none of these counts as lit, so a new unlit shader has to carry one of these parts in its
    // name.
    const bool unlit = Contains(name, "Unlit") || Contains(name, "Sprites/") || Contains(name, "UI/") ||
                       Contains(name, "Particles") || name == "Hidden/Internal-Colored";
    if (!unlit) s.features |= kLit;
    if (name == "Hidden/Internal-Colored" || Contains(name, "Particles") || Contains(name, "Sprites/"))
        s.features |= kVertexColor;
    if (name == "Morvane/Hideable") s.features |= kHideable;
    if (name == "Morvane/CarvableRenderer") s.features |= kCarvable;
    if (values.vectors.count("_TowerPosition") || values.floats.count("_SectorColored")) s.features |= kGround;
    if (material.IsKeywordEnabled("_EMISSION")) s.features |= kEmission;
    if (material.IsKeywordEnabled("_ALPHATEST_ON")) s.features |= kAlphaTest;
    if (RenderSettings::fog) s.features |= kFog;

    // The shader's own choice comes first, then "_BaseColor" if the material has it, then
    // "_Color". The texture name is chosen in the same way below, and its tiling and offset are
    // looked up under that name with "_ST" added.
    s.colorName = shader && !shader->mainColorProperty().empty() ? shader->mainColorProperty()
                  : values.vectors.count("_BaseColor")           ? "_BaseColor"
                                                                 : "_Color";
    s.color = Color(Find(values, s.colorName, Vector4(1, 1, 1, 1)));
    const std::string textureName = shader && !shader->mainTextureProperty().empty() ? shader->mainTextureProperty()
                                    : values.textures.count("_BaseMap")             ? "_BaseMap"
                                                                                    : "_MainTex";
    s.texture = FindTexture(values, textureName);
    s.textureST = Find(values, textureName + "_ST", Vector4(1, 1, 0, 0));
    s.emission = Color(Find(values, "_EmissionColor", Vector4(0, 0, 0, 0)));
    s.cutoff = Find(values, "_Cutoff", 0.5f);
    s.srcBlend = static_cast<int>(Find(values, "_SrcBlend", 1.0f));
    s.dstBlend = static_cast<int>(Find(values, "_DstBlend", 0.0f));
    s.zWrite = Find(values, "_ZWrite", 1.0f) != 0;
    s.cull = static_cast<int>(Find(values, "_Cull", 2.0f));
    s.queue = material.renderQueue();
    s.alpha = Find(values, "_Alpha", 1.0f);
    s.towerPosition = Find(values, "_TowerPosition", Vector4());
    s.sectorColored = Find(values, "_SectorColored", 0.0f);
    s.mask = FindTexture(values, "_CarvableMaskTexture");
    s.zTest = static_cast<int>(Find(values, "_ZTest", 4.0f));
    // A queue of 2500 or more is transparent, so 2450 still counts as opaque. A hideable material
    // becomes transparent at any queue once its alpha drops below 0.999 or the global "Alpha" is
    // above 0, which is why that global switch is part of the epoch.
    s.transparent = s.queue >= 2500 || (s.features & kHideable && (s.alpha < 0.999f || Shader::GetGlobalFloat("Alpha") > 0));
    // A transparent material whose factors still say "replace" would draw solid. It is given 5 and
    // 10, ordinary alpha blending; factors that were set on purpose are kept.
    if (s.transparent && s.srcBlend == 1 && s.dstBlend == 0) {
        s.srcBlend = 5;
        s.dstBlend = 10;
    }
    // Spells out what a batch shares, so two materials that differ only in colour or alpha produce
    // the same text and draw together. A new field of MaterialState that DrawMeshItems or
    // ApplyBlend reads has to be added here, or materials that differ in it would be drawn with
    // the first one's value.
    char signature[512];
    std::snprintf(signature, sizeof signature,
                  "%u|%d|%d|%p|%g,%g,%g,%g|%g,%g,%g|%g|%d,%d,%d,%d,%d,%d|%g,%g,%g,%g|%g|%p", s.features, s.brush,
                  s.transparent, static_cast<const void*>(s.texture.get()), s.textureST.x, s.textureST.y,
                  s.textureST.z, s.textureST.w, s.emission.r, s.emission.g, s.emission.b, s.cutoff, s.srcBlend,
                  s.dstBlend, s.zWrite, s.cull, s.queue, s.zTest, s.towerPosition.x, s.towerPosition.y,
                  s.towerPosition.z, s.towerPosition.w, s.sectorColored, static_cast<const void*>(s.mask.get()));
    s.batchSignature = signature;
    s.batch = &BatchStateFor(s);
    return s;
}

// Held apart from the materials' own states, so a batch outlives the material that began it; it
// also holds the textures its signature names, so their addresses stay unique while it lives.
GLRenderer::MaterialState& GLRenderer::BatchStateFor(const MaterialState& state) {
    auto& slot = _batchStates[state.batchSignature];
    if (!slot) {
        // A copy of the first state with this signature, colour and alpha included. Those two mean
        // nothing for a batch: each item brings its own.
        slot = std::make_unique<MaterialState>(state);
        // A batch state is its own batch, so code may follow the batch pointer of either kind of
        // state without asking which it has.
        slot->batch = slot.get();
    }
    slot->lastUsed = _frame;
    return *slot;
}

// The flag comes from the list the item is drawn in, so items of the opaque list are never
// blended, whatever factors their material names. Each batch sets blending, depth writes, depth
// comparison and culling anew, and so does not depend on what the batch before it left behind.
void GLRenderer::ApplyBlend(const MaterialState& s, bool transparent) {
    if (transparent && !(s.srcBlend == 1 && s.dstBlend == 0)) {
        glEnable(GL_BLEND);
        // Alpha has factors of its own so that coverage adds up in the target: drawing 0.5 over
        // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With the colour factors of ordinary blending it would
        // come to only 0.5, which would show when a render texture is used later.
        glBlendFuncSeparate(BlendFactor(s.srcBlend), BlendFactor(s.dstBlend), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // Transparent items at queue 3000 or above never write depth, even if the material asks for
    // it, so they do not hide what lies behind them. One at 2600 still writes if "_ZWrite" is on.
    glDepthMask(s.zWrite && !(transparent && s.queue >= 3000) ? GL_TRUE : GL_FALSE);
    glDepthFunc(DepthFunction(s.zTest));
    if (s.cull == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(s.cull == 1 ? GL_FRONT : GL_BACK);
    }
}

// --- the frame ------------------------------------------------------------------------------

namespace {

// The vertices and indices of the sprites, lines, trails, particles and texts of the camera being
// drawn. RenderCamera empties both before collecting, and the firstIndex of a stream item counts
// into the second, so nothing may clear them before the transparent pass is done.
std::vector<StreamVertex> gStream;
std::vector<uint32_t> gStreamIndices;

// Adds two triangles that share the diagonal from corner 0 to corner 2, so corners and uvs have to
// run around the edge in the same order. Indices are offset by the vertices already in the stream:
// a second quad uses 4, 5, 6 and 4, 6, 7.
void Quad(const Vector3 corners[4], const Vector2 uv[4], Color color) {
    const auto base = static_cast<uint32_t>(gStream.size());
    for (int i = 0; i < 4; ++i)
        gStream.push_back({corners[i].x, corners[i].y, corners[i].z, uv[i].x, uv[i].y, color.r, color.g, color.b, color.a});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) gStreamIndices.push_back(base + i);
}

// A camera-facing strip through points with widths and colours along it.
void Ribbon(const std::vector<Vector3>& points, float startWidth, float endWidth, Color start, Color end,
            Vector3 cameraPosition) {
    // One point has no direction to widen across, and the division by n - 1 below needs at least
    // two points.
    if (points.size() < 2) return;
    const size_t n = points.size();
    const auto base = static_cast<uint32_t>(gStream.size());
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // Inner points use the direction from the point before to the point after, which spreads a
        // bend over both segments. The first and last have a single neighbour and use only that
        // segment.
        const Vector3 along = (points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1]).normalized();
        const Vector3 toCamera = (cameraPosition - points[i]).normalized();
        // At right angles to both the line and the view, so the strip shows its full width to the
        // camera. It depends on the camera's position, so a ribbon has to be built again for each
        // camera.
        Vector3 side = Vector3::Cross(along, toCamera).normalized();
        const float half = Mathf::Lerp(startWidth, endWidth, t) * 0.5f;
        const Color c = Color::Lerp(start, end, t);
        const Vector3 a = points[i] - side * half, b = points[i] + side * half;
        gStream.push_back({a.x, a.y, a.z, t, 0, c.r, c.g, c.b, c.a});
        gStream.push_back({b.x, b.y, b.z, t, 1, c.r, c.g, c.b, c.a});
    }
    // Every point added two vertices, so segment i starts at base + 2i and its four corners are
    // offsets 0 to 3. Three points give 6 vertices and 12 indices, the second segment being 2, 3,
    // 5 and 2, 5, 4.
    for (uint32_t i = 0; i + 1 < n; ++i)
        for (uint32_t k : {0u, 1u, 3u, 0u, 3u, 2u}) gStreamIndices.push_back(base + i * 2 + k);
}

}  // namespace

namespace {

// Renderers that draw no mesh build their vertices each frame; the rest draw their mesh.
GLRenderer::RendererCache::Kind KindOf(const Renderer& r) {
    using Kind = GLRenderer::RendererCache::Kind;
    if (dynamic_cast<const SpriteRenderer*>(&r)) return Kind::Sprite;
    if (dynamic_cast<const LineRenderer*>(&r)) return Kind::Line;
    if (dynamic_cast<const TrailRenderer*>(&r)) return Kind::Trail;
    if (dynamic_cast<const ParticleSystemRenderer*>(&r)) return Kind::Particles;
    return Kind::Mesh;
}

}  // namespace

// Brings each renderer's kept placement and slots up to date, once per frame for every camera.
void GLRenderer::PrepareRenderers() {
    using Kind = RendererCache::Kind;
    _drawables.clear();
    for (Renderer* r : Renderer::FindInScenes()) {
        if (!r->enabled()) continue;
        auto& data = r->backendData();
        // The cache hangs on the renderer itself and lives as long as it does. The cast below
        // holds because the backend data is expected to have been made here.
        if (!data) data = std::make_unique<RendererCache>();
        auto& c = static_cast<RendererCache&>(*data);
        // The entry was made by another GLRenderer, or before a Release, and its slots point at
        // states that no longer belong to this one. It is emptied before anything in it is read.
        if (c.owner != _serial) {
            c = RendererCache{};
            c.owner = _serial;
        }
        // Slots of a renderer not drawn last frame may name states evicted since.
        if (c.lastFrame != _frame - 1 || c.epoch != _epoch) c.slotsValid = false;
        c.lastFrame = _frame;
        c.epoch = _epoch;
        // Worked out once, because an object's class does not change and the chain of casts is not
        // free.
        if (c.kind == Kind::Unknown) c.kind = KindOf(*r);
        if (c.kind == Kind::Mesh) {
            const Mesh* mesh = r->renderMesh();
            if (!mesh) continue;
            const Transform* t = r->transform();
            // The stamp stands for the transform together with its parents, so an unmoved object
            // skips both the matrix and the bounds. A changed mesh also forces them, since its
            // local bounds may differ.
            const uint64_t stamp = t ? t->hierarchyStamp() : 0;
            const bool meshChanged = mesh->GetInstanceID() != c.meshId || mesh->version() != c.meshVersion;
            if (!c.placed || stamp != c.transformStamp || meshChanged) {
                c.matrix = r->localToWorldMatrix();
                c.bounds = Renderer::TransformBounds(r->localBounds(), c.matrix);
                c.transformStamp = stamp;
                c.placed = true;
            }
            if (meshChanged) {
                c.meshId = mesh->GetInstanceID();
                c.meshVersion = mesh->version();
                c.slotsValid = false;
            }
            const auto& materials = r->sharedMaterials();
            // The sizes are compared before the loop, which indexes the cached list by the
            // position in the renderer's list.
            if (r->drawVersion() != c.drawVersion || materials.size() != c.materials.size()) c.slotsValid = false;
            for (size_t i = 0; c.slotsValid && i < materials.size(); ++i) {
                const Material* m = materials[i].get();
                // Id 0 stands for an empty slot, so putting a material in or taking one out shows
                // as a change of id. For two empty slots there is no version to compare.
                if ((m ? m->GetInstanceID() : 0) != c.materials[i].first || (m && m->version() != c.materials[i].second))
                    c.slotsValid = false;
            }
            if (!c.slotsValid) BuildSlots(*r, *mesh, c);
            for (const RendererCache::Slot& slot : c.slots) {
                // Kept slots bypass StateFor, which would otherwise mark the states as used.
                // Without this, Evict would free the states of a renderer that never changes while
                // its slots still point at them.
                slot.state->lastUsed = _frame;
                slot.state->batch->lastUsed = _frame;
            }
        }
        _drawables.emplace_back(r, &c);
    }
}

// Turns a renderer's materials and property blocks into ready slots and records the versions they
// came from, so PrepareRenderers can tell when they are out of date. Null materials are recorded
// but get no slot; brush materials get none either, because only DrawMeshNow draws with the brush.
void GLRenderer::BuildSlots(const Renderer& r, const Mesh& mesh, RendererCache& c) {
    const auto& materials = r.sharedMaterials();
    c.drawVersion = r.drawVersion();
    c.materials.clear();
    c.slots.clear();
    for (size_t i = 0; i < materials.size(); ++i) {
        const Material* m = materials[i].get();
        c.materials.emplace_back(m ? m->GetInstanceID() : 0, m ? m->version() : 0);
        if (!m) continue;
        MaterialState& s = StateFor(*m);
        if (s.brush) continue;
        RendererCache::Slot slot;
        slot.state = &s;
        // Materials beyond the number of submeshes draw the last one again: with two submeshes,
        // three materials give submeshes 0, 1 and 1. A mesh without any gives 0, which
        // DrawMeshItems then finds out of range and skips.
        slot.subMesh = std::min(static_cast<int>(i), std::max(mesh.subMeshCount() - 1, 0));
        slot.color = s.color;
        slot.alpha = s.alpha;
        if (const MaterialPropertyBlock* block = r.BlockFor(static_cast<int>(i))) {
            const auto& v = block->values();
            auto colour = v.vectors.find(s.colorName);
            if (colour != v.vectors.end()) slot.color = Color(colour->second);
            auto a = v.floats.find("_Alpha");
            if (a != v.floats.end()) slot.alpha = a->second;
            // Counts the overrides that travel with each instance, the main colour and "_Alpha". A
            // block holding just those two has 2 entries, 2 of them its own, and still batches;
            // one more float makes 3 > 2 and gives the slot its own key.
            const size_t own = (colour != v.vectors.end()) + (a != v.floats.end());
            if (v.vectors.size() + v.floats.size() + v.textures.size() + v.matrices.size() > own) slot.batchKey = &r;
        }
        slot.transparent = s.transparent || ((s.features & kHideable) && slot.alpha < 0.999f);
        c.slots.push_back(slot);
    }
    c.slotsValid = true;
}

void GLRenderer::CollectItems(Camera& camera, const Matrix4x4& viewProjection, std::vector<Item>& opaque,
                              std::vector<Item>& transparent) {
    using Kind = RendererCache::Kind;
    // Sorts what this camera can see into the two lists. Mesh items only copy what
    // PrepareRenderers left; everything else appends its vertices, already in world space, to the
    // stream and keeps its index range. It has to run after PrepareRenderers and after the stream
    // was emptied.
    const auto planes = GeometryUtility::CalculateFrustumPlanes(viewProjection);
    const Transform* cameraTransform = camera.transform();
    const Vector3 eye = cameraTransform ? cameraTransform->position() : Vector3();
    const Vector3 right = cameraTransform ? cameraTransform->right() : Vector3::right();
    const Vector3 up = cameraTransform ? cameraTransform->up() : Vector3::up();
    for (auto [r, cache] : _drawables) {
        const RendererCache& c = *cache;
        GameObject* go = r->gameObject();
        if (!(camera.cullingMask & (1 << go->layer()))) continue;
        if (c.kind == Kind::Mesh) {
            if (!GeometryUtility::TestPlanesAABB(planes, c.bounds)) continue;
            const Mesh* mesh = r->renderMesh();
            const float distance = (c.bounds.center - eye).sqrMagnitude();
            for (const RendererCache::Slot& slot : c.slots) {
                Item item;
                // The shared batch state, not the material's own, so items from different but
                // matching materials compare equal in RenderCamera. The material's own colour and
                // alpha have already gone into the slot.
                item.state = slot.state->batch;
                item.mesh = mesh;
                item.subMesh = slot.subMesh;
                item.matrix = c.matrix;
                item.color = slot.color;
                item.alpha = slot.alpha;
                item.batchKey = slot.batchKey;
                item.queue = slot.state->queue;
                item.sortingOrder = r->sortingOrder;
                item.distance = distance;
                (slot.transparent ? transparent : opaque).push_back(item);
            }
            continue;
        }
        const auto& materials = r->sharedMaterials();
        // Renderers without a mesh use their first material only, and without one they are not
        // drawn.
        if (materials.empty() || !materials[0]) continue;
        const float distance = (r->bounds().center - eye).sqrMagnitude();
        const MaterialState& s = StateFor(*materials[0]);
        Item item;
        item.state = &s;
        // These items are always blended, so a material left at an opaque queue such as 2000 is
        // moved up to 3000 and drawn after the solid meshes. Higher queues are kept.
        item.queue = std::max(s.queue, 3000);
        item.sortingOrder = r->sortingOrder;
        item.distance = distance;
        // Taken before any vertices are added; the difference after the branches gives the count.
        // An item that added nothing, such as a line with one point, is dropped there.
        item.firstIndex = static_cast<int>(gStreamIndices.size());
        item.texture = TextureFor(s.texture.get());
        item.additive = s.dstBlend == 1;
        if (c.kind == Kind::Sprite) {
            auto* sprite = static_cast<SpriteRenderer*>(r);
            if (!sprite->sprite || !sprite->sprite->texture()) continue;
            const Sprite& sp = *sprite->sprite;
            const Matrix4x4 m = r->localToWorldMatrix();
            const Rect rect = sp.rect();
            const float ppu = sp.pixelsPerUnit();
            // The pivot is in pixels from the rectangle's corner and becomes the origin. A 64 by
            // 32 sprite at 32 pixels per unit with its pivot at (32, 16) spans -1 to 1 across and
            // -0.5 to 0.5 up.
            const float x0 = -sp.pivot().x / ppu, y0 = -sp.pivot().y / ppu;
            const float x1 = x0 + rect.width / ppu, y1 = y0 + rect.height / ppu;
            const Vector3 corners[4] = {m.MultiplyPoint(Vector3(x0, y0, 0)), m.MultiplyPoint(Vector3(x0, y1, 0)),
                                        m.MultiplyPoint(Vector3(x1, y1, 0)), m.MultiplyPoint(Vector3(x1, y0, 0))};
            const float tw = static_cast<float>(sp.texture()->width()), th = static_cast<float>(sp.texture()->height());
            // The rectangle as a part of the whole texture: x = 32 and width 64 in a texture 128
            // wide give 0.25 to 0.75. Flipping swaps these ends and not the corners, so the quad
            // stays in place and only its picture is mirrored.
            float u0 = rect.x / tw, u1 = (rect.x + rect.width) / tw, v0 = rect.y / th, v1 = (rect.y + rect.height) / th;
            if (sprite->flipX) std::swap(u0, u1);
            if (sprite->flipY) std::swap(v0, v1);
            const Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
            Quad(corners, uv, sprite->color * s.color);
            // The sprite's own texture replaces the one taken from the material above.
            item.texture = TextureFor(sp.texture().get());
        } else if (c.kind == Kind::Line) {
            auto* line = static_cast<LineRenderer*>(r);
            std::vector<Vector3> points = line->GetPositions();
            if (!line->useWorldSpace) {
                const Matrix4x4 m = r->localToWorldMatrix();
                for (auto& p : points) p = m.MultiplyPoint(p);
            }
            // Closes the loop by repeating the first point. With only two points this would just
            // run back along the same segment, so it needs three.
            if (line->loop && points.size() > 2) points.push_back(points.front());
            Ribbon(points, line->startWidth, line->endWidth, line->startColor * s.color, line->endColor * s.color, eye);
        } else if (c.kind == Kind::Trail) {
            auto* trail = static_cast<TrailRenderer*>(r);
            std::vector<Vector3> points;
            // Newest last, as the trail grows from its object.
            for (int i = 0; i < trail->positionCount(); ++i) points.push_back(trail->GetPosition(i));
            // The object's present position joins the recorded points as the newest. After the
            // reversal it comes first, so the start width and start colour apply at the object and
            // the end values at the oldest point.
            if (go->transform()) points.push_back(go->transform()->position());
            std::reverse(points.begin(), points.end());
            Ribbon(points, trail->startWidth * trail->widthMultiplier, trail->endWidth * trail->widthMultiplier,
                   trail->startColor * s.color, trail->endColor * s.color, eye);
        } else if (c.kind == Kind::Particles) {
            auto* system = go->GetComponent<ParticleSystem>();
            if (!system) continue;
            const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
            const Matrix4x4 m = r->localToWorldMatrix();
            for (const Particle& p : system->GetParticles()) {
                // Local particles move along with their object and need its matrix, while the
                // others are already in world space. The corners are spread along the camera's
                // right and up axes, so every particle faces the camera.
                const Vector3 centre = local ? m.MultiplyPoint(p.position) : p.position;
                const float half = p.startSize * 0.5f;
                const Vector3 corners[4] = {centre - right * half - up * half, centre - right * half + up * half,
                                            centre + right * half + up * half, centre + right * half - up * half};
                const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                Quad(corners, uv, p.startColor * s.color);
            }
        }
        item.indexCount = static_cast<int>(gStreamIndices.size()) - item.firstIndex;
        if (item.indexCount > 0) transparent.push_back(item);
    }
    // This frame's mesh submissions, for every camera or the one they name.
    for (const internal::MeshSubmission& submission : internal::GraphicsState::Get().drawnSubmissions) {
        const Mesh* mesh = submission.mesh.Get();
        const Material* material = submission.material.Get();
        if (!mesh || !material || !(camera.cullingMask & (1 << submission.record.layer))) continue;
        if (submission.forOneCamera && submission.camera.Get() != &camera) continue;
        const MaterialState& s = StateFor(*material);
        if (s.brush) continue;
        const auto& properties = submission.record.properties;
        Item item;
        item.state = s.batch;
        item.mesh = mesh;
        // Forces the requested submesh into the mesh's range: -1 becomes 0, and 5 on a mesh with
        // two submeshes becomes 1.
        item.subMesh = std::clamp(submission.record.subMesh, 0, std::max(mesh->subMeshCount() - 1, 0));
        item.matrix = submission.record.matrix;
        // Looks for the submission's own colour under the name this material uses for its main
        // colour, and falls back on the material's colour. Alpha is resolved the same way.
        item.color = Color(Find(properties, s.colorName, Vector4(s.color)));
        item.alpha = Find(properties, "_Alpha", s.alpha);
        item.batchKey = &submission;  // its own properties: never instanced with another
        item.queue = s.queue;
        item.distance = (item.matrix.MultiplyPoint(mesh->bounds().center) - eye).sqrMagnitude();
        (s.transparent ? transparent : opaque).push_back(item);
    }
    // Floating world texts: glyph quads in their objects' space.
    for (WorldText* text : WorldText::FindInScenes()) {
        if (!text->enabled() || !(camera.cullingMask & (1 << text->gameObject()->layer()))) continue;
        UIDraw draw;
        if (!CanvasGeometryBuilder::BuildWorldText(*text, draw)) continue;
        const Matrix4x4 m = text->transform()->localToWorldMatrix();
        Item item;
        item.queue = 3000;
        item.sortingOrder = text->sortingOrder;
        item.distance = (m.MultiplyPoint(Vector3::zero()) - eye).sqrMagnitude();
        item.firstIndex = static_cast<int>(gStreamIndices.size());
        item.texture = TextureFor(draw.texture.get());
        item.glyphs = true;
        // The text's indices start at 0, so they are moved up by the number of vertices already in
        // the stream. It has to be read before the text's vertices are added.
        const auto base = static_cast<uint32_t>(gStream.size());
        const Color tint = text->color;
        for (const UIVertex& v : draw.vertices) {
            const Vector3 p = m.MultiplyPoint(v.position);
            const Color c = v.color * tint;
            gStream.push_back({p.x, p.y, p.z, v.uv.x, v.uv.y, c.r, c.g, c.b, c.a});
        }
        for (uint32_t index : draw.indices) gStreamIndices.push_back(base + index);
        item.indexCount = static_cast<int>(draw.indices.size());
        transparent.push_back(item);
    }
}

void GLRenderer::DrawMeshItems(std::vector<Item>& items, size_t begin, size_t end, const Matrix4x4& view,
                               const Matrix4x4& viewProjection, Rect viewport) {
    // Draws items begin to end - 1 as one instanced call. Mesh, submesh and state are read from
    // the first alone, so the caller must pass a run that agrees on them; only matrix, colour and
    // alpha are taken from each item. The items' states have to be batch states, and ApplyBlend
    // must already have been called.
    const Item& first = items[begin];
    const MaterialState& s = *first.state;
    GpuMesh* gpu = MeshFor(*first.mesh);
    if (!gpu || first.subMesh >= static_cast<int>(gpu->subs.size())) return;
    const auto& sub = gpu->subs[static_cast<size_t>(first.subMesh)];
    if (sub.count == 0) return;
    Program& p = MeshProgram(s.features);
    if (!p.id) return;
    glUseProgram(p.id);
    SetMatrix(p.U("u_viewProjection"), viewProjection);
    SetMatrix(p.U("u_view"), view);
    glUniform4f(p.U("u_mainTexST"), s.textureST.x, s.textureST.y, s.textureST.z, s.textureST.w);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(s.texture.get()));
    glUniform1i(p.U("u_mainTex"), 0);
    // The mask goes to the second texture unit. The first is made active again afterwards, because
    // other code here binds and uploads textures on the assumption that unit 0 is active.
    if (s.features & kCarvable) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, TextureFor(s.mask.get()));
        glUniform1i(p.U("u_maskTex"), 1);
        glActiveTexture(GL_TEXTURE0);
    }
    const Light* light = _light.Get();
    // Points from the surface towards the light, hence the minus. With no light the upward default
    // does no harm, since the light's colour is black and only ambient and emission remain.
    const Vector3 toLight = light && light->transform() ? -light->transform()->forward() : Vector3(0, 1, 0);
    const Color lightColor = light ? light->color * light->intensity : Color::black();
    const Color ambient = RenderSettings::ambientLight * RenderSettings::ambientIntensity;
    glUniform3f(p.U("u_lightDirection"), toLight.x, toLight.y, toLight.z);
    glUniform3f(p.U("u_lightColor"), lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(p.U("u_ambient"), ambient.r, ambient.g, ambient.b);
    glUniform3f(p.U("u_emission"), s.emission.r, s.emission.g, s.emission.b);
    glUniform1f(p.U("u_cutoff"), s.cutoff);
    glUniform4f(p.U("u_fog"), RenderSettings::fogColor.r, RenderSettings::fogColor.g, RenderSettings::fogColor.b,
                RenderSettings::fogDensity);
    glUniform3f(p.U("u_fogRange"), static_cast<float>(RenderSettings::fogMode), RenderSettings::fogStartDistance,
                RenderSettings::fogEndDistance);
    glUniform4f(p.U("u_towerPosition"), s.towerPosition.x, s.towerPosition.y, s.towerPosition.z, s.towerPosition.w);
    glUniform1f(p.U("u_sectorColored"), s.sectorColored);
    glUniform4f(p.U("u_seeThrough"), Shader::GetGlobalFloat("CenterX"), Shader::GetGlobalFloat("CenterY"),
                Shader::GetGlobalFloat("Radius"), Shader::GetGlobalFloat("OutlineSize"));
    glUniform2f(p.U("u_seeThroughAlpha"), Shader::GetGlobalFloat("Alpha"), Shader::GetGlobalFloat("OffsetY"));
    glUniform2f(p.U("u_viewportSize"), viewport.width, viewport.height);
    glUniform2f(p.U("u_viewportOrigin"), viewport.x, viewport.y);

    // One record per item in the order of the list, which for transparent items is back to front;
    // GL draws instances in order, so blending stays right within the batch.
    _instanceData.clear();
    for (size_t i = begin; i < end; ++i) AppendInstance(items[i].matrix, items[i].color, items[i].alpha);
    glBindVertexArray(gpu->vao);
    UploadInstances();
    const auto count = static_cast<GLsizei>(end - begin);
    glDrawElementsInstanced(sub.mode, sub.count, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<size_t>(sub.first) * sizeof(uint32_t)), count);
    glBindVertexArray(0);
    ++_stats.drawCalls;
    _stats.instances += count;
    // A mesh of 36 indices drawn 5 times counts as 12 * 5 = 60 triangles. Line submeshes are left
    // out of the count.
    if (sub.mode == GL_TRIANGLES) _stats.triangles += sub.count / 3 * count;
}

void GLRenderer::DrawStream(const std::vector<StreamVertex>& vertices, const std::vector<uint32_t>& indices,
                            GLuint texture, const Matrix4x4& matrix, bool alphaFromRed, bool additive,
                            const UIDraw* effects) {
    // Uploads the whole vertex array and draws the given indices with the streaming program. The
    // caller sets depth, culling and stencil; blending is set here and stays on afterwards.
    // Vertices are expected in whatever space the matrix takes to the screen.
    if (indices.empty()) return;
    // The plain program stays free of the effects' instructions: most draws have none.
    const bool withEffects = effects && (effects->grayscale > 0 || effects->shine);
    Program& p = Use(withEffects ? ProgramKind::SpriteEffects : ProgramKind::Sprite);
    SetMatrix(p.U("u_viewProjection"), matrix);
    if (withEffects) {
        glUniform1f(p.U("u_grayscale"), effects->grayscale);
        // A draw may have grayscale without shine. The band is then all zeros, so that values left
        // over in the uniform from an earlier draw do not apply.
        const Vector4 band = effects->shine ? effects->shineBand : Vector4();
        glUniform4f(p.U("u_shine"), band.x, band.y, band.z, band.w);
        glUniform2f(p.U("u_shineDirection"), effects->shineDirection.x, effects->shineDirection.y);
        SetMatrix(p.U("u_effectSpace"), effects->effectSpace);
    }
    glUniform1i(p.U("u_alphaFromRed"), alphaFromRed ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : _white);
    glUniform1i(p.U("u_mainTex"), 0);
    glEnable(GL_BLEND);
    // Additive drawing leaves the colour behind at full strength and adds to it, so it can only
    // brighten. The alpha factors are the same in both cases.
    if (additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    // glBufferData gives the buffer new storage each time, so GL need not wait for an earlier draw
    // that may still be reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(StreamVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(indices.size() / 3);
}

// Draws one camera into one target: clear, collect, opaque meshes, transparent items, then the
// canvases that belong to it. The scale turns the camera's pixel rectangle into the target's
// pixels, so at 0.5 a rectangle of 1920 by 1080 becomes 960 by 540; it is 1 for render textures.
void GLRenderer::RenderCamera(Camera& camera, Target& target, float scale) {
    ++_stats.cameras;
    glBindFramebuffer(GL_FRAMEBUFFER, target.msaaFramebuffer ? target.msaaFramebuffer : target.framebuffer);
    const Rect px = camera.pixelRect();
    const int x = static_cast<int>(std::lround(px.x * scale)), y = static_cast<int>(std::lround(px.y * scale));
    const int w = std::max(1, static_cast<int>(std::lround(px.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(px.height * scale)));
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor rectangle. A camera that covers only part
    // of the target needs it, or its clear would wipe what other cameras drew beside it.
    if (x > 0 || y > 0 || w < target.width || h < target.height)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        const Color c = camera.backgroundColor;
        // A render texture keeps the background's alpha so it can be laid over other things later,
        // while the screen is always cleared opaque. Skybox clears to the plain background colour
        // just as SolidColor does.
        glClearColor(c.r, c.g, c.b, camera.targetTexture ? c.a : 1.0f);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearFlags != CameraClearFlags::Nothing) {
        glDepthMask(GL_TRUE);
        glClearDepthf(1.0f);
        clear |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    const Matrix4x4 view = camera.worldToCameraMatrix();
    // The view matrix is applied first, then the projection. The frustum planes in CollectItems
    // are taken from this same product.
    const Matrix4x4 viewProjection = camera.projectionMatrix() * view;
    gStream.clear();
    gStreamIndices.clear();
    std::vector<Item> opaque, transparent;
    CollectItems(camera, viewProjection, opaque, transparent);
    const Rect viewport(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));

    // Opaque: grouped so that one mesh with one material is one instanced draw.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        // State and mesh are ordered by address. That order means nothing in itself, but it puts
        // equal ones side by side, which is all the loop below needs; the depth test sorts out
        // which surface is in front.
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.state != b.state) return a.state < b.state;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.batchKey < b.batchKey;
    });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    auto sameBatch = [](const Item& a, const Item& b) {
        // The queue need not be compared, because it is part of the signature behind the state.
        // Stream items have no mesh and never match, since they are merged in a way of their own
        // further down.
        return a.state == b.state && a.mesh == b.mesh && a.subMesh == b.subMesh && a.batchKey == b.batchKey &&
               a.mesh != nullptr;
    };
    // Each step takes the longest run of matching items from i to j - 1. The items A A B become
    // two draws, the first with two instances.
    for (size_t i = 0; i < opaque.size();) {
        size_t j = i + 1;
        while (j < opaque.size() && sameBatch(opaque[i], opaque[j])) ++j;
        ApplyBlend(*opaque[i].state, false);
        DrawMeshItems(opaque, i, j, view, viewProjection, viewport);
        i = j;
    }

    // Transparent: back to front within queue and sorting order; neighbours that match still batch.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
    // Only neighbours are merged here, because the order has to survive: A A B A gives three
    // draws, not two. Pulling the last A forward would blend it before B.
    for (size_t i = 0; i < transparent.size();) {
        size_t j = i + 1;
        if (transparent[i].mesh) {
            while (j < transparent.size() && sameBatch(transparent[i], transparent[j])) ++j;
            ApplyBlend(*transparent[i].state, true);
            DrawMeshItems(transparent, i, j, view, viewProjection, viewport);
        } else {
            // Sorting has scattered the index ranges, so those of a run are copied together in
            // drawing order. The vertices stay where they are, as the indices still point to them.
            std::vector<uint32_t> indices;
            while (true) {
                // j - 1 is always the last item accepted. Its indices are added first, then the
                // next one is looked at, and the run ends at a mesh or at a change of texture,
                // blending or glyph handling.
                const Item& it = transparent[j - 1];
                indices.insert(indices.end(), gStreamIndices.begin() + it.firstIndex,
                               gStreamIndices.begin() + it.firstIndex + it.indexCount);
                if (j >= transparent.size() || transparent[j].mesh || transparent[j].texture != transparent[i].texture ||
                    transparent[j].additive != transparent[i].additive || transparent[j].glyphs != transparent[i].glyphs)
                    break;
                ++j;
            }
            glDisable(GL_CULL_FACE);
            // Stream items are tested against depth but do not write it, so overlapping ones all
            // blend.
            glDepthMask(GL_FALSE);
            glDepthFunc(GL_LEQUAL);  // a mesh batch before may have asked for another comparison
            DrawStream(gStream, indices, transparent[i].texture, viewProjection, transparent[i].glyphs,
                       transparent[i].additive);
        }
        i = j;
    }
    // Depth writes are switched back on because the stream draws turned them off, and a depth
    // clear would have no effect while they are.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawCanvases(&camera, &viewProjection, w, h);
}

// Reports which effects would change the picture, as bits that also pick the post program. An
// effect with neutral settings counts as absent, and with none at all RenderFrame can drop the
// full-screen pass. A bit is set only if the component exists, which is what lets PostProcess use
// its pointers after testing the bit alone.
unsigned GLRenderer::ActiveEffects(const VolumeProfile& profile) {
    auto* bloom = profile.Get<Bloom>();
    auto* vignette = profile.Get<Vignette>();
    auto* adjust = profile.Get<ColorAdjustments>();
    auto* chromatic = profile.Get<ChromaticAberration>();
    auto* lens = profile.Get<LensDistortion>();
    unsigned effects = 0;
    if (bloom && bloom->active && bloom->intensity.value() > 0) effects |= kPostBloom;
    if (vignette && vignette->active && vignette->intensity.value() > 0) effects |= kPostVignette;
    if (adjust && adjust->active &&
        (adjust->postExposure.value() != 0 || adjust->contrast.value() != 0 || adjust->saturation.value() != 0 ||
         adjust->hueShift.value() != 0 || adjust->colorFilter.value() != Color::white()))
        effects |= kPostAdjust;
    if (chromatic && chromatic->active && chromatic->intensity.value() > 0) effects |= kPostChromatic;
    // Lens distortion works in both directions, so unlike the other intensities a negative one
    // counts too.
    if (lens && lens->active && lens->intensity.value() != 0) effects |= kPostLens;
    return effects;
}

void GLRenderer::PostProcess(int width, int height, const VolumeProfile& profile, unsigned effects) {
    auto* vignette = profile.Get<Vignette>();
    auto* bloom = profile.Get<Bloom>();
    auto* adjust = profile.Get<ColorAdjustments>();
    auto* chromatic = profile.Get<ChromaticAberration>();
    auto* lens = profile.Get<LensDistortion>();
    const bool bloomOn = effects & kPostBloom;

    // The scene may be multisampled, and the passes below sample its plain texture, so this has to
    // come first.
    Resolve(_scene);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(_emptyVao);
    if (bloomOn) {
        // A quarter of the scene in each direction, so 1920 by 1080 becomes 480 by 270, a
        // sixteenth of the pixels to fill. Linear filtering on the target smooths it when it is
        // read back at full size.
        EnsureTarget(_bloom, std::max(1, _scene.width / 4), std::max(1, _scene.height / 4), 1, false);
        glBindFramebuffer(GL_FRAMEBUFFER, _bloom.framebuffer);
        glViewport(0, 0, _bloom.width, _bloom.height);
        Program& b = Use(ProgramKind::Bloom);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _scene.texture);
        glUniform1i(b.U("u_source"), 0);
        glUniform2f(b.U("u_texel"), 1.0f / static_cast<float>(_bloom.width), 1.0f / static_cast<float>(_bloom.height));
        glUniform1f(b.U("u_threshold"), bloom->threshold.value());
        // Three vertices without any buffer: one triangle that covers the viewport.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_stats.drawCalls;
    }
    const bool vignetteOn = effects & kPostVignette, adjustOn = effects & kPostAdjust;
    const bool chromaticOn = effects & kPostChromatic, lensOn = effects & kPostLens;
    glBindFramebuffer(GL_FRAMEBUFFER, _final.framebuffer);
    glViewport(0, 0, width, height);
    // One program for each combination of effects, built the first time it occurs. The one without
    // effects comes from Initialize and serves when only the render scale differs: it then just
    // stretches the scene to the final size.
    Program& p = _postPrograms[effects];
    if (!p.id) p.id = BuildProgram(ProgramKind::Post, effects);
    glUseProgram(p.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _scene.texture);
    glUniform1i(p.U("u_source"), 0);
    if (bloomOn) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, _bloom.texture);
        glUniform1i(p.U("u_bloom"), 1);
        glActiveTexture(GL_TEXTURE0);
        const Color tint = bloom->tint.value();
        glUniform2f(p.U("u_bloomParams"), bloom->intensity.value(), 0);
        glUniform3f(p.U("u_bloomTint"), tint.r, tint.g, tint.b);
    }
    if (vignetteOn) {
        const Color vc = vignette->color.value();
        glUniform4f(p.U("u_vignetteColor"), vc.r, vc.g, vc.b, vignette->intensity.value() * 1.5f);
        const Vector2 centre = vignette->center.value();
        glUniform4f(p.U("u_vignetteShape"), centre.x, centre.y, vignette->smoothness.value(),
                    vignette->rounded.value() ? 1.0f : 0.0f);
        glUniform1f(p.U("u_aspect"), static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    }
    if (adjustOn) {
        glUniform4f(p.U("u_adjust"), adjust->postExposure.value(), adjust->contrast.value(),
                    adjust->saturation.value(), adjust->hueShift.value());
        const Color filter = adjust->colorFilter.value();
        glUniform3f(p.U("u_colorFilter"), filter.r, filter.g, filter.b);
    }
    if (chromaticOn) glUniform1f(p.U("u_chromatic"), chromatic->intensity.value());
    if (lensOn) {
        const Vector2 centre = lens->center.value();
        glUniform4f(p.U("u_lens"), lens->intensity.value() * 0.5f, lens->scale.value(), centre.x, centre.y);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++_stats.drawCalls;
}

void GLRenderer::RenderFrame(int width, int height) {
    if (!_ready) return;
    // Advances before anything is looked up, since each lastUsed stamp of this frame and the
    // "drawn last frame" test in PrepareRenderers are measured against it.
    ++_frame;
    _stats = FrameStats{};
    RenderPipelineAsset* pipeline = QualitySettings::renderPipeline();
    const float scale = pipeline ? pipeline->renderScale() : 1.0f;
    const int samples = pipeline ? std::max(pipeline->msaaSampleCount(), 1) : 1;
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    const VolumeProfile profile = VolumeManager::Evaluate();
    const unsigned effects = ActiveEffects(profile);
    // Without effects or scaling the cameras draw straight into the final target (through a
    // multisampled target that resolves into it when MSAA is on): no full-screen pass.
    const bool direct = effects == 0 && sceneWidth == width && sceneHeight == height;
    EnsureTarget(_final, width, height, 1, true);
    // Three ways to the final picture: with no effects, no scaling and one sample the cameras draw
    // into it directly; with several samples they draw into the scene target, which is then
    // resolved by a blit; otherwise PostProcess carries it over. The scene target is freed in the
    // first case, as nothing reads it.
    if (direct && samples == 1)
        FreeTarget(_scene);
    else
        EnsureTarget(_scene, sceneWidth, sceneHeight, samples, true);
    Target& sceneTarget = direct && samples == 1 ? _final : _scene;
    // Cameras give their rectangles in window pixels. A window 1280 wide at a render scale of 1.5
    // has a scene target 1920 wide, so rectangles are multiplied by 1.5.
    const float sceneScale = static_cast<float>(sceneTarget.width) / static_cast<float>(std::max(width, 1));

    // Global state every material's draw depends on: a change makes each state be worked out again.
    const bool fog = RenderSettings::fog, seeThrough = Shader::GetGlobalFloat("Alpha") > 0;
    // Only switching counts: the see-through value going from 0.2 to 0.8 keeps the epoch, since
    // both are above 0 and the states come out the same. It has to happen before PrepareRenderers,
    // which compares the epoch to decide whether slots are still good.
    if (fog != _fog || seeThrough != _seeThrough) {
        _fog = fog;
        _seeThrough = seeThrough;
        ++_epoch;
    }
    PrepareRenderers();
    // Built once and shared by all cameras and the final overlay, then emptied at the end of the
    // frame.
    _canvases = CanvasGeometryBuilder::BuildAll();
    _light = Ref<Light>(MainLight());
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::FindInScenes())
        if (c->enabled()) cameras.push_back(c);
    // Cameras drawing into textures first, so screen cameras can sample them this frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // Within each of the two groups a lower depth draws earlier, so cameras with a higher
        // depth land on top. Equal depths keep the order in which they were found.
        if ((a->targetTexture != nullptr) != (b->targetTexture != nullptr)) return a->targetTexture != nullptr;
        return a->depth < b->depth;
    });
    // Black where no camera draws, unless the first screen camera clears the whole screen itself.
    auto firstScreen = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture; });
    const bool covered = firstScreen != cameras.end() && (*firstScreen)->rect == Rect(0, 0, 1, 1) &&
                         ((*firstScreen)->clearFlags == CameraClearFlags::SolidColor ||
                          (*firstScreen)->clearFlags == CameraClearFlags::Skybox);
    if (!covered) {
        glBindFramebuffer(GL_FRAMEBUFFER,
                          sceneTarget.msaaFramebuffer ? sceneTarget.msaaFramebuffer : sceneTarget.framebuffer);
        glViewport(0, 0, sceneTarget.width, sceneTarget.height);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    for (Camera* camera : cameras) {
        if (camera->targetTexture) {
            if (Target* target = TargetFor(*camera->targetTexture)) RenderCamera(*camera, *target, 1.0f);
        } else {
            RenderCamera(*camera, sceneTarget, sceneScale);
        }
    }
    if (!direct) {
        PostProcess(width, height, profile, effects);
    } else if (&sceneTarget == &_scene) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _scene.msaaFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _final.framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _final.framebuffer);
        glViewport(0, 0, width, height);
    } else {
        glViewport(0, 0, width, height);
    }
    if (!_canvases.empty()) {
        // The mask has to be open for the clear to reach all eight stencil bits. Starting from
        // zero keeps marks that the cameras' draws left there from affecting the overlay canvases.
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    DrawCanvases(nullptr, nullptr, width, height);
    _canvases.clear();
    DrawLabels(width, height);
    // Holds plain pointers to renderers that may be destroyed before the next frame, so it is
    // emptied as soon as the cameras are done.
    _drawables.clear();
    Evict();
}

void GLRenderer::Evict() {
    // What goes has been unused for hundreds of frames: a look every so often finds it soon enough.
    if (_frame % kEvictEveryFrames != 0) return;
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // Erasing hands back the next position, so only the other branch moves on. What goes is
        // not lost: MeshFor and TextureFor build it again from the engine's own copy if it is
        // needed later.
        if (_frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsed > kEvictAfterFrames) {
            // The entry may hold id 0 if its texture never had pixels; GL ignores a delete of 0.
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    // A batch is used whenever a state of its signature is, so it goes no earlier than they do.
    auto stale = [this](auto& entry) { return _frame - entry.second->lastUsed > kEvictAfterFrames; };
    std::erase_if(_materialStates, stale);
    std::erase_if(_batchStates, stale);
}

}  // namespace engine::gl
