/*
 * Measures the screen through the main camera and compares it with a 1125 by 2436 reference, so
 * that layouts can scale. Both factors start from GetScreenResolution, where a zero size stands
 * for no camera. The keyboard helpers ask the device instead, and the culture helpers look a
 * culture up by the English name of the system language.
 */
#include "util/TavikUtilities.h"

#include "engine/core/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"

namespace game::TavikUtilities {

engine::Vector2Int GetReferenceScreenResolution() { return {1125, 2436}; }

engine::Vector2Int GetScreenResolution() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0, 0};
    return {camera->pixelWidth(), camera->pixelHeight()};
}

float GetScreenRatioFactor() {
    engine::Vector2Int size = GetScreenResolution();
    // Without a camera, the screen itself: 0 / 0 would poison every layout that scales by it.
    if (size.x <= 0 || size.y <= 0) size = {engine::Screen::width(), engine::Screen::height()};
    if (size.y <= 0) return 1;
    // The divisor is 1125 / 2436, so the reference shape gives about 1, and 1080 by 1920 gives
    // 0.5625 / 0.4618, about 1.22.
    return (static_cast<float>(size.x) / static_cast<float>(size.y)) / 0.46182266f;
}

float GetScreenWidthFactor() { return static_cast<float>(GetScreenResolution().x) / 1125.0f; }

float GetKeyboardHeight(bool includeInput) {
    if (engine::Application::isEditor()) return KeyboardEditorHeightRatio;
    return static_cast<float>(engine::DeviceInfo::SoftKeyboardHeight(includeInput));
}

float GetKeyboardHeightRatio(bool includeInput) {
    const int height = engine::Screen::height();
    return height > 0 ? GetKeyboardHeight(includeInput) / static_cast<float>(height) : 0.0f;
}

const engine::CultureInfo* GetCurrentCulture() { return GetCultureFromLanguage(engine::DeviceInfo::Language()); }

const engine::CultureInfo* GetCultureFromLanguage(engine::SystemLanguage language) {
    return engine::CultureInfo::FindByEnglishName(engine::SystemLanguageName(language));
}

}  // namespace game::TavikUtilities
