/*
 * Puts the shared settings back to their starting values, which must match the initialisers in the
 * header.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::ResetForTests() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.212f, 0.227f, 0.259f, 1.0f};
    ambientIntensity = 1.0f;
}

}  // namespace engine
