#pragma once

#include <string>

namespace content {

// Test character templates, registered as object templates under these names: a captain-like
// body steered by the joystick, a crowd follower, a camera rig (manager -> spring -> shake ->
// camera) and its "Follow Virtual Camera".
inline const std::string CaptainTemplateName = "Character/Captain";
inline const std::string FollowerTemplateName = "Character/Follower";
inline const std::string CameraRigTemplateName = "Character/Camera Rig";
// Instantiated beside the rig (not under it) and switched off: Instantiate appends "(Clone)" to
// a root's name, so name the copy "Follow Virtual Camera" again, then switch it on.
inline const std::string FollowCameraTemplateName = "Character/Follow Virtual Camera";

void RegisterCharacterTemplates();

}  // namespace content
