/*
 * Finds the main camera's volume, adds the effect components it lacks and records their values
 * once as resting entries. An entry's Execute comes here, is matched by type with its resting
 * entry, and runs from those values to its own. The recording has to precede the first animation,
 * or animated values would be taken for resting ones.
 */
#include "feedback/effects/PostProcessManager.h"

#include "feedback/FeedbackObject.h"
#include "feedback/effects/PostProcessEffects.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeinfo>

namespace game {

// The asset is stored on every call, the volume's values only on the first, so target values
// edited later survive another call.
void PostProcessData::Initialise(FeedbackObject* asset) {
    feedbackObject = asset;
    if (hasInit) return;
    hasInit = true;
    GetCameraSettings();
}

void PostProcessData::Execute() { PostProcessManager::Execute(this); }

void PostProcessData::ResetCameraSettings() { PostProcessManager::ResetCameraSettings(this); }

// The list is shared with the clones, so switching it through one of them also changes the source
// entry.
void PostProcessData::EnableAll() {
    for (OverrideState& state : *overrideStates) state.Value = true;
}

void PostProcessData::DisableAll() {
    for (OverrideState& state : *overrideStates) state.Value = false;
}

// Does not check for duplicates. After adding "tint" as false and again as true, GetValue("tint")
// still gives false, because lookups stop at the first match.
void PostProcessData::Add(const std::string& key, bool value) { overrideStates->push_back({key, value}); }

void PostProcessData::SetValue(const std::string& key, bool value) {
    for (OverrideState& state : *overrideStates)
        if (state.Key == key) {
            state.Value = value;
            return;
        }
}

bool PostProcessData::ContainsKey(const std::string& key) const {
    return std::any_of(overrideStates->begin(), overrideStates->end(),
                       [&key](const OverrideState& state) { return state.Key == key; });
}

bool PostProcessData::GetValue(const std::string& key) const {
    for (const OverrideState& state : *overrideStates)
        if (state.Key == key) return state.Value;
    // An unknown key counts as switched off.
    return false;
}

engine::Volume* PostProcessManager::Volume() {
    if (engine::Volume* volume = _postProcessVolume.Get()) return volume;
    if (!Camera) Camera = engine::Camera::main();
    engine::Camera* camera = Camera.Get();
    if (!camera) return nullptr;
    _postProcessVolume = camera->GetComponent<engine::Volume>();
    // A volume found again gets the effect components it may lack.
    if (_postProcessVolume && _hasInitialized) GetPostProcessComponents();
    return _postProcessVolume.Get();
}

engine::VolumeProfile* PostProcessManager::Profile() {
    engine::Volume* volume = Volume();
    if (!volume) return nullptr;
    return volume->profile().get();
}

void PostProcessManager::Initialize() {
    if (_hasInitialized) return;
    _hasInitialized = true;
    Camera = engine::Camera::main();
    if (!Camera) return;
    _postProcessVolume = Camera->GetComponent<engine::Volume>();
    // Components first, values second: a component that is missing when values are read leaves the
    // resting entry with its field defaults.
    GetPostProcessComponents();
    GetInitialData();
}

void PostProcessManager::GetPostProcessComponents() {
    engine::VolumeProfile* profile = Profile();
    if (!profile) return;
    // The pointer argument only carries the type and is never dereferenced, so passing null is
    // fine.
    auto ensure = [profile]<class T>(T*) {
        if (!profile->Has<T>()) profile->Add<T>(false);
    };
    ensure(static_cast<engine::Bloom*>(nullptr));
    ensure(static_cast<engine::ChromaticAberration*>(nullptr));
    ensure(static_cast<engine::ColorAdjustments*>(nullptr));
    ensure(static_cast<engine::Vignette*>(nullptr));
    ensure(static_cast<engine::LensDistortion*>(nullptr));
}

void PostProcessManager::GetInitialData() {
    _initial = {std::make_shared<BloomData>(), std::make_shared<ChromaticAberrationData>(),
                std::make_shared<ColorAdjustmentsData>(), std::make_shared<VignetteData>(),
                std::make_shared<LensDistortionData>()};
    for (const std::shared_ptr<PostProcessData>& resting : _initial) {
        resting->Initialise(nullptr);
        // These entries have no override states. With `resetValues` on, IsParameterOverridden
        // accepts every parameter, so a reset covers the whole effect.
        resting->localSettings->resetValues = true;
        resting->localSettings->instantStart = true;
    }
}

const PostProcessData* PostProcessManager::Resting(const PostProcessData& data) {
    for (const std::shared_ptr<PostProcessData>& resting : _initial) {
        const PostProcessData& candidate = *resting;
        // Compares exact dynamic types, so a class derived from an effect entry would find no
        // match. Run relies on this when it casts the resting entry to its own type.
        if (typeid(candidate) == typeid(data)) return resting.get();
    }
    return nullptr;
}

void PostProcessManager::Execute(PostProcessData* data) {
    Initialize();
    if (!data || !Volume()) return;
    if (const PostProcessData* resting = Resting(*data)) data->Run(*resting);
}

void PostProcessManager::ResetCameraSettings(PostProcessData* data) {
    if (!data || !Volume()) return;
    // The resting entry runs against itself, so start and target are equal. Before the first play
    // there is no resting entry and nothing happens.
    if (const PostProcessData* resting = Resting(*data)) resting->Run(*resting);
}

bool PostProcessManager::IsParameterOverridden(const std::string& parameterName, const PostProcessData& data) {
    if (data.settings().resetValues) return true;
    return data.GetValue(parameterName);
}

void PostProcessManager::ResetForTests() {
    Camera.Reset();
    _postProcessVolume.Reset();
    _initial.clear();
    _hasInitialized = false;
}

}  // namespace game
