#pragma once

#include <string>

namespace game {
class BaseVirtualCamera;
}

namespace content {

// The camera rig of the main scene (manager -> spring -> shake -> the main camera), from the
// rig template.
void BuildCameraRig();
// The match's "Follow Virtual Camera", into the scene being built: after the player's captain,
// leading it as it runs, framing its fights and pulled back as its crowd grows.
void BuildFollowCamera();
// A virtual camera with the rig's hierarchy (root -> spring -> shake -> camera) into the scene
// being built, looking down by `pitch` degrees from `springDistance` back. Its object is left off,
// so the behaviours added to it take their settings before it wakes: switch it on when set up.
game::BaseVirtualCamera* BuildVirtualCamera(const std::string& name, float pitch, float springDistance);

}  // namespace content
