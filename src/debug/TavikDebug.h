/*
 * Declares the static calls game code uses to draw shapes, text, graphs and logs for debugging.
 * The class holds no state: calls are gated by IsEnable and passed on to Varrow, whose header also
 * supplies EDrawPlaneAxis and the billboard type. Overloads are told apart by argument types, and
 * optional values sit last, so a caller who sets a later one has to spell out those before it.
 */
#pragma once

#include "debug/Varrow.h"

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
// Used only through pointers here; code that looks inside needs the engine's own headers.
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// The static debug-draw facade of game code. Outside a debug build every call does nothing and
// the toolkit is never created; inside one, the first call brings the toolkit into being.
class TavikDebug {
public:
    using PlaneAxis = EDrawPlaneAxis;

    // Ask this before building costly text or shapes, as arguments are evaluated even when the
    // call then does nothing. It isn't a pure query: in a debug build it fetches the toolkit.
    static bool IsEnable();

    // The second argument picks the overload: a number is the radius, a quaternion the rotation.
    static void DrawSphere(engine::Vector3 Center, float Radius, int Segments, engine::Color Color, float Duration = 0);
    static void DrawSphere(engine::Vector3 Center, engine::Quaternion Rotation, float Radius, int Segments,
                           engine::Color Color, float Duration = 0);
    static void DrawLine(engine::Vector3 LineStart, engine::Vector3 LineEnd, engine::Color Color, float Duration = 0);
    static void DrawPoint(engine::Vector3 Position, float Size, engine::Color Color, float Duration = 0);
    static void DrawDirectionalArrow(engine::Vector3 ArrowStart, engine::Vector3 ArrowEnd, float ArrowSize,
                                     engine::Color Color, float Duration = 0);
    static void DrawBox(engine::Vector3 Center, engine::Quaternion Rotation, engine::Vector3 Size, engine::Color Color,
                        float Duration = 0);
    static void DrawCircle(engine::Vector3 Center, engine::Quaternion Rotation, float Radius, int Segments,
                           engine::Color Color, float Duration = 0);
    // A duration needs the plane named before it, since a float doesn't convert to the enum:
    // DrawCircle(center, 1, 16, color, EDrawPlaneAxis::XZ, 2).
    static void DrawCircle(engine::Vector3 Center, float Radius, int Segments, engine::Color Color,
                           EDrawPlaneAxis DrawPlaneAxis = EDrawPlaneAxis::XZ, float Duration = 0);
    static void Draw3DCoordinates(engine::Vector3 Position, engine::Quaternion Rotation, float Scale,
                                  float Duration = 0);
    static void DrawCylinder(engine::Vector3 Start, engine::Vector3 End, float Radius, int Segments,
                             engine::Color Color, float Duration = 0);
    static void DrawCone(engine::Vector3 Position, engine::Vector3 Direction, float Length, float AngleWidth,
                         float AngleHeight, int Segments, engine::Color Color, float Duration = 0);
    // TextSize comes before Duration, so a single extra number sets the size: ending in 2 gives
    // size 2 and duration 0.
    static void DrawString3D(engine::Vector3 Position, engine::Quaternion Rotation, std::string Text,
                             engine::TextAnchor Anchor, engine::Color TextColor, float TextSize = 1,
                             float Duration = 0);
    // Turned toward the game's main camera about the world X axis only.
    static void DrawString3D(engine::Vector3 Position, std::string Text, engine::TextAnchor Anchor,
                             engine::Color TextColor, float TextSize = 1, float Duration = 0);
    // The battle's short form: centred text, facing the camera or held at `rotation`.
    static void DrawString3D(std::string_view Text, engine::Vector3 Position, engine::Quaternion Rotation,
                             bool FaceCamera, engine::Color TextColor, float TextSize = 1, float Duration = 0);
    static void DrawFrustum(const engine::Camera* Camera, engine::Color Color, float Duration = 0);
    static void DrawCapsule(engine::Vector3 Center, float HalfHeight, float Radius, engine::Quaternion Rotation,
                            engine::Color Color, float Duration = 0);
    static void DrawActiveCamera(engine::Color Color, float Duration = 0);
    static void DrawCamera(const engine::Camera* Cam, engine::Color Color, float Duration = 0);
    // Duration has no default here, unlike in the overload with a normal, so it has to be passed
    // even when it is 0.
    static void DrawGrid(engine::Vector3 Position, float GridSize, float CellSize, float Duration);
    static void DrawGrid(engine::Vector3 Position, engine::Vector3 Normal, float GridSize, float CellSize,
                         float Duration = 0);
    // As with text, the first optional number is the size, not the duration.
    static void DrawDistance(engine::Vector3 Start, engine::Vector3 End, engine::Color Color, float TextSize = 1,
                             float Duration = 0);
    static void DrawRaycastHit(engine::Vector3 Origin, engine::Vector3 Direction, float MaxDistance,
                               engine::RaycastHit HitInfos, float Duration = 0);
    static void Log(std::string LogMessage, engine::Color Color, float Duration = 0);
    // A lone message lands here, because the overload above requires a colour.
    static void Log(std::string LogMessage, float Duration = 0);
    static void DrawFloatGraph(const std::string& UniqueGraphName, float FloatValueToDebug);
    // The default colour is yellow, about 255, 235, 4 in 8-bit channels.
    static void DrawObjectColliders(const engine::GameObject* Object,
                                    engine::Color Color = engine::Color(1, 0.92156863f, 0.015686275f, 1),
                                    float Duration = 0);
    static void DrawBounds(engine::Bounds InBounds, engine::Color Color, float Duration = 0);
    // Billboards carry no duration in these calls; one is taken out with RemoveBillboardFromList.
    static void AddBillboardToDrawList(const std::shared_ptr<DebugBillboard>& Billboard);
    static void RemoveBillboardFromList(const std::shared_ptr<DebugBillboard>& Billboard);
};

}  // namespace game
