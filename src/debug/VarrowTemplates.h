#pragma once

namespace game {

// Resource paths of the debug-drawing toolkit's object templates.
namespace VarrowTemplates {
inline constexpr const char* kToolkit = "Prefabs/Varrow";
inline constexpr const char* kWorldText = "Prefabs/Qvx3DText";
inline constexpr const char* kDebugCamera = "Prefabs/QvxDebugCamera";
inline constexpr const char* kCanvas = "Prefabs/QvxCanvas";
// The canvas's own parts.
inline constexpr const char* kLogText = "Prefabs/QvxLogText";
inline constexpr const char* kFloatGraph = "Prefabs/QvxFloatGraph";
inline constexpr const char* kLinePoint = "Prefabs/QvxLinePoint";
inline constexpr const char* kDebugCameraInfos = "Prefabs/QvxDebugCameraInfos";
inline constexpr const char* kMaterialListEntry = "Prefabs/QvxMaterialListEntry";

// Builds the toolkit's templates (its look: layout, fonts, colours) and registers them under
// their paths. The toolkit loads them by path, so a build without them has no toolkit.
void Register();
}  // namespace VarrowTemplates

}  // namespace game
