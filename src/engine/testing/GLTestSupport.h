#pragma once

namespace engine::testing {

// Mesa's software driver keeps a few allocations past context teardown and is unloaded when
// SDL lets go of EGL, which leaves the leak checker stacks it cannot name. Pinning the driver
// libraries keeps their names, and the checker's suppressions (defined beside this) skip them.
// Call before the first GL context of a test process.
void PinGLDrivers();

}  // namespace engine::testing
