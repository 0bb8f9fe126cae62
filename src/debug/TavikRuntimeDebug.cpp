/*
 * Turns debug calls into stored entries and draws them over the following frames. A static call
 * finds or creates the overlay object, and the matching Register method fills a free slot in a
 * vector. OnLateFrame batches the lines into two meshes, submits them, and ages lines and timed
 * labels. Labels are drawn in a GUI pass that OnCreate adds and OnDestroyed removes. That pass and
 * TickTexts work through the entry flags: a timed label is released, and an attached one gets new
 * text, after the pass has marked it.
 */
#include "debug/TavikRuntimeDebug.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <utility>

namespace game {

namespace {

constexpr std::size_t kInitialCapacity = 16;
// The line shader's depth comparisons.
constexpr int kZTestLessEqual = 4;
constexpr int kZTestOff = 0;

// Reuses the first unoccupied slot and grows the vector when there is none, so expired entries
// make room for new ones. The slot is still marked free on return, and the caller has to set
// `occupied`. The reference is good until the vector next grows.
template <class Entry>
Entry& FreeSlot(std::vector<Entry>& entries) {
    for (Entry& entry : entries) {
        if (!entry.occupied) return entry;
    }
    return entries.emplace_back();
}

}  // namespace

// --- BatchedLineDraw ---

TavikRuntimeDebug::BatchedLineDraw::BatchedLineDraw(bool depthTest)
    : _mesh(std::make_shared<engine::Mesh>()),
      _mat(std::make_shared<engine::Material>(engine::Shader::Find("Hidden/Internal-Colored"))) {
    _mesh->MarkDynamic();
    _mat->SetInt("_ZTest", depthTest ? kZTestLessEqual : kZTestOff);
}

TavikRuntimeDebug::BatchedLineDraw::~BatchedLineDraw() { Dispose(); }

// Lines share no vertices, so both ends carry the colour and the indices are the last two
// positions: the second line makes the count 4 and adds indices 2 and 3. The mesh sees nothing of
// this before BuildBatch.
void TavikRuntimeDebug::BatchedLineDraw::AddLine(engine::Vector3 from, engine::Vector3 to, engine::Color color) {
    _vertices.push_back(from);
    _vertices.push_back(to);
    _colors.push_back(color);
    _colors.push_back(color);
    const int count = static_cast<int>(_vertices.size());
    _indices.push_back(count - 2);
    _indices.push_back(count - 1);
}

void TavikRuntimeDebug::BatchedLineDraw::Clear() {
    if (_mesh) _mesh->Clear();
    _vertices.clear();
    _colors.clear();
    _indices.clear();
}

void TavikRuntimeDebug::BatchedLineDraw::BuildBatch() {
    if (!_mesh) return;
    _mesh->SetVertices(_vertices);
    _mesh->SetColors(_colors);
    _mesh->SetIndices(_indices, engine::MeshTopology::Lines, 0);
}

// Leaves mesh() null, which TickAndDrawLines takes as the sign to draw nothing. A second call, as
// from the destructor after OnDestroyed, finds empty pointers and does nothing.
void TavikRuntimeDebug::BatchedLineDraw::Dispose() {
    _mesh.reset();
    _mat.reset();
}

// --- the static drawing operations ---

#if ENGINE_DEBUG_BUILD
void TavikRuntimeDebug::DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration,
                                 bool depthTest) {
    CheckAndBuildHiddenRTDrawObject();
    if (TavikRuntimeDebug* overlay = Instance()) overlay->RegisterLine(start, end, color, duration, !depthTest);
}

void TavikRuntimeDebug::DrawRay(engine::Vector3 start, engine::Vector3 dir, engine::Color color, float duration,
                                bool depthTest) {
    CheckAndBuildHiddenRTDrawObject();
    if (TavikRuntimeDebug* overlay = Instance()) overlay->RegisterLine(start, start + dir, color, duration, !depthTest);
}

void TavikRuntimeDebug::DrawText(engine::Vector3 pos, const std::string& text, engine::Color color, std::int32_t size,
                                 float duration, bool popUp) {
    CheckAndBuildHiddenRTDrawObject();
    if (TavikRuntimeDebug* overlay = Instance()) overlay->RegisterDrawText(pos, text, color, size, duration, popUp);
}

void TavikRuntimeDebug::AttachText(engine::Transform* transform, std::function<std::string()> strFunc,
                                   engine::Vector3 offset, engine::Color color, std::int32_t size) {
    CheckAndBuildHiddenRTDrawObject();
    if (TavikRuntimeDebug* overlay = Instance())
        overlay->RegisterAttachText(transform, std::move(strFunc), offset, color, size);
}
#endif

void TavikRuntimeDebug::CheckAndBuildHiddenRTDrawObject() {
    if (_instance) return;
    _instance = engine::FindObjectOfType<TavikRuntimeDebug>(true);
    if (_instance) return;
    engine::GameObject* object = engine::GameObject::Create(GO_NAME);
    _instance = object->AddComponent<TavikRuntimeDebug>();
    if (engine::Application::isPlaying()) engine::DontDestroyOnLoad(object);
}

engine::Camera* TavikRuntimeDebug::GetDebugDrawCamera() { return engine::Camera::main(); }

void TavikRuntimeDebug::Clear() {
    _drawTextEntries.clear();
    _lineEntries.clear();
    // The meshes still hold the old lines until the next rebuild.
    _linesNeedRebuild = true;
}

// --- lifecycle ---

void TavikRuntimeDebug::OnCreate() {
    CheckInitialized();
    // The pass holds a Ref and tests it before drawing, so a call after the overlay has gone does
    // nothing.
    engine::Ref<TavikRuntimeDebug> self(this);
    _guiPass = engine::GUI::AddPass([self] {
        if (self) self->DrawTextOnGUI();
    });
}

void TavikRuntimeDebug::OnLateFrame() {
    TickAndDrawLines();
    TickTexts();
}

void TavikRuntimeDebug::OnDestroyed() {
    engine::GUI::RemovePass(_guiPass);
    _guiPass = 0;
    if (_ZTestBatch) _ZTestBatch->Dispose();
    if (_AlwaysBatch) _AlwaysBatch->Dispose();
}

// Called from OnCreate and from the Register methods, so whichever comes first sets up the batches
// and the text style.
void TavikRuntimeDebug::CheckInitialized() {
    if (_initialized) return;
    _initialized = true;
    _ZTestBatch = std::make_unique<BatchedLineDraw>(true);
    _AlwaysBatch = std::make_unique<BatchedLineDraw>(false);
    _lineEntries.reserve(kInitialCapacity);
    _drawTextEntries.reserve(kInitialCapacity);
    _attachTextEntries.reserve(kInitialCapacity);
    _textStyle = engine::GUIStyle{};
    _textStyle.alignment = engine::TextAnchor::UpperLeft;
}

// --- registration ---

void TavikRuntimeDebug::RegisterLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float timer,
                                     bool noZTest) {
    CheckInitialized();
    DrawLineEntry& entry = FreeSlot(_lineEntries);
    entry = DrawLineEntry{true, start, end, color, timer, noZTest};
    _linesNeedRebuild = true;
}

void TavikRuntimeDebug::RegisterDrawText(engine::Vector3 anchor, const std::string& text, engine::Color color,
                                         std::int32_t size, float timer, bool popUp) {
    CheckInitialized();
    DrawTextEntry& entry = FreeSlot(_drawTextEntries);
    // `timer` goes in twice: as the time left, which counts down, and as the full duration, which
    // pop-up labels need for their ratio. The flag starts with DrawnGizmo set, so the GUI pass
    // alone is still awaited.
    entry = DrawTextEntry{true, text, anchor, size, color, timer, popUp, timer, DrawnGizmo};
}

void TavikRuntimeDebug::RegisterAttachText(engine::Transform* target, std::function<std::string()> strFunc,
                                           engine::Vector3 offset, engine::Color color, std::int32_t size) {
    CheckInitialized();
    AttachTextEntry& entry = FreeSlot(_attachTextEntries);
    entry.transform = target;
    entry.strFunc = std::move(strFunc);
    entry.offset = offset;
    entry.color = color;
    entry.size = size;
    // The first text is fetched here, so the label has content even if it is drawn before the next
    // TickTexts.
    entry.content = entry.strFunc ? entry.strFunc() : std::string();
    entry.flag = DrawnGizmo;
    entry.occupied = true;
}

// --- per frame ---

void TavikRuntimeDebug::TickAndDrawLines() {
    if (!_ZTestBatch || !_AlwaysBatch || !_ZTestBatch->mesh() || !_AlwaysBatch->mesh()) return;
    // Rebuilding before the draw lets lines registered since the last frame appear in this one.
    if (_linesNeedRebuild) {
        RebuildDrawLineBatchMesh();
        _linesNeedRebuild = false;
    }
    const engine::Matrix4x4 origin = engine::Matrix4x4::identity();
    engine::Graphics::DrawMesh(*_AlwaysBatch->mesh(), origin, _AlwaysBatch->mat(), DrawLineLayer);
    engine::Graphics::DrawMesh(*_ZTestBatch->mesh(), origin, _ZTestBatch->mat(), DrawLineLayer);

    const float step = engine::Time::deltaTime();
    // Ageing after the draw gives a line of duration 0 its one frame: it is drawn, then a step of
    // 0.016 takes the timer to -0.016 and frees the slot. With a step of 0 the timer stays at 0
    // and the line remains.
    for (DrawLineEntry& entry : _lineEntries) {
        if (!entry.occupied) continue;
        entry.timer -= step;
        if (entry.timer < 0) {
            entry.occupied = false;
            _linesNeedRebuild = true;
        }
    }
}

// Both batches are refilled from scratch, because a freed slot can lie anywhere in the list.
void TavikRuntimeDebug::RebuildDrawLineBatchMesh() {
    _ZTestBatch->Clear();
    _AlwaysBatch->Clear();
    for (const DrawLineEntry& entry : _lineEntries) {
        if (!entry.occupied) continue;
        (entry.noZTest ? *_AlwaysBatch : *_ZTestBatch).AddLine(entry.start, entry.end, entry.color);
    }
    _ZTestBatch->BuildBatch();
    _AlwaysBatch->BuildBatch();
}

// An attached label has no timer: it ends when its object does, and its callback runs again once
// the last text has been drawn.
void TavikRuntimeDebug::TickTexts() {
    const float step = engine::Time::deltaTime();
    for (DrawTextEntry& entry : _drawTextEntries) {
        if (!entry.occupied) continue;
        entry.timer -= step;
        // Freed only once drawn, so a label always reaches the screen.
        if (entry.timer < 0 && entry.flag == DrawnAll) entry.occupied = false;
    }
    for (AttachTextEntry& entry : _attachTextEntries) {
        if (!entry.occupied) continue;
        if (!entry.transform) {
            entry.occupied = false;
            // Dropping the callback releases whatever it captured, as a free slot may wait long
            // for reuse.
            entry.strFunc = nullptr;
        } else if (entry.flag == DrawnAll) {
            entry.content = entry.strFunc ? entry.strFunc() : std::string();
            entry.flag = DrawnGizmo;
        }
    }
}

void TavikRuntimeDebug::DrawTextOnGUI() {
    const engine::Camera* camera = GetDebugDrawCamera();
    // Without a camera no label gets its DrawnGUI mark, so expired ones wait for a camera.
    if (!camera) return;
    for (DrawTextEntry& entry : _drawTextEntries) {
        if (!entry.occupied) continue;
        GUIDrawTextEntry(*camera, entry);
        entry.flag |= DrawnGUI;
    }
    for (AttachTextEntry& entry : _attachTextEntries) {
        if (!entry.occupied) continue;
        GUIAttachTextEntry(*camera, entry);
        entry.flag |= DrawnGUI;
    }
}

void TavikRuntimeDebug::GUIDrawTextEntry(const engine::Camera& camera, DrawTextEntry& entry) {
    float rise = 0;
    // A pop-up label of no duration has no time ratio: it stays where it starts.
    if (entry.popUp && entry.duration > 0) {
        // The ratio falls from 1 to 0, so the label rises quickly at first and then slows. At size
        // 12, half the time gives (1 - 0.25) x 12 x -1.5 = -13.5 and the end gives -18; negative
        // is up.
        const float t = entry.timer / entry.duration;
        rise = (1 - t * t) * static_cast<float>(entry.size) * -1.5f;
    }
    DrawLabel(camera.WorldToScreenPoint(entry.anchor), rise, entry.content, entry.color, entry.size);
}

void TavikRuntimeDebug::GUIAttachTextEntry(const engine::Camera& camera, AttachTextEntry& entry) {
    if (!entry.transform) return;
    DrawLabel(camera.WorldToScreenPoint(entry.transform->position() + entry.offset), 0, entry.content, entry.color,
              entry.size);
}

void TavikRuntimeDebug::DrawLabel(engine::Vector3 screenPoint, float riseY, const std::string& content,
                                  engine::Color color, std::int32_t size) {
    // The interface's y grows downwards.
    const float y = static_cast<float>(engine::Screen::height()) - screenPoint.y + riseY;
    // One style serves both kinds of label, so colour and size are set per call, and before
    // CalcSize, whose result depends on the font size.
    _textStyle.textColor = color;
    _textStyle.fontSize = size;
    const engine::Vector2 extent = _textStyle.CalcSize(content);
    engine::GUI::Label(engine::Rect(screenPoint.x, y, extent.x, extent.y), content, _textStyle);
}

}  // namespace game
