#pragma once

namespace content {

// The sun of the main scene: one directional light from high over the camera's shoulder, so the
// lit battle materials (islands, towers, captains, soldiers) show their colours and their sides.
void BuildSun();

}  // namespace content
