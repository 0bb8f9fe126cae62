/*
 * Plays a sound entry either as a one-off at a world point or on a 2D source taken from a recycled
 * set. Sources move between two lists: in use from the moment they are handed out, and free once a
 * later request finds them no longer playing. Both lists are emptied when the object carrying the
 * sources is gone, and with no main camera to carry a new one a 2D sound is dropped.
 */
#include "feedback/effects/SoundManager.h"

#include "core/BaseGameData.h"
#include "feedback/effects/SoundData.h"
#include "util/extensions/RandomExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void SoundManager::Initialize() {
    if (_hasInitialized) return;
    _hasInitialized = true;
    _pool.clear();
    _used.clear();
    FindParent();
}

engine::Transform* SoundManager::FindParent() {
    if (engine::Transform* parent = _parent.Get()) return parent;
    // The sources went with the object; their references read as none now.
    _pool.clear();
    _used.clear();
    BaseGameData* data = BaseGameData::Instance();
    engine::Camera* camera = data ? data->mainCamera.Get() : nullptr;
    if (!camera) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create("AudioSources");
    holder->transform()->SetParent(camera->transform(), false);
    holder->transform()->set_localPosition(engine::Vector3::zero());
    holder->transform()->set_localRotation(engine::Quaternion::identity());
    _parent = holder->transform();
    return _parent.Get();
}

void SoundManager::Execute(SoundData* data) {
    Initialize();
    BaseGameData* gameData = BaseGameData::Instance();
    if (gameData && gameData->soundEnabled && !gameData->soundEnabled->value()) return;
    if (!data->audioClip) return;
    // A 3D sound bypasses the pool and takes only clip, point and volume from the entry;
    // data->source is not written, so Stop gets no source from this play.
    if (data->sound3D) {
        engine::AudioSource::PlayClipAtPoint(data->audioClip, data->position, TavikExtensions::RandomValue(data->volume));
        return;
    }
    engine::AudioSource* source = GetAudioSource();
    if (!source) return;
    // A recycled source still has its last sound's values, so they are all written again before
    // Play.
    source->clip = data->audioClip;
    source->outputAudioMixerGroup = data->optionalMixerGroup;
    source->loop = data->loop;
    source->set_volume(TavikExtensions::RandomValue(data->volume));
    source->set_priority(data->priority);
    source->set_pitch(TavikExtensions::RandomValue(data->pitch));
    source->set_panStereo(data->stereoPan);
    source->Play();
    data->source = source;
}

engine::AudioSource* SoundManager::GetAudioSource() {
    engine::Transform* parent = FindParent();
    if (!parent) return nullptr;
    // Walks backwards so that erasing an entry does not shift the ones still to be visited.
    for (size_t i = _used.size(); i-- > 0;) {
        engine::AudioSource* source = _used[i].Get();
        if (source && source->isPlaying()) continue;
        if (source) {
            // Lets go of the clip, which also makes a late SoundData::Stop for the old sound pass
            // this source by.
            source->clip.reset();
            _pool.push_back(_used[i]);
        }
        _used.erase(_used.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::erase_if(_pool, [](const engine::Ref<engine::AudioSource>& source) { return !source; });
    engine::AudioSource* source = nullptr;
    if (_pool.empty()) {
        source = parent->gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    } else {
        // Taken from the front while freed sources join at the back, so use rotates through them.
        source = _pool.front().Get();
        _pool.erase(_pool.begin());
    }
    _used.push_back(source);
    return source;
}

void SoundManager::ResetForTests() {
    _hasInitialized = false;
    _pool.clear();
    _used.clear();
    _parent.Reset();
}

}  // namespace game
