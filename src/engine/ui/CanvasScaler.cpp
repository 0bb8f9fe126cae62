/*
 * Turns a screen size and dpi into one scale factor: a fixed value, a ratio to the reference
 * resolution, or pixels per physical unit. Enabling, disabling or calling Handle asks the canvas
 * on the same object to update its root rectangle; the factor is not stored here, and changing a
 * field triggers nothing by itself.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            // Keeps a zero or negative reference out of the divisions and logarithms below.
            if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
            const float widthRatio = screenSize.x / referenceResolution.x;
            const float heightRatio = screenSize.y / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Logarithmic, so that halving one side and doubling the other balance out.
                    const float logWidth = std::log2(widthRatio);
                    const float logHeight = std::log2(heightRatio);
                    // With a 2250 x 2436 screen and a 1125 x 2436 reference the logs are 1 and 0:
                    // match 0 gives 2, match 0.5 gives about 1.41.
                    return std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
                }
                case ScreenMatchMode::Expand:
                    return Mathf::Min(widthRatio, heightRatio);
                case ScreenMatchMode::Shrink:
                    return Mathf::Max(widthRatio, heightRatio);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float currentDpi = dpi > 0 ? dpi : fallbackScreenDPI;
            float target = 96.0f;
            switch (physicalUnit) {
                case Unit::Centimeters: target = 2.54f; break;
                case Unit::Millimeters: target = 25.4f; break;
                case Unit::Inches: target = 1.0f; break;
                case Unit::Points: target = 72.0f; break;
                case Unit::Picas: target = 6.0f; break;
            }
            // Pixels per unit: 144 dpi in points gives 144 / 72 = 2.
            return currentDpi / target;
        }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->UpdateRootRect();
}

void CanvasScaler::OnEnabled() { Handle(); }
void CanvasScaler::OnDisabled() { Handle(); }

}  // namespace engine
