#pragma once

namespace content {

// The boot scene: the remote-variables manager and the boot screen.
void RegisterSplashScene();
// The main scene: game manager, level loader, touch manager, object pool, currency manager and the screens' canvas
// with the views the game flow shows.
void RegisterMainScene();

}  // namespace content
