/*
 * Builds the particle templates and synthesized tones first, then composes the named feedback
 * assets from them and lists each one in the game data. An asset is a set of effect entries: the
 * authoring helper creates it, and its static functions append one entry per call, so an asset can
 * combine particles, sound, haptics, shake, text and blink. Rarer effects such as slow motion,
 * bloom and field of view are added to the asset directly. Templates and tones are shared between
 * assets, so a change to one shows in every asset that uses it.
 */
#include "content/feedback/Feedbacks.h"

#include "feedback/FeedbackObject.h"
#include "feedback/effects/BlinkData.h"
#include "feedback/effects/FOVData.h"
#include "feedback/effects/ParticleEffectsData.h"
#include "feedback/effects/PostProcessEffects.h"
#include "feedback/effects/ScreenshakeData.h"
#include "feedback/effects/SlowMotionData.h"
#include "feedback/effects/SoundData.h"
#include "feedback/effects/TextEffectsData.h"
#include "feedback/effects/VibrationData.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace content {
namespace {

using engine::Color;
using engine::HapticPreset;

// A one-shot burst of particles, kept as an object template.
struct Burst {
    const char* name;
    Color color;
    int count;
    float speed;
    float lifetime;
    float size;
};

// Builds the object detached and files it as a template under the burst's own name. The returned
// pointer is what the particle entries refer to.
engine::GameObject* MakeBurst(const Burst& burst) {
    engine::GameObject* root = engine::GameObject::CreateDetached(burst.name);
    auto* system = root->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    // The system runs for exactly one particle lifetime: the particles all start at time 0 and
    // none is emitted later.
    system->main.duration = burst.lifetime;
    system->main.startLifetime = burst.lifetime;
    system->main.startSpeed = burst.speed;
    system->main.startSize = burst.size;
    system->main.startColor = burst.color;
    system->main.gravityModifier = 0.5f;
    // In world space the particles stay where they were thrown, even if the object that emitted
    // them moves on.
    system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With no steady rate, the whole count comes from the single burst at time 0: "Sparks" throws
    // its 12 particles at once.
    system->emission.rateOverTime = 0.0f;
    system->emission.bursts = {{0, burst.count}};
    system->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    system->shape.radius = 0.3f;
    root->AddComponent<engine::ParticleSystemRenderer>();
    engine::AssetRegistry::AddTemplate(burst.name, root);
    return root;
}

// A short tone with a fading tail: the game's sounds until recorded ones come.
std::shared_ptr<engine::AudioClip> MakeTone(const std::string& name, float frequency, float seconds) {
    constexpr int kRate = 22050;
    // The cast drops a partial sample: 0.05 s at 22050 samples a second is 1102.5, so "Shot" holds
    // 1102.
    const int samples = static_cast<int>(seconds * kRate);
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Create(name, samples, 1, kRate);
    // A clip that could not be created is passed on as null, and the sound entries using it then
    // hold a null clip.
    if (!clip) return nullptr;
    std::vector<float> data(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Falls in a straight line from 1 at the first sample to 1/samples at the last, about
        // 0.0009 for 1102 samples, so the tone ends near silence instead of with a click. The
        // factor 0.4 below caps the peak.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(samples);
        data[static_cast<size_t>(i)] = 0.4f * fade * std::sin(2.0f * engine::Mathf::PI * frequency * t);
    }
    clip->SetData(data, 0);
    return clip;
}

// The shared ingredients of the assets. It is filled by position, so the member order must match
// the initializer list in RegisterFeedbacks; two swapped bursts would still compile and play in
// the wrong places.
struct Library {
    engine::GameObject* sparks;
    engine::GameObject* blood;
    engine::GameObject* puff;
    engine::GameObject* ring;
    engine::GameObject* confetti;
    engine::GameObject* dust;
    std::shared_ptr<engine::AudioClip> pop;
    std::shared_ptr<engine::AudioClip> shot;
    std::shared_ptr<engine::AudioClip> chime;
    std::shared_ptr<engine::AudioClip> fanfare;
};

// Holds the game data by reference, so it must not outlive it. Only Asset touches that data; the
// static helpers work on the asset they are given.
class Authoring {
public:
    explicit Authoring(game::GameData& data) : _data(data) {}

    // Creates the asset, appends it to the game data's list and returns it for the helpers to
    // fill. Names are not checked for repeats here, so each call adds another list entry.
    game::FeedbackObject& Asset(const std::string& name, float retriggerDelay = 0) {
        auto* asset = engine::AssetRegistry::Create<game::FeedbackObject>(name);
        asset->retriggerDelay = retriggerDelay;
        _data.feedbacks.push_back(asset);
        return *asset;
    }

    // Without an explicit offset the burst sits half a unit above the origin; effects at ground
    // level have to pass a zero offset.
    static void Particles(game::FeedbackObject& asset, engine::GameObject* burst, float scale = 1,
                          engine::Vector3 offset = {0, 0.5f, 0}) {
        auto& entry = asset.Add<game::ParticleEffectsData>();
        entry.particleTemplate = burst;
        entry.scaleFactor = scale;
        entry.positionOffset = offset;
    }
    static void Sound(game::FeedbackObject& asset, const std::shared_ptr<engine::AudioClip>& clip, bool in3D,
                      engine::Vector2 volume = {0.8f, 1}) {
        auto& entry = asset.Add<game::SoundData>();
        entry.audioClip = clip;
        entry.sound3D = in3D;
        entry.volume = volume;
        // The pitch pair is the same for every sound made here; only the volume pair is left to
        // the caller.
        entry.pitch = {0.95f, 1.05f};
    }
    static void Haptic(game::FeedbackObject& asset, HapticPreset preset) { asset.Add<game::VibrationData>().hapticType = preset; }
    static void Shake(game::FeedbackObject& asset, float strength, float duration,
                      game::ScreenshakeData::ShakeType type = game::ScreenshakeData::ShakeType::Shake) {
        auto& entry = asset.Add<game::ScreenshakeData>();
        entry.shakeType = type;
        // Equal strength on x and y and none on z, so the shake has no depth component.
        entry.strength = {strength, strength, 0};
        entry.duration = duration;
    }
    // Returns the new entry, unlike the other helpers, so that the caller can set further fields,
    // as "Hit" does for recycling.
    static game::TextEffectsData& Text(game::FeedbackObject& asset, Color color, const std::string& initial = {}) {
        auto& entry = asset.Add<game::TextEffectsData>();
        entry.color = color;
        entry.initialText = initial;
        entry.positionOffset = {0, 1.5f};
        // About half a soldier high: a number reads at the match camera's distance.
        entry.scaleFactor = 0.5f;
        return entry;
    }
    // The glow adds to the lit colour: a part of white brightens a unit or tower without washing
    // out its team colour and shading, and a short one leaves it unlit between the shots of
    // steady fire.
    static void Blink(game::FeedbackObject& asset, Color color, float duration) {
        auto& entry = asset.Add<game::BlinkData>();
        entry.color = color;
        entry.duration = duration;
    }

private:
    game::GameData& _data;
};

}  // namespace

// Names ending in "_Player" are separate assets that carry the haptics, shake, non-3D sounds and
// zoom, while the matching base asset holds the effects seen or heard in the world. Keep that
// split when adding an effect, or every unit's event would bring the player's effects with it.
void RegisterFeedbacks(game::GameData& data) {
    const Library lib{MakeBurst({"Sparks", Color(1, 0.85f, 0.4f, 1), 12, 4, 0.35f, 0.15f}),
                      MakeBurst({"DeathBurst", Color::white(), 24, 5, 0.6f, 0.25f}),
                      MakeBurst({"Puff", Color(0.85f, 0.85f, 0.85f, 0.8f), 10, 1.5f, 0.5f, 0.4f}),
                      MakeBurst({"MergeRing", Color::white(), 30, 6, 0.5f, 0.2f}),
                      MakeBurst({"Confetti", Color(1, 0.9f, 0.2f, 1), 60, 7, 1.5f, 0.2f}),
                      MakeBurst({"Dust", Color(0.7f, 0.65f, 0.55f, 0.7f), 8, 1, 0.4f, 0.3f}),
                      MakeTone("Pop", 660, 0.12f),
                      MakeTone("Shot", 1200, 0.05f),
                      MakeTone("Chime", 880, 0.3f),
                      MakeTone("Fanfare", 523, 0.8f)};
    Authoring a(data);
    using A = Authoring;

    // Units (hits and deaths), towers, shooting.
    auto& hit = a.Asset("Hit");
    A::Particles(hit, lib.sparks, 0.6f);
    A::Blink(hit, Color(0.3f, 0.3f, 0.3f, 1), 0.06f);
    auto& damage = A::Text(hit, Color(1, 0.3f, 0.25f, 1));
    damage.recycleText = true;
    damage.positionRecycledOffset = {0, 0.3f};
    // The retrigger delay belongs to the asset, so it covers both the haptic and the shake, while
    // "Hit" keeps the default of 0 for its sparks and numbers.
    auto& hitPlayer = a.Asset("Hit_Player", 0.1f);
    A::Haptic(hitPlayer, HapticPreset::LightImpact);
    A::Shake(hitPlayer, 0.15f, 0.2f);

    auto& death = a.Asset("Death");
    A::Particles(death, lib.blood);
    A::Sound(death, lib.pop, true, {0.5f, 0.7f});
    auto& deathPlayer = a.Asset("Death_Player");
    A::Haptic(deathPlayer, HapticPreset::HeavyImpact);
    A::Shake(deathPlayer, 0.6f, 0.5f, game::ScreenshakeData::ShakeType::Punch);

    // Quieter than the other sounds, with a retrigger delay equal to the tone's length of 0.05, as
    // shots come in quick succession.
    A::Sound(a.Asset("Shoot", 0.05f), lib.shot, true, {0.2f, 0.3f});
    A::Haptic(a.Asset("Shoot_Player", 0.15f), HapticPreset::SoftImpact);

    // Captains.
    auto& merge = a.Asset("Captain_Merge");
    A::Particles(merge, lib.ring, 1.2f);
    A::Blink(merge, Color(0.4f, 0.4f, 0.25f, 1), 0.12f);
    auto& mergePlayer = a.Asset("Captain_Merge_Player");
    A::Sound(mergePlayer, lib.pop, false);
    A::Haptic(mergePlayer, HapticPreset::MediumImpact);
    auto& upgrade = a.Asset("Captain_Upgrade");
    A::Particles(upgrade, lib.ring, 1.5f);
    A::Text(upgrade, Color(1, 0.9f, 0.2f, 1), "UPGRADE!");
    auto& upgradePlayer = a.Asset("Captain_Upgrade_Player");
    A::Sound(upgradePlayer, lib.chime, false);
    A::Haptic(upgradePlayer, HapticPreset::Success);
    auto& zoom = upgradePlayer.Add<game::FOVData>();
    // Relative, so the -5 is a change to the field of view and not a value for it.
    zoom.isRelative = true;
    zoom.relativeFOV = -5;

    // Towers.
    auto& takeOver = a.Asset("Building_TakeOver");
    A::Particles(takeOver, lib.confetti, 0.8f, {0, 2, 0});
    A::Sound(takeOver, lib.chime, false);
    A::Haptic(takeOver, HapticPreset::Success);
    A::Particles(a.Asset("Building_Up"), lib.puff, 0.8f);
    A::Particles(a.Asset("Building_Down"), lib.puff, 0.8f);
    A::Particles(a.Asset("Building_Neutral"), lib.puff, 1.2f);
    auto& towerUpgrade = a.Asset("Building_Upgrade");
    A::Particles(towerUpgrade, lib.sparks, 1, {0, 2, 0});
    A::Text(towerUpgrade, Color(0.4f, 1, 0.4f, 1), "+1");

    // Match end and time.
    auto& victory = a.Asset("Victory");
    A::Particles(victory, lib.confetti, 1.5f, {0, 3, 0});
    A::Sound(victory, lib.fanfare, false);
    A::Haptic(victory, HapticPreset::Success);
    auto& slow = victory.Add<game::SlowMotionData>();
    slow.timeScale = 0.3f;
    // Without an end the slowdown stays in force until "Victory_Reset" is played; the bloom below
    // is set up the same way.
    slow.localSettings->hasEnd = false;
    auto& glow = victory.Add<game::BloomData>();
    glow.intensity = 2;
    glow.Add("intensity", true);
    glow.localSettings->hasEnd = false;
    auto& victoryReset = a.Asset("Victory_Reset");
    // Mirrors the two endless effects of "Victory", one reset entry for each type. Another endless
    // effect added there needs its own reset here.
    victoryReset.Add<game::SlowMotionData>().localSettings->resetValues = true;
    victoryReset.Add<game::BloomData>().localSettings->resetValues = true;
    auto& stop = a.Asset("Time_Stop").Add<game::SlowMotionData>();
    // A scale of 0 halts game time, and with no end of its own the halt lasts until "Time_Resume"
    // resets it.
    stop.timeScale = 0;
    stop.localSettings->hasEnd = false;
    a.Asset("Time_Resume").Add<game::SlowMotionData>().localSettings->resetValues = true;

    // Screens and field pickups.
    auto& rankUp = a.Asset("UI_Rank_Up");
    A::Sound(rankUp, lib.fanfare, false);
    A::Haptic(rankUp, HapticPreset::Success);
    auto& pickup = a.Asset("Pickup");
    // The zero offset replaces the default half unit, so the sparks start at the pickup's own
    // position.
    A::Particles(pickup, lib.sparks, 0.8f, {0, 0, 0});
    A::Sound(pickup, lib.pop, true);
    A::Haptic(a.Asset("Pickup_Player", 0.05f), HapticPreset::LightImpact);
    auto& chest = a.Asset("Chest");
    A::Particles(chest, lib.confetti, 0.6f, {0, 0.5f, 0});
    A::Sound(chest, lib.chime, true);
    auto& gate = a.Asset("Gate");
    A::Particles(gate, lib.sparks);
    // No initial text is set, unlike the fixed "+1" of the tower upgrade.
    A::Text(gate, Color(0.4f, 1, 0.4f, 1));

    // Character abilities and the runner finish.
    A::Particles(a.Asset("Land"), lib.dust, 1, {0, 0, 0});
    A::Particles(a.Asset("Jump"), lib.dust, 0.7f, {0, 0, 0});
    auto& finish = a.Asset("Finish");
    A::Particles(finish, lib.confetti, 1, {0, 2, 0});
    A::Haptic(finish, HapticPreset::Success);
}

}  // namespace content
