#pragma once

namespace content {

// The camera rig of the main scene (manager -> spring -> shake -> the main camera), from the
// rig template.
void BuildCameraRig();
// The match's "Follow Virtual Camera", into the scene being built: after the player's captain,
// leading it as it runs, framing its fights and pulled back as its crowd grows.
void BuildFollowCamera();

}  // namespace content
