/*
 * Collects debug items submitted through static calls and shows them from OnFrame. A static call
 * finds or makes the one toolkit through Instance() and appends a record to one of its lists;
 * without a toolkit the item is dropped. OnFrame runs its steps in a fixed order: the debug camera
 * first, because it submits lines itself, then lines, billboards, texts, log messages and graphs.
 * The steps whose items expire show their list before ageing it, so an item with a lifetime of
 * zero still gets one turn. Billboards do not age and stay listed until removed.
 */
#include "debug/Varrow.h"
#include "debug/VarrowMath.h"
#include "debug/VarrowTemplates.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HideFlags.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/ui/WorldText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr int kDrawLayer = 1;

// An item whose time is up, or whose time is not a number, frees its slot.
bool Expired(float remaining) { return !(remaining > 0); }

// Counts every item down, last first, and drops those whose time is up.
template <class T>
void CountDown(std::vector<T>& items, float T::*remaining, float delta) {
    // Walking backwards keeps erase from shifting items not yet visited. With a delta of 0.02, a
    // lifetime of 0.05 goes to 0.03, 0.01 and then -0.01, so the item is shown in three frames; a
    // lifetime of 0 is dropped after its first.
    for (size_t i = items.size(); i-- > 0;) {
        items[i].*remaining -= delta;
        if (Expired(items[i].*remaining)) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Returns null when the shader is missing, and the drawing steps test for that before they draw.
// The items still age, so a missing shader does not let the line list pile up.
std::shared_ptr<engine::Material> MakeMaterial(const char* shaderName, const char* zWrite) {
    std::shared_ptr<engine::Shader> shader = engine::Shader::Find(shaderName);
    if (!shader) {
        engine::Log::Warning(std::string("Debug drawing: no shader \"") + shaderName + "\"");
        return nullptr;
    }
    auto material = std::make_shared<engine::Material>(std::move(shader));
    material->SetInt("_SrcBlend", 5);
    material->SetInt("_DstBlend", 10);
    material->SetOverrideTag("ZWrite", zWrite);
    material->SetOverrideTag("ZTest", "LEqual");
    material->SetInt("_Cull", 0);
    return material;
}

}  // namespace

BatchedLine::BatchedLine(engine::Vector3 InStart, engine::Vector3 InEnd, engine::Vector3 InPivotPoint,
                         engine::Quaternion InRotation, engine::Color InColor, float InRemainLifeTime)
    : Start(InStart), End(InEnd), PivotPoint(InPivotPoint), Rotation(InRotation), Color(InColor),
      RemainLifeTime(InRemainLifeTime) {}

DebugText::DebugText(std::string Text, engine::TextAnchor TextAnchor, engine::Vector3 TextPosition,
                     engine::Quaternion TextRotation, engine::Color Color, float Size, float LifeTime)
    : m_TextString(std::move(Text)), m_TextAnchor(TextAnchor), m_TextPosition(TextPosition),
      m_TextRotation(TextRotation), m_TextColor(Color), m_Size(Size), m_RemainLifeTime(LifeTime) {}

// Starts hidden because it has no placement yet: it would otherwise appear as a unit quad at the
// default position. Call set_IsHidden(false) once it is placed.
DebugBillboard::DebugBillboard(std::shared_ptr<engine::Texture> QuadTexture)
    : m_QuadTexture(std::move(QuadTexture)), m_IsHidden(true) {}

DebugBillboard::DebugBillboard(std::shared_ptr<engine::Texture> QuadTexture, engine::Vector3 Position,
                               engine::Vector3 EulerRotation, float Width, float Height)
    : m_QuadTexture(std::move(QuadTexture)), m_Position(Position), m_EulerRotation(EulerRotation), m_Width(Width),
      m_Height(Height) {}

DebugBillboard::DebugBillboard(std::shared_ptr<engine::Texture> QuadTexture, engine::Vector3 Position,
                               engine::Vector3 EulerRotation, float Width, float Height, bool IsHidden,
                               bool IsBillboard)
    : m_QuadTexture(std::move(QuadTexture)), m_Position(Position), m_EulerRotation(EulerRotation), m_Width(Width),
      m_Height(Height), m_IsHidden(IsHidden), m_IsBillboard(IsBillboard) {}

DebugLogMessage::DebugLogMessage(std::string LogMessageText, engine::Color Color, float LifeTime)
    : m_LogMessageText(std::move(LogMessageText)), m_Color(Color), m_RemainingTime(LifeTime) {}

DebugFloatGraph::DebugFloatGraph(std::string UniqueFloatName, int SamplesCount, float GraphValueLengh,
                                 bool AutoAdjustMinMaxRange, float TimeBeforeRemove)
    : m_UniqueFloatName(std::move(UniqueFloatName)), m_SamplesCount(SamplesCount),
      m_GraphValueLengh(GraphValueLengh), m_AutoAdjustMinMaxRange(AutoAdjustMinMaxRange),
      m_TimeBeforeRemove(TimeBeforeRemove) {}

// Appends a value, then updates the labels, the range and the sample window, and restarts the
// removal countdown. A graph therefore lives as long as values keep arriving.
void DebugFloatGraph::AddValue(float NewFloatVal) {
    m_FloatValuesList.push_back(NewFloatVal);
    // The larger magnitude of the two extremes sets both labels, which keeps zero in the middle.
    // Values from -3 to 2 give labels of -3 and 3. The extremes are read after the push, since an
    // empty list would yield infinities.
    const float mx = std::abs(GetMaximumValue());
    const float mn = std::abs(GetMinimumValue());
    const float m = mx > mn ? mx : mn;
    m_MaxValue = m;
    m_MinValue = -m;
    // The range only ever grows here: starting from 1, a value of 3.5 raises it to 3.5 and a later
    // 0.2 leaves it there.
    if (m_AutoAdjustMinMaxRange && std::abs(NewFloatVal) > m_GraphValueLengh) m_GraphValueLengh = std::abs(NewFloatVal);
    // A negative sample count is treated as 0; cast directly to size_t it would become a huge
    // limit and the list would never be trimmed. With a limit of 20, the 21st value pushes out the
    // oldest one.
    const auto limit = static_cast<size_t>(std::max(m_SamplesCount, 0));
    if (m_FloatValuesList.size() > limit)
        m_FloatValuesList.erase(m_FloatValuesList.begin(),
                                m_FloatValuesList.begin() + static_cast<std::ptrdiff_t>(m_FloatValuesList.size() - limit));
    m_TimeBeforeRemoveCounter = 0;
}

// Returns positive infinity for an empty list. A NaN sample is passed over, because std::min keeps
// its first argument when the comparison fails; the argument order matters for that.
float DebugFloatGraph::GetMinimumValue() const {
    float result = std::numeric_limits<float>::infinity();
    for (float v : m_FloatValuesList) result = std::min(result, v);
    return result;
}

// Mirrors GetMinimumValue: negative infinity for an empty list, and NaN samples are passed over.
float DebugFloatGraph::GetMaximumValue() const {
    float result = -std::numeric_limits<float>::infinity();
    for (float v : m_FloatValuesList) result = std::max(result, v);
    return result;
}

Varrow::Varrow()
    : m_QvxSettings(std::make_shared<QvxSettings>()), m_Mesh(std::make_shared<engine::Mesh>("VarrowLines")),
      m_QuadMatPropertyBlock(std::make_unique<engine::MaterialPropertyBlock>()) {}

// A copy starts empty: what is waiting belongs to the toolkit it was copied from.
Varrow::Varrow(const Varrow& other)
    : Behaviour(other), m_QvxSettings(other.m_QvxSettings), m_Mesh(std::make_shared<engine::Mesh>("VarrowLines")),
      m_QuadMatPropertyBlock(std::make_unique<engine::MaterialPropertyBlock>()),
      m_FloatGraphSamplesCount(other.m_FloatGraphSamplesCount) {}

// Defined here and not in the header because the unique_ptr member needs the complete
// MaterialPropertyBlock type to destroy it, and the header only forward-declares that type.
Varrow::~Varrow() = default;

// Tries three sources in turn: the stored toolkit, one already in the loaded scenes, then a new
// copy of the template. A stored toolkit that is about to be destroyed is not handed out, since
// items given to it would be lost.
Varrow* Varrow::Instance() {
    if (Varrow* stored = s_instance.Get(); stored && !stored->IsDestroyRequested()) return stored;
    s_instance = engine::FindObjectOfType<Varrow>();
    if (s_instance) return s_instance.Get();
    const engine::GameObject* original = engine::AssetRegistry::GetTemplate(VarrowTemplates::kToolkit);
    if (!original) return nullptr;
    engine::GameObject* object = engine::Instantiate(original);
    if (!object) return nullptr;
    object->name = "Varrow";
    Varrow* made = object->GetComponent<Varrow>();  // registered itself on creation
    // A template without the component would leave a stray object behind, so the copy is destroyed
    // and the caller gets null.
    if (!made) engine::Destroy(object);
    // Returns the registered toolkit and not the new copy, because OnCreate decides which one is
    // kept.
    return made ? s_instance.Get() : nullptr;
}

void Varrow::set_Instance(Varrow* value) { s_instance = value; }

void Varrow::OnCreate() {
    // Only a newcomer gives way, so one toolkit always survives.
    if (Varrow* registered = s_instance.Get(); registered && registered != this && !registered->IsDestroyRequested()) {
        engine::Destroy(gameObject());
        return;
    }
    s_instance = this;
    // Without this the toolkit and its waiting items would go away with the scene that was loaded
    // when it was made.
    engine::DontDestroyOnLoad(gameObject());
    // A missing template only turns off what it makes.
    m_3DTextePrefab = engine::AssetRegistry::GetTemplate(VarrowTemplates::kWorldText);
    m_DebugCameraPrefab = engine::AssetRegistry::GetTemplate(VarrowTemplates::kDebugCamera);
    m_QvxCanvasPrefab = engine::AssetRegistry::GetTemplate(VarrowTemplates::kCanvas);
}

void Varrow::OnFirstFrame() { MakeMaterials(); }

// Fills in only what is missing, so the drawing steps can call it whenever they have work. A
// shader that was not found is looked up again on each such call, with another warning each time.
void Varrow::MakeMaterials() {
    if (!m_LineMaterial) m_LineMaterial = MakeMaterial("Hidden/Internal-Colored", "On");
    if (!m_QuadMaterial) m_QuadMaterial = MakeMaterial("Unlit/Transparent", "Off");
}

void Varrow::OnFrame() {
    // A duplicate that gave way in OnCreate may still be stepped before it is gone; it must not
    // draw or make child objects.
    if (IsDestroyRequested() || (gameObject() && gameObject()->IsDestroyRequested())) return;
    // Undoes any move of the toolkit, which would otherwise carry along its children, such as the
    // debug camera.
    transform()->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    DebugCameraStep();
    LineStep();
    BillboardStep();
    WorldTextStep();
    LogStep();
    GraphStep();
}

void Varrow::DebugCameraStep() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F9)) ToggleDebugCamera();
    if (!m_DebugCameraIsActive) return;
    engine::RaycastHit hit;
    if (QvxCamera* debugCamera = m_DebugCamera.Get()) {
        const engine::Transform* view = debugCamera->transform();
        // Marks the surface the debug camera looks at with a line along its normal, one normal's
        // length long. It is submitted with no lifetime, so it follows the view frame by frame.
        if (engine::Physics::Raycast(view->position(), view->forward(), hit, 1000))
            DrawLine(hit.point, hit.point + hit.normal, m_QvxSettings->m_DebugNormalVectColor);
        else
            hit = engine::RaycastHit{};
    }
    // The references can go null when a scene unloads while the debug camera is on, hence the test
    // for each camera.
    for (const engine::Ref<engine::Camera>& camera : m_GameCamerasList)
        if (camera) DrawCamera(camera.Get(), m_QvxSettings->m_MainCamShapeColor);
    // Uses a canvas only if one is already known; FindCanvas, called later in the frame, is what
    // finds or makes it. After a miss the canvas receives a default hit.
    if (QvxCanvas* canvas = m_QvxCanvas.Get()) canvas->UpdateDebugCamera(hit);
}

// Switching on can fail when the template or its QvxCamera is missing. Those paths return before
// the active flag, the cursor or the time scale is touched, so the next call simply tries again.
void Varrow::ToggleDebugCamera() {
    // Taken before the debug camera is made or switched on below, so that the list describes the
    // cameras the game itself was using.
    m_GameCamerasList.clear();
    for (engine::Camera* camera : engine::Camera::allCameras()) m_GameCamerasList.emplace_back(camera);

    if (m_DebugCameraIsActive) {
        if (QvxCamera* debugCamera = m_DebugCamera.Get()) debugCamera->gameObject()->SetActive(false);
        m_DebugCameraIsActive = false;
        if (QvxCanvas* canvas = m_QvxCanvas.Get())
            if (QvxDebugCameraInfos* panel = canvas->DebugCameraInfos()) panel->gameObject()->SetActive(false);
        engine::Cursor::set_visible(m_IsCursorVisible);
        engine::Cursor::set_lockState(m_CursorLockMode);
        return;
    }
    if (!m_DebugCamera) {
        if (!m_DebugCameraPrefab) return;
        engine::GameObject* object = engine::Instantiate(m_DebugCameraPrefab.Get());
        QvxCamera* made = object ? object->GetComponent<QvxCamera>() : nullptr;
        if (!made) {
            if (object) engine::Destroy(object);
            return;
        }
        m_DebugCamera = made;
        // Parented with its world pose kept; as a child of the toolkit it also outlives scene
        // loads, and later toggles reuse it.
        object->transform()->SetParent(transform(), true);
    } else {
        m_DebugCamera->gameObject()->SetActive(true);
    }
    QvxCamera* debugCamera = m_DebugCamera.Get();
    const engine::Camera* main = engine::Camera::main();
    m_MainCamera = main ? main->gameObject() : nullptr;
    // Starts the debug view where the game view is and copies its background and field of view, so
    // switching on does not make the picture jump. Without a main camera the debug camera keeps
    // its own pose and still becomes active.
    if (main) {
        debugCamera->transform()->SetPositionAndRotation(main->transform()->position(), main->transform()->rotation());
        if (engine::Camera* own = debugCamera->camera()) {
            own->clearFlags = main->clearFlags;
            own->backgroundColor = main->backgroundColor;
            own->fieldOfView = main->fieldOfView;
        }
        debugCamera->InitializeCamRotation();
    } else {
        engine::Log::Error("Main camera object doesn't exist!");
    }
    // The cursor state must be saved before it is changed below: switching off puts back exactly
    // these two values.
    m_IsCursorVisible = engine::Cursor::visible();
    m_CursorLockMode = engine::Cursor::lockState();
    engine::Cursor::set_visible(true);
    engine::Cursor::set_lockState(engine::CursorLockMode::None);
    m_DebugCameraIsActive = true;
    if (m_QvxSettings->m_IsDebugCamFreezeTime) engine::Time::set_timeScale(0);
}

void Varrow::AddLines(const std::vector<BatchedLine>& lines) {
    m_BatchedLines.insert(m_BatchedLines.end(), lines.begin(), lines.end());
}

// Drops waiting lines whatever lifetime they have left; texts, graphs, log messages and billboards
// are untouched.
void Varrow::FlushDebugLines() { m_BatchedLines.clear(); }

// Builds one mesh from all waiting lines and draws it with a single call, then ages the lines.
// With nothing waiting it returns before drawing, so the mesh left from an earlier frame is not
// shown again.
void Varrow::LineStep() {
    if (m_BatchedLines.empty()) return;
    MakeMaterials();
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<int> indices;
    vertices.reserve(m_BatchedLines.size() * 2);
    colors.reserve(m_BatchedLines.size() * 2);
    indices.reserve(m_BatchedLines.size() * 2);
    for (const BatchedLine& line : m_BatchedLines) {
        // Each end is taken relative to the pivot, rotated and moved back. With the pivot at
        // (1,0,0) and a quarter turn that takes +X to +Y, an end at (2,0,0) lands at (1,1,0).
        vertices.push_back(line.PivotPoint + line.Rotation * (line.Start - line.PivotPoint));
        vertices.push_back(line.PivotPoint + line.Rotation * (line.End - line.PivotPoint));
        colors.push_back(line.Color);
        colors.push_back(line.Color);
        // Vertices and indices grow in step, so the current index count is also the number of the
        // matching vertex: 0 and 1 for the first line, 2 and 3 for the second.
        indices.push_back(static_cast<int>(indices.size()));
        indices.push_back(static_cast<int>(indices.size()));
    }
    m_Mesh->Clear();
    // 16-bit indices cannot number larger meshes. 32767 lines make 65534 vertices and stay at 16
    // bits; 32768 lines make 65536 and switch to 32.
    m_Mesh->set_indexFormat(vertices.size() > 65535 ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
    m_Mesh->SetVertices(std::move(vertices));
    m_Mesh->SetColors(std::move(colors));
    m_Mesh->SetIndices(std::move(indices), engine::MeshTopology::Lines, 0);
    m_Mesh->RecalculateBounds();
    if (m_LineMaterial)
        engine::Graphics::DrawMesh(*m_Mesh, engine::Matrix4x4::identity(), m_LineMaterial.get(), kDrawLayer);

    CountDown(m_BatchedLines, &BatchedLine::RemainLifeTime, engine::Time::deltaTime());
}

// Redraws every visible billboard each frame from its current properties, so changes made through
// the setters show without adding it again.
void Varrow::BillboardStep() {
    if (m_DebugBillboardsList.empty()) return;
    MakeMaterials();
    const engine::Camera* camera = engine::Camera::main();
    size_t used = 0;
    for (const std::shared_ptr<DebugBillboard>& billboard : m_DebugBillboardsList) {
        if (!billboard || billboard->IsHidden()) continue;
        // The pool grows to the largest number of billboards visible at once. Hidden and null
        // entries are skipped before this point and take no mesh.
        if (used == m_QuadMeshes.size()) m_QuadMeshes.push_back(std::make_shared<engine::Mesh>("VarrowQuad"));
        engine::Mesh& quad = *m_QuadMeshes[used++];
        const float w = billboard->Width();
        const float h = billboard->Height();
        quad.Clear();
        // The quad runs from (0,0) to (w,h), so Position is its lower left corner and not its
        // centre; rotation also turns about that corner.
        quad.SetVertices({{0, 0, 0}, {w, 0, 0}, {0, h, 0}, {w, h, 0}});
        quad.SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        quad.SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        quad.SetTriangles({0, 2, 1, 2, 3, 1});
        quad.RecalculateBounds();
        if (billboard->QuadTexture()) m_QuadMatPropertyBlock->SetTexture("_MainTex", billboard->QuadTexture());
        engine::Quaternion rotation = engine::Quaternion::Euler(billboard->EulerRotation());
        // A camera-facing billboard ignores its Euler rotation. Its +Z axis points away from the
        // camera, which turns the side with the -Z normals towards the viewer.
        if (billboard->IsBillboard()) {
            rotation = engine::Quaternion::identity();
            if (camera) {
                const engine::Vector3 toQuad = billboard->Position() - camera->transform()->position();
                // A camera exactly at the billboard's position gives no direction to look along,
                // so the quad then stays unrotated.
                if (toQuad.sqrMagnitude() > 0) rotation = engine::Quaternion::LookRotation(toQuad, engine::Vector3::up());
            }
        }
        if (m_QuadMaterial)
            engine::Graphics::DrawMesh(quad, engine::Matrix4x4::TRS(billboard->Position(), rotation, engine::Vector3::one()),
                                       m_QuadMaterial.get(), kDrawLayer, nullptr, 0, m_QuadMatPropertyBlock.get());
    }
}

// Keeps as many text objects as there are text records and rewrites them all each frame. Object i
// shows record i, so an object is not tied to one text: when an earlier record expires, the later
// texts move to other objects.
void Varrow::WorldTextStep() {
    // Made on first use, and made again if something has destroyed it.
    if (!m_3DTextesParent) {
        engine::GameObject* parent = engine::GameObject::Create("3DTextes");
        parent->transform()->SetParent(transform(), false);
        parent->transform()->set_localPosition(engine::Vector3::zero());
        m_3DTextesParent = parent;
    }
    m_3DTextesList.clear();
    for (engine::Transform* child : m_3DTextesParent->transform()->children()) {
        engine::GameObject* object = child->gameObject();
        // Objects already marked for destruction can still be listed as children; counting them
        // would leave a record without a usable object.
        if (!object || object->IsDestroyRequested() || !object->activeInHierarchy()) continue;
        if (auto* text = object->GetComponent<engine::WorldText>()) m_3DTextesList.emplace_back(text);
    }
    while (m_3DTextesList.size() > m_DebugTextesList.size()) {
        engine::Destroy(m_3DTextesList.back()->gameObject());
        m_3DTextesList.pop_back();
    }
    while (m_3DTextesList.size() < m_DebugTextesList.size() && m_3DTextePrefab) {
        engine::GameObject* object = engine::Instantiate(m_3DTextePrefab.Get(), m_3DTextesParent->transform(), false);
        auto* text = object ? object->GetComponent<engine::WorldText>() : nullptr;
        if (!text) {
            if (object) engine::Destroy(object);
            // Stops trying for this frame: a template without a WorldText would fail in the same
            // way on every pass, and the loop would not end.
            break;
        }
        object->name = "MeshMat_ValText_" + std::to_string(object->GetInstanceID());
        m_3DTextesList.emplace_back(text);
    }
    // Without the template the records have no object to show them, and only expire.
    for (size_t i = 0; i < m_DebugTextesList.size() && i < m_3DTextesList.size(); ++i) {
        const DebugText& record = m_DebugTextesList[i];
        engine::WorldText* text = m_3DTextesList[i].Get();
        engine::Transform* place = text->transform();
        text->text = record.m_TextString;
        place->SetPositionAndRotation(record.m_TextPosition, record.m_TextRotation);
        // X is mirrored. The camera-facing DrawString3D points the text's forward axis at the
        // camera, not away from it.
        place->set_localScale(engine::Vector3(-0.05f, 0.05f, 0.05f));
        // Only the whole part of the size counts: 2.7 gives 96, and anything between 0 and 1 gives
        // 0. The clamp bounds the value before the cast to int.
        text->fontSize = 48 * static_cast<int>(std::trunc(std::clamp(record.m_Size, -1000.0f, 1000.0f)));
        text->color = record.m_TextColor;
        text->anchor = record.m_TextAnchor;
        text->gameObject()->name = "3DText-" + record.m_TextString;
    }
    CountDown(m_DebugTextesList, &DebugText::m_RemainLifeTime, engine::Time::deltaTime());
}

// Prefers a canvas already in the scene to a copy of the template. The result is cached, and the
// search is repeated when the cached canvas is gone.
QvxCanvas* Varrow::FindCanvas() {
    if (!m_QvxCanvas) m_QvxCanvas = engine::FindObjectOfType<QvxCanvas>();
    if (!m_QvxCanvas && m_QvxCanvasPrefab)
        if (engine::GameObject* copy = engine::Instantiate(m_QvxCanvasPrefab.Get(), transform(), false))
            m_QvxCanvas = copy->GetComponent<QvxCanvas>();
    return m_QvxCanvas.Get();
}

void Varrow::LogStep() {
    if (QvxCanvas* canvas = FindCanvas()) canvas->UpdateLogTextes(m_LogMessagesList);
    // Log lines count real time, so they keep expiring while the time scale holds the game still.
    CountDown(m_LogMessagesList, &DebugLogMessage::m_RemainingTime, engine::Time::unscaledDeltaTime());
}

// Graphs count up from their last value, unlike the other records, which count down. With a limit
// of 2 and a delta of 0.5, a graph that gets no new value goes in the fourth step.
void Varrow::GraphStep() {
    if (QvxCanvas* canvas = FindCanvas()) canvas->UpdateGraphFloats(m_FloatGraphsList);
    const float delta = engine::Time::deltaTime();
    for (size_t i = m_FloatGraphsList.size(); i-- > 0;) {
        DebugFloatGraph& graph = m_FloatGraphsList[i];
        graph.m_TimeBeforeRemoveCounter += delta;
        if (graph.m_TimeBeforeRemoveCounter >= graph.m_TimeBeforeRemove)
            m_FloatGraphsList.erase(m_FloatGraphsList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Varrow::DrawLine(engine::Vector3 LineStart, engine::Vector3 LineEnd, engine::Color Color, float LifeTime) {
    if (Varrow* toolkit = Instance())
        toolkit->m_BatchedLines.emplace_back(LineStart, LineEnd, engine::Vector3::zero(), engine::Quaternion::identity(),
                                             Color, LifeTime);
}

void Varrow::DrawString3D(engine::Vector3 Position, engine::Quaternion Rotation, std::string Text,
                          engine::TextAnchor Anchor, engine::Color TextColor, float TextSize, float LifeTime) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    // An all-zero rotation (no camera to face) would turn the text object into NaNs.
    toolkit->m_DebugTextesList.emplace_back(std::move(Text), Anchor, Position, varrow::SafeRotation(Rotation),
                                            TextColor, TextSize, LifeTime);
}

// The rotation is worked out once, at submission. A text with a longer lifetime does not turn to
// follow the camera; submit it each frame for that. Without a main camera nothing is drawn.
void Varrow::DrawString3D(engine::Vector3 Position, std::string Text, engine::TextAnchor Anchor,
                          engine::Color TextColor, float TextSize, float LifeTime) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 toCamera = (camera->transform()->position() - Position).normalized();
    DrawString3D(Position, engine::Quaternion::LookRotation(toCamera), std::move(Text), Anchor, TextColor, TextSize,
                 LifeTime);
}

void Varrow::Log(std::string LogMessage, engine::Color Color, float LifeTime) {
    if (Varrow* toolkit = Instance()) toolkit->m_LogMessagesList.emplace_back(std::move(LogMessage), Color, LifeTime);
}

void Varrow::Log(std::string LogMessage, float LifeTime) {
    Log(std::move(LogMessage), engine::Color(1, 1, 1, 1), LifeTime);
}

void Varrow::DrawFloatGraph(const std::string& UniqueGraphName, float FloatValueToDebug) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    auto& graphs = toolkit->m_FloatGraphsList;
    auto found = std::find_if(graphs.begin(), graphs.end(),
                              [&](const DebugFloatGraph& g) { return g.m_UniqueFloatName == UniqueGraphName; });
    // The first value under a name makes the graph, with a range of 1 that may grow and removal
    // after 2 seconds without values. The sample count is copied now, so a later change to the
    // toolkit's count does not reach graphs that exist.
    if (found == graphs.end()) {
        graphs.emplace_back(UniqueGraphName, toolkit->m_FloatGraphSamplesCount, 1.0f, true, 2.0f);
        // emplace_back may move the list to new storage, so the iterator is taken afresh.
        found = graphs.end() - 1;
    }
    found->AddValue(FloatValueToDebug);
}

void Varrow::AddBillboardToDrawList(const std::shared_ptr<DebugBillboard>& Billboard) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    auto& list = toolkit->m_DebugBillboardsList;
    // Adding the same billboard again has no effect, so game code may call this every frame.
    // Equality is that of the pointer: two billboards with equal contents are both drawn.
    if (std::find(list.begin(), list.end(), Billboard) == list.end()) list.push_back(Billboard);
}

void Varrow::RemoveBillboardFromList(const std::shared_ptr<DebugBillboard>& Billboard) {
    Varrow* toolkit = Instance();
    if (!toolkit) return;
    auto& list = toolkit->m_DebugBillboardsList;
    // A billboard that is not in the list is ignored.
    if (auto found = std::find(list.begin(), list.end(), Billboard); found != list.end()) list.erase(found);
}

}  // namespace game
