/*
 * Declares the records that hold debug items and the toolkit component that owns their lists. Game
 * code calls the static functions, which reach the one toolkit through Instance() and store
 * records; the toolkit shows them from its own frame step and drops expired ones. Records hold
 * plain values and are copied into the lists, whereas billboards are shared with the caller and
 * can be changed while listed. The debug camera and the canvas are separate objects that the
 * toolkit refers to and creates from templates when needed.
 */
#pragma once

#include "debug/QvxCanvas.h"
#include "debug/QvxDebugCamera.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Cursor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough for the pointers and references used here; the full headers are
// included where the members are defined.
class Camera;
class GameObject;
class Material;
class MaterialPropertyBlock;
class Mesh;
class Texture;
class WorldText;
}  // namespace engine

namespace game {

// Picks the plane for the DrawCircle overload that takes no rotation; XZ is that overload's
// default.
enum class EDrawPlaneAxis : int32_t { XZ = 0, XY = 1, YZ = 2 };

// One line waiting to be drawn; both ends are turned by `Rotation` about `PivotPoint`.
struct BatchedLine {
    engine::Vector3 Start;
    engine::Vector3 End;
    engine::Vector3 PivotPoint;
    engine::Quaternion Rotation = engine::Quaternion::identity();
    engine::Color Color;
    // Seconds left, in game time. Zero or less still gives one drawing, because the line is aged
    // only after it has been drawn.
    float RemainLifeTime = 0;

    BatchedLine(engine::Vector3 InStart, engine::Vector3 InEnd, engine::Vector3 InPivotPoint,
                engine::Quaternion InRotation, engine::Color InColor, float InRemainLifeTime);
};

// One text waiting to be shown. It holds no link to the object that displays it: the two are
// paired by list position anew each frame.
struct DebugText {
    std::string m_TextString;
    engine::TextAnchor m_TextAnchor = engine::TextAnchor::UpperLeft;
    engine::Vector3 m_TextPosition;
    engine::Quaternion m_TextRotation = engine::Quaternion::identity();
    engine::Color m_TextColor;
    // Multiplies the font size after its fraction is cut off, so values below 1 give no visible
    // size.
    float m_Size = 0;
    float m_RemainLifeTime = 0;

    DebugText() = default;
    DebugText(std::string Text, engine::TextAnchor TextAnchor, engine::Vector3 TextPosition,
              engine::Quaternion TextRotation, engine::Color Color, float Size, float LifeTime);
};

// A textured quad in the world. Held through shared_ptr: the draw list knows billboards by identity.
class DebugBillboard {
public:
    // Makes a hidden billboard; the other constructors show theirs at once unless told otherwise.
    explicit DebugBillboard(std::shared_ptr<engine::Texture> QuadTexture);
    DebugBillboard(std::shared_ptr<engine::Texture> QuadTexture, engine::Vector3 Position, engine::Vector3 EulerRotation,
                   float Width = 1, float Height = 1);
    DebugBillboard(std::shared_ptr<engine::Texture> QuadTexture, engine::Vector3 Position, engine::Vector3 EulerRotation,
                   float Width, float Height, bool IsHidden, bool IsBillboard = true);

    const std::shared_ptr<engine::Texture>& QuadTexture() const { return m_QuadTexture; }
    void set_QuadTexture(std::shared_ptr<engine::Texture> value) { m_QuadTexture = std::move(value); }
    engine::Vector3 Position() const { return m_Position; }
    void set_Position(engine::Vector3 value) { m_Position = value; }
    engine::Vector3 EulerRotation() const { return m_EulerRotation; }
    void set_EulerRotation(engine::Vector3 value) { m_EulerRotation = value; }
    // A width of zero reads as 1, so a billboard whose size was never filled in still has an area.
    // To make one vanish use set_IsHidden, not a zero size; negative values pass through
    // unchanged.
    float Width() const { return m_Width == 0 ? 1 : m_Width; }
    void set_Width(float value) { m_Width = value; }
    // Follows the same rule as Width: zero reads as 1.
    float Height() const { return m_Height == 0 ? 1 : m_Height; }
    void set_Height(float value) { m_Height = value; }
    bool IsHidden() const { return m_IsHidden; }
    void set_IsHidden(bool value) { m_IsHidden = value; }
    bool IsBillboard() const { return m_IsBillboard; }
    void set_IsBillboard(bool value) { m_IsBillboard = value; }

private:
    std::shared_ptr<engine::Texture> m_QuadTexture;
    engine::Vector3 m_Position;
    // Used only while m_IsBillboard is false; a camera-facing billboard gets its rotation from the
    // main camera.
    engine::Vector3 m_EulerRotation;
    float m_Width = 1;
    float m_Height = 1;
    bool m_IsHidden = false;
    bool m_IsBillboard = true;
};

// One line of the on-screen log. It ages in unscaled time, so a message given 3 seconds goes after
// 3 real seconds even when the game is paused through the time scale.
struct DebugLogMessage {
    std::string m_LogMessageText;
    engine::Color m_Color;
    float m_RemainingTime = 0;

    DebugLogMessage(std::string LogMessageText, engine::Color Color, float LifeTime);
};

// A named run of recent values; its labels are symmetric about zero.
class DebugFloatGraph {
public:
    DebugFloatGraph() = default;
    DebugFloatGraph(std::string UniqueFloatName, int SamplesCount, float GraphValueLengh, bool AutoAdjustMinMaxRange,
                    float TimeBeforeRemove);

    void AddValue(float NewFloatVal);
    bool GetDidReachMaxSamples() const { return static_cast<int>(m_FloatValuesList.size()) > m_SamplesCount; }
    float GetMinimumValue() const;
    float GetMaximumValue() const;

    std::string m_UniqueFloatName;
    // How many recent values are kept; AddValue drops the oldest beyond this and treats a negative
    // count as 0.
    int m_SamplesCount = 20;
    std::vector<float> m_FloatValuesList;
    // Half-range of the graph as a magnitude. AddValue raises it to fit larger values only when
    // m_AutoAdjustMinMaxRange is set, and does not lower it again.
    float m_GraphValueLengh = 0;
    // Negative of m_MaxValue after each AddValue, so this is a label and not the smallest sample;
    // GetMinimumValue gives that one.
    float m_MinValue = 0;
    float m_MaxValue = 0;
    bool m_AutoAdjustMinMaxRange = false;
    float m_TimeBeforeRemove = 0;
    // Time since the last value: AddValue sets it to 0, the toolkit adds the frame time, and the
    // graph is removed once it reaches m_TimeBeforeRemove.
    float m_TimeBeforeRemoveCounter = 0;
};

// The debug-drawing toolkit: one component that outlives scene loads, collects the items submitted
// during a frame and draws them in its own late step (all lines as one coloured line mesh).
class Varrow : public engine::Behaviour {
public:
    Varrow();
    // Shares the settings object with the source but gets a mesh and property block of its own, so
    // two toolkits never write to the same mesh.
    Varrow(const Varrow& other);
    ~Varrow() override;

    // Runs after game code so that a frame's submissions are drawn in that frame.
    int ExecutionOrder() const override { return 100000; }
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // Found in the loaded scenes or copied from its template on first read; null without the
    // template.
    static Varrow* Instance();
    // Only replaces the stored reference; it neither destroys the former toolkit nor runs any
    // setup on the new one.
    static void set_Instance(Varrow* value);

    // Lines and shapes.
    static void DrawLine(engine::Vector3 LineStart, engine::Vector3 LineEnd, engine::Color Color, float LifeTime = 0);
    static void DrawSphere(engine::Vector3 Center, float Radius, int Segments, engine::Color Color, float LifeTime = 0);
    static void DrawSphere(engine::Vector3 Center, engine::Quaternion Rotation, float Radius, int Segments,
                           engine::Color Color, float LifeTime = 0);
    static void DrawPoint(engine::Vector3 Position, float Size, engine::Color Color, float LifeTime = 0);
    static void DrawDirectionalArrow(engine::Vector3 ArrowStart, engine::Vector3 ArrowEnd, float ArrowSize,
                                     engine::Color Color, float LifeTime = 0);
    static void DrawBox(engine::Vector3 Center, engine::Quaternion Rotation, engine::Vector3 Size, engine::Color Color,
                        float LifeTime = 0);
    static void DrawCircle(engine::Vector3 Center, engine::Quaternion Rotation, float Radius, int Segments,
                           engine::Color Color, float LifeTime = 0);
    static void DrawCircle(engine::Vector3 Center, float Radius, int Segments, engine::Color Color,
                           EDrawPlaneAxis DrawPlaneAxis = EDrawPlaneAxis::XZ, float LifeTime = 0);
    static void Draw3DCoordinates(engine::Vector3 Position, engine::Quaternion Rotation, float Scale, float LifeTime = 0);
    static void DrawCylinder(engine::Vector3 Start, engine::Vector3 End, float Radius, int Segments, engine::Color Color,
                             float LifeTime = 0);
    static void DrawCone(engine::Vector3 Position, engine::Vector3 Direction, float Length, float AngleWidth,
                         float AngleHeight, int Segments, engine::Color Color, float LifeTime = 0);
    static void DrawFrustum(const engine::Camera* Camera, engine::Color Color, float LifeTime = 0);
    static void DrawCapsule(engine::Vector3 Center, float HalfHeight, float Radius, engine::Quaternion Rotation,
                            engine::Color Color, float LifeTime = 0);
    static void DrawActiveCamera(engine::Color Color, float LifeTime = 0);
    static void DrawCamera(const engine::Camera* Cam, engine::Color Color, float LifeTime = 0);
    static void DrawGrid(engine::Vector3 Position, float GridSize, float CellSize, float LifeTime);
    static void DrawGrid(engine::Vector3 Position, engine::Vector3 Normal, float GridSize, float CellSize,
                         float LifeTime = 0);
    static void DrawDistance(engine::Vector3 Start, engine::Vector3 End, engine::Color Color, float TextSize = 1,
                             float LifeTime = 0);
    static void DrawRaycastHit(engine::Vector3 Origin, engine::Vector3 Direction, float MaxDistance,
                               engine::RaycastHit HitInfos, float LifeTime = 0);
    static void DrawObjectColliders(const engine::GameObject* Object, engine::Color Color, float LifeTime = 0);
    static void DrawBounds(engine::Bounds InBounds, engine::Color Color, float LifeTime = 0);

    // Texts, log lines, graphs and billboards.
    static void DrawString3D(engine::Vector3 Position, engine::Quaternion Rotation, std::string Text,
                             engine::TextAnchor Anchor, engine::Color TextColor, float TextSize = 1, float LifeTime = 0);
    // Turns the text towards the main camera as it stands at the time of the call.
    static void DrawString3D(engine::Vector3 Position, std::string Text, engine::TextAnchor Anchor,
                             engine::Color TextColor, float TextSize = 1, float LifeTime = 0);
    static void Log(std::string LogMessage, engine::Color Color, float LifeTime = 0);
    // Same as the overload with a colour, in opaque white.
    static void Log(std::string LogMessage, float LifeTime = 0);
    // The name is the graph's identity: calls with the same name feed one graph, whatever part of
    // the game they come from.
    static void DrawFloatGraph(const std::string& UniqueGraphName, float FloatValueToDebug);
    // The list shares ownership, so the billboard stays alive and drawn even after the caller lets
    // go of it. Keep a pointer to be able to remove it.
    static void AddBillboardToDrawList(const std::shared_ptr<DebugBillboard>& Billboard);
    static void RemoveBillboardFromList(const std::shared_ptr<DebugBillboard>& Billboard);

    void FlushDebugLines();
    // Switches the free-flying debug camera (F9).
    void ToggleDebugCamera();
    int GetFloatGraphSamplesCount() const { return m_FloatGraphSamplesCount; }

    engine::GameObject* MainCamera() const { return m_MainCamera.Get(); }
    // Overwritten, possibly with null, the next time the debug camera is switched on.
    void set_MainCamera(engine::GameObject* value) { m_MainCamera = value; }
    QvxCamera* DebugCamera() const { return m_DebugCamera.Get(); }
    // A camera set here is used by ToggleDebugCamera in place of a new copy of the template.
    void set_DebugCamera(QvxCamera* value) { m_DebugCamera = value; }
    bool DebugCameraIsActive() const { return m_DebugCameraIsActive; }
    // Sets the flag alone: cameras, cursor and time scale stay as they are. Use ToggleDebugCamera
    // for the full switch, which takes its direction from this flag.
    void set_DebugCameraIsActive(bool value) { m_DebugCameraIsActive = value; }

    const QvxSettings& settings() const { return *m_QvxSettings; }
    // Changes also reach any copy of this toolkit, since copies share one settings object. The
    // pointer is set in both constructors, so it can be dereferenced without a test.
    QvxSettings& settings() { return *m_QvxSettings; }

    // What is waiting or shown, for tools and tests.
    const std::vector<BatchedLine>& batchedLines() const { return m_BatchedLines; }
    // This and the other list accessors return the live lists; a later submission or frame step
    // can invalidate pointers and iterators into them.
    const std::vector<DebugText>& debugTexts() const { return m_DebugTextesList; }
    const std::vector<engine::Ref<engine::WorldText>>& worldTexts() const { return m_3DTextesList; }
    const std::vector<std::shared_ptr<DebugBillboard>>& billboards() const { return m_DebugBillboardsList; }
    const std::vector<DebugLogMessage>& logMessages() const { return m_LogMessagesList; }
    const std::vector<DebugFloatGraph>& floatGraphs() const { return m_FloatGraphsList; }
    // Null until a frame step has found or made a canvas.
    QvxCanvas* canvas() const { return m_QvxCanvas.Get(); }
    // Holds the lines of the last frame that had any; it is not emptied when no lines are waiting,
    // so test batchedLines() for that.
    const engine::Mesh& lineMesh() const { return *m_Mesh; }
    // Null before the first successful shader lookup.
    const engine::Material* lineMaterial() const { return m_LineMaterial.get(); }

private:
    // Adds a whole shape's lines at once.
    void AddLines(const std::vector<BatchedLine>& lines);
    // The camera whose frustum and glyph stand for the game's view.
    const engine::Camera* ViewCamera(const engine::Camera* requested) const;
    void MakeMaterials();
    void DebugCameraStep();
    void LineStep();
    void BillboardStep();
    void WorldTextStep();
    QvxCanvas* FindCanvas();
    void LogStep();
    void GraphStep();

    // Can still refer to a toolkit that is marked for destruction, which is why readers go through
    // Instance() instead of using it directly.
    static inline engine::Ref<Varrow> s_instance;

    // Never null, and shared between a toolkit and its copies.
    std::shared_ptr<QvxSettings> m_QvxSettings;
    std::vector<BatchedLine> m_BatchedLines;
    std::shared_ptr<engine::Mesh> m_Mesh;
    // May contain null entries, which the drawing step skips. Nothing here expires.
    std::vector<std::shared_ptr<DebugBillboard>> m_DebugBillboardsList;
    std::unique_ptr<engine::MaterialPropertyBlock> m_QuadMatPropertyBlock;
    std::shared_ptr<engine::Material> m_LineMaterial;
    std::shared_ptr<engine::Material> m_QuadMaterial;
    std::vector<std::shared_ptr<engine::Mesh>> m_QuadMeshes;  // reused from frame to frame
    std::vector<DebugText> m_DebugTextesList;
    engine::Ref<engine::GameObject> m_3DTextesParent;
    engine::Ref<engine::GameObject> m_3DTextePrefab;
    // Rebuilt each frame from the children of m_3DTextesParent, in the order that pairs them with
    // m_DebugTextesList.
    std::vector<engine::Ref<engine::WorldText>> m_3DTextesList;
    engine::Ref<engine::GameObject> m_DebugCameraPrefab;
    engine::Ref<QvxCamera> m_DebugCamera;
    std::vector<engine::Ref<engine::Camera>> m_GameCamerasList;
    // With m_CursorLockMode, the cursor state from before the debug camera was switched on;
    // meaningful only while that camera is active.
    bool m_IsCursorVisible = false;
    engine::CursorLockMode m_CursorLockMode = engine::CursorLockMode::None;
    engine::Ref<engine::GameObject> m_MainCamera;
    bool m_DebugCameraIsActive = false;
    std::vector<DebugFloatGraph> m_FloatGraphsList;
    // Read when a graph is created, so it does not change graphs already in the list.
    int m_FloatGraphSamplesCount = 20;
    std::vector<DebugLogMessage> m_LogMessagesList;
    // Used only when the loaded scenes contain no canvas; null simply means that none can be made.
    engine::Ref<engine::GameObject> m_QvxCanvasPrefab;
    engine::Ref<QvxCanvas> m_QvxCanvas;
};

}  // namespace game
