/*
 * Forwards debug drawing and logging to Varrow's static methods. IsEnable is the gate: it is asked
 * anew on each call, so nothing is cached here and a call made while it fails is dropped, not
 * queued. Two of the text forms do more than forward: one works out a rotation toward the camera,
 * the other only chooses between the text overloads and leaves the gate to them.
 */
#include "debug/TavikDebug.h"

#include "util/TavikUtilities.h"

#include "engine/core/Application.h"

namespace game {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

// True in a debug build or in the editor, provided there is a toolkit instance; the editor passes
// even when isDebugBuild() is false.
bool TavikDebug::IsEnable() {
    // Checked first so that a release build never reads (and so never creates) the toolkit.
    if (!engine::Application::isDebugBuild() && !engine::Application::isEditor()) return false;
    // A null instance also closes the gate, so the draw calls below are reached only with a
    // toolkit present.
    return Varrow::Instance() != nullptr;
}

// The parameter named Color hides the type of that name from here to the end of the method, so
// code in the body that needs the type has to write engine::Color.
void TavikDebug::DrawSphere(Vector3 Center, float Radius, int Segments, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawSphere(Center, Radius, Segments, Color, Duration);
}

void TavikDebug::DrawSphere(Vector3 Center, Quaternion Rotation, float Radius, int Segments, Color Color,
                            float Duration) {
    if (IsEnable()) Varrow::DrawSphere(Center, Rotation, Radius, Segments, Color, Duration);
}

void TavikDebug::DrawLine(Vector3 LineStart, Vector3 LineEnd, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawLine(LineStart, LineEnd, Color, Duration);
}

void TavikDebug::DrawPoint(Vector3 Position, float Size, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawPoint(Position, Size, Color, Duration);
}

void TavikDebug::DrawDirectionalArrow(Vector3 ArrowStart, Vector3 ArrowEnd, float ArrowSize, Color Color,
                                      float Duration) {
    if (IsEnable()) Varrow::DrawDirectionalArrow(ArrowStart, ArrowEnd, ArrowSize, Color, Duration);
}

void TavikDebug::DrawBox(Vector3 Center, Quaternion Rotation, Vector3 Size, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawBox(Center, Rotation, Size, Color, Duration);
}

void TavikDebug::DrawCircle(Vector3 Center, Quaternion Rotation, float Radius, int Segments, Color Color,
                            float Duration) {
    if (IsEnable()) Varrow::DrawCircle(Center, Rotation, Radius, Segments, Color, Duration);
}

// The plane stands in for a rotation here: the toolkit gets the axis choice, not a quaternion.
void TavikDebug::DrawCircle(Vector3 Center, float Radius, int Segments, Color Color, EDrawPlaneAxis DrawPlaneAxis,
                            float Duration) {
    if (IsEnable()) Varrow::DrawCircle(Center, Radius, Segments, Color, DrawPlaneAxis, Duration);
}

void TavikDebug::Draw3DCoordinates(Vector3 Position, Quaternion Rotation, float Scale, float Duration) {
    if (IsEnable()) Varrow::Draw3DCoordinates(Position, Rotation, Scale, Duration);
}

void TavikDebug::DrawCylinder(Vector3 Start, Vector3 End, float Radius, int Segments, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawCylinder(Start, End, Radius, Segments, Color, Duration);
}

void TavikDebug::DrawCone(Vector3 Position, Vector3 Direction, float Length, float AngleWidth, float AngleHeight,
                          int Segments, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawCone(Position, Direction, Length, AngleWidth, AngleHeight, Segments, Color, Duration);
}

// Text comes in by value: the caller pays for building it even while the gate is shut. It is then
// moved, so it must not be read after the call to Varrow.
void TavikDebug::DrawString3D(Vector3 Position, Quaternion Rotation, std::string Text, engine::TextAnchor Anchor,
                              Color TextColor, float TextSize, float Duration) {
    if (IsEnable()) Varrow::DrawString3D(Position, Rotation, std::move(Text), Anchor, TextColor, TextSize, Duration);
}

void TavikDebug::DrawString3D(Vector3 Position, std::string Text, engine::TextAnchor Anchor, Color TextColor,
                              float TextSize, float Duration) {
    // Tested first, so no camera rotation is worked out while drawing is off.
    if (!IsEnable()) return;
    // Varrow also has an overload without a rotation, as the agent path labels use; the rotation
    // is worked out here instead and passed to the one that takes it.
    const Quaternion rotation = TavikUtilities::GetFacingCameraRotation(Position, false);
    Varrow::DrawString3D(Position, rotation, std::move(Text), Anchor, TextColor, TextSize, Duration);
}

void TavikDebug::DrawString3D(std::string_view Text, Vector3 Position, Quaternion Rotation, bool FaceCamera,
                              Color TextColor, float TextSize, float Duration) {
    // No gate here, since both overloads ask IsEnable themselves. Rotation is ignored when
    // FaceCamera is true, and the view is copied into a string in either case, because the
    // overloads own their text.
    if (FaceCamera)
        DrawString3D(Position, std::string(Text), engine::TextAnchor::MiddleCenter, TextColor, TextSize, Duration);
    else
        DrawString3D(Position, Rotation, std::string(Text), engine::TextAnchor::MiddleCenter, TextColor, TextSize,
                     Duration);
}

void TavikDebug::DrawFrustum(const engine::Camera* Camera, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawFrustum(Camera, Color, Duration);
}

void TavikDebug::DrawCapsule(Vector3 Center, float HalfHeight, float Radius, Quaternion Rotation, Color Color,
                             float Duration) {
    if (IsEnable()) Varrow::DrawCapsule(Center, HalfHeight, Radius, Rotation, Color, Duration);
}

void TavikDebug::DrawActiveCamera(Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawActiveCamera(Color, Duration);
}

void TavikDebug::DrawCamera(const engine::Camera* Cam, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawCamera(Cam, Color, Duration);
}

void TavikDebug::DrawGrid(Vector3 Position, float GridSize, float CellSize, float Duration) {
    if (IsEnable()) Varrow::DrawGrid(Position, GridSize, CellSize, Duration);
}

void TavikDebug::DrawGrid(Vector3 Position, Vector3 Normal, float GridSize, float CellSize, float Duration) {
    if (IsEnable()) Varrow::DrawGrid(Position, Normal, GridSize, CellSize, Duration);
}

void TavikDebug::DrawDistance(Vector3 Start, Vector3 End, Color Color, float TextSize, float Duration) {
    if (IsEnable()) Varrow::DrawDistance(Start, End, Color, TextSize, Duration);
}

// HitInfos is this call's own copy, so moving it on leaves the caller's hit as it was.
void TavikDebug::DrawRaycastHit(Vector3 Origin, Vector3 Direction, float MaxDistance, engine::RaycastHit HitInfos,
                                float Duration) {
    if (IsEnable()) Varrow::DrawRaycastHit(Origin, Direction, MaxDistance, std::move(HitInfos), Duration);
}

void TavikDebug::Log(std::string LogMessage, Color Color, float Duration) {
    if (IsEnable()) Varrow::Log(std::move(LogMessage), Color, Duration);
}

// Passes no colour, which leaves the choice to Varrow's own overload.
void TavikDebug::Log(std::string LogMessage, float Duration) {
    if (IsEnable()) Varrow::Log(std::move(LogMessage), Duration);
}

// One value is handed over per call, with no duration, so a curve takes repeated calls.
void TavikDebug::DrawFloatGraph(const std::string& UniqueGraphName, float FloatValueToDebug) {
    if (IsEnable()) Varrow::DrawFloatGraph(UniqueGraphName, FloatValueToDebug);
}

void TavikDebug::DrawObjectColliders(const engine::GameObject* Object, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawObjectColliders(Object, Color, Duration);
}

void TavikDebug::DrawBounds(engine::Bounds InBounds, Color Color, float Duration) {
    if (IsEnable()) Varrow::DrawBounds(InBounds, Color, Duration);
}

void TavikDebug::AddBillboardToDrawList(const std::shared_ptr<DebugBillboard>& Billboard) {
    if (IsEnable()) Varrow::AddBillboardToDrawList(Billboard);
}

// Goes through the same gate as adding, so a removal while IsEnable is false doesn't reach the
// toolkit.
void TavikDebug::RemoveBillboardFromList(const std::shared_ptr<DebugBillboard>& Billboard) {
    if (IsEnable()) Varrow::RemoveBillboardFromList(Billboard);
}

}  // namespace game
