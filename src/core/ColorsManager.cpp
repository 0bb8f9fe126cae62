/*
 * Recolours the scene as the player moves through level zones by turning hues of materials, camera
 * background and fog. On game start the present colours are recorded as defaults and stepped
 * forward to the current zone; each return to the menu may step once more. RandomColors and
 * NextColor both work through ApplyOffset, which shifts the current colours, so steps accumulate
 * until DefaultColors restores the recorded ones. Defaults must therefore be recorded before any
 * shift is applied.
 */
#include "core/ColorsManager.h"

#include "core/GameData.h"
#include "core/LevelZones.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

#include <cmath>

namespace game {

// --- ColorElement ---

ColorsManager::ColorElement::ColorElement(std::shared_ptr<engine::Material> elementMaterial,
                                          std::string elementProperty)
    : material(std::move(elementMaterial)), property(std::move(elementProperty)) {
    // Without a writable property both colours stay at transparent black, and later reads and
    // writes of the material do nothing.
    GetColor();
}

bool ColorsManager::ColorElement::IsWritable() const {
    return material && material->HasProperty(property);
}

// Also true after a colour shift, since SetCurrentColor leaves the default untouched.
bool ColorsManager::ColorElement::HasColorChanged() const {
    if (!IsWritable()) return false;
    const engine::Color present = material->GetColor(property);
    for (int channel = 0; channel < 4; ++channel)
        if (std::fabs(present[channel] - defaultColor[channel]) > 1e-5f) return true;
    return false;
}

// Works for disabled elements too; Enabled only stops writes.
void ColorsManager::ColorElement::GetColor() {
    if (!IsWritable()) return;
    defaultColor = material->GetColor(property);
    currentColor = defaultColor;
}

void ColorsManager::ColorElement::SetCurrentColor(engine::Color colour) {
    if (!Enabled || !IsWritable()) return;
    material->SetColor(property, colour);
    currentColor = colour;
}

void ColorsManager::ColorElement::ResetDefault() {
    if (!Enabled || !IsWritable()) return;
    material->SetColor(property, defaultColor);
    currentColor = defaultColor;
}

// --- ColorsManager ---

int ColorsManager::ZoneLength() const {
    // The component's own count wins over the one in the game data when the override is set.
    if (overrideZoningLevelsCount) return zoningLevelsCount;
    const game::GameData* data = gameData();
    return data ? TavikInt::ValueOf(data->zoningLevelsCount) : 0;
}

int ColorsManager::LevelNumber() const {
    const game::GameData* data = gameData();
    return data ? TavikInt::ValueOf(data->levelNumber) : 0;
}

int ColorsManager::ZoneIndex() const {
    return LevelZones::ZoneIndex(LevelNumber(), ZoneLength());
}

engine::Camera* ColorsManager::BackgroundCamera() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) engine::Log::Warning("ColorsManager: no main camera, the background colour is left as it is", this);
    return camera;
}

void ColorsManager::OnEnabled() {
    // The _awake flag keeps a disabled and re-enabled component from binding its listeners twice.
    // It stays false without game data, so the next enabling tries again.
    if (_awake || !engine::Application::isPlaying()) return;
    game::GameData* data = gameData();
    if (!data) {
        engine::Log::Warning("ColorsManager: no game data, colour zones are off", this);
        return;
    }
    _awake = true;
    if (data->onGameStart) data->onGameStart->BindListener(TavikAction(this, &ColorsManager::OnGameStart));
    if (data->onMainMenu) data->onMainMenu->BindListener(TavikAction(this, &ColorsManager::CheckNextColors));
}

// Records the authored colours first, since the zone steps that follow overwrite them in the
// materials and the camera.
void ColorsManager::OnGameStart() {
    GetColors();
    DefaultColors();
    StartColors();
}

// Call it only while the scene shows its authored colours: a shifted material or background would
// be taken over as the new default.
void ColorsManager::GetColors() {
    for (ColorElement& element : materials)
        if (element.HasColorChanged()) element.GetColor();
    if (engine::Camera* camera = engine::Camera::main()) {
        backgroundDefaultColor = camera->backgroundColor;
        backgroundCurrentColor = camera->backgroundColor;
    }
    // Fog follows the background unless it has its own colour.
    fogDefaultColor = overrideFogColor ? engine::RenderSettings::fogColor : backgroundDefaultColor;
    fogCurrentColor = fogDefaultColor;
    _isModified = false;
}

void ColorsManager::DefaultColors() {
    for (ColorElement& element : materials) element.ResetDefault();
    engine::RenderSettings::fogColor = overrideFogColor ? fogDefaultColor : backgroundDefaultColor;
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = backgroundDefaultColor;
    // Run after the defaults are written, so that the current colours match what the scene now
    // shows.
    GetColors();
    OnColorChanged.Invoke();
}

void ColorsManager::StartColors() {
    if (!changeColorOnStart) return;
    // One step per zone already passed: index 3 gives three random shifts on top of each other.
    // NextColor aims at the current zone's hue each time, so once the background shows that
    // colour, further steps have offset 0.
    const int zones = ZoneIndex();
    for (int i = 0; i < zones; ++i) {
        if (automaticRandomHue)
            RandomColors();
        else
            NextColor();
    }
}

void ColorsManager::CheckNextColors() {
    const int level = LevelNumber();
    if (level == 1) {
        DefaultColors();
        return;
    }
    // Returning to the menu on the same level, as a retry does, must not shift the colours again.
    if (level != _previousLevelNumber && LevelZones::IsZoneStart(level, ZoneLength())) {
        if (automaticRandomHue)
            RandomColors();
        else
            NextColor();
    }
    _previousLevelNumber = level;
}

engine::Color ColorsManager::ColorOffset(engine::Color colour, int offset) {
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(colour, h, s, v);
    // Hue wraps around the circle: 0.9 with offset 30 gives 1.2, then 0.2. std::fmod keeps the
    // sign, so 0.1 with offset -30 gives -0.2, and adding 1 makes it 0.8.
    h = std::fmod(h + static_cast<float>(offset) / 100.0f, 1.0f);
    if (h < 0) h += 1.0f;
    return engine::Color::HSVToRGB(h, s, v);
}

void ColorsManager::ApplyOffset(int offset, const engine::Color* background) {
    // Starts from each element's current colour, not its default, which is why repeated shifts add
    // up.
    if (changeMaterials)
        for (ColorElement& element : materials) element.SetCurrentColor(ColorOffset(element.currentColor, offset));
    if (changeBackgroundColor) {
        if (engine::Camera* camera = BackgroundCamera()) {
            backgroundCurrentColor = background ? *background : ColorOffset(camera->backgroundColor, offset);
            camera->backgroundColor = backgroundCurrentColor;
        }
        // Comes after the background because fog without an override copies its new colour; with
        // no camera it copies the last known one.
        fogCurrentColor =
            overrideFogColor ? ColorOffset(engine::RenderSettings::fogColor, offset) : backgroundCurrentColor;
        engine::RenderSettings::fogColor = fogCurrentColor;
    }
    OnColorChanged.Invoke();
}

void ColorsManager::RandomColors() {
    // Turns hues by at least 54 degrees and at most half the circle.
    ApplyOffset(engine::Random::Range(15, 50), nullptr);
}

void ColorsManager::NextColor() {
    if (colorHues.empty()) {
        RandomColors();
        return;
    }
    // The hue list repeats: with 3 hues, zone index 4 uses entry 1.
    const engine::Color target = colorHues[static_cast<size_t>(ZoneIndex()) % colorHues.size()];
    float targetHue = 0, backgroundHue = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(target, targetHue, s, v);
    engine::Color::RGBToHSV(backgroundCurrentColor, backgroundHue, s, v);
    // Hue distance in hundredths, possibly negative: target 0.75 and background 0.5 give 25.
    // Materials turn by that much, while the background takes the target colour itself.
    const int offset = static_cast<int>(targetHue * 100.0f - backgroundHue * 100.0f);
    ApplyOffset(offset, &target);
}

void ColorsManager::SetColors() {
    if (changeBackgroundColor) {
        if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = backgroundDefaultColor;
        engine::RenderSettings::fogColor = overrideFogColor ? fogDefaultColor : backgroundDefaultColor;
    }
    _isModified = false;
}

// Outside play mode, edits to the scene's colours keep flowing into the defaults until OnValidate
// sets _isModified; GetColors or SetColors clears it again.
void ColorsManager::OnLateFrame() {
    if (engine::Application::isPlaying() || _isModified) return;
    GetColors();
}

void ColorsManager::OnDestroyed() {
    const game::GameData* data = gameData();
    // The materials are shared and written in place, so shifted colours would outlast this
    // component. On destruction without quitting, the colours stay as they are.
    if (data && data->IsQuitting) DefaultColors();
}

void ColorsManager::OnValidate() {
    TavikBehavior::OnValidate();
    _isModified = true;
}

}  // namespace game
