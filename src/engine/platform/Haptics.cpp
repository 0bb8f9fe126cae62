/*
 * Turns each haptic call into a HapticRecord, passes it with one process-wide list to
 * KeepStandInRecord, and writes a debug line. A single mutex guards that list for recording,
 * reading and clearing.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"
#include "engine/platform/StandInRecord.h"
#include "engine/text/CompositeFormat.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

struct Records {
    std::mutex mutex;
    std::vector<HapticRecord> list;
};

// Built on first use, which the language makes thread-safe, so call order during static
// initialisation does not matter.
Records& State() {
    static Records records;
    return records;
}

void Record(const HapticRecord& record) {
    std::lock_guard lock(State().mutex);
    KeepStandInRecord(State().list, record);
}

// The finite test comes first because clamp would pass NaN through; 1.7 gives 1, while NaN and
// infinity give 0.
float Unit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void Haptics::PlayPreset(HapticPreset preset) {
    Record({HapticRecord::Kind::Preset, preset, 0, 0, 0});
    Log::Debug(Format("Haptics: preset {0}", HapticPresetName(preset)));
}

void Haptics::PlayContinuous(float intensity, float sharpness, float duration, HapticPreset fallbackPreset) {
    HapticRecord record{HapticRecord::Kind::Continuous, fallbackPreset, Unit(intensity), Unit(sharpness),
                        std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f};
    Record(record);
    Log::Debug(Format("Haptics: continuous intensity {0} sharpness {1} duration {2} fallback {3}", record.intensity,
                     record.sharpness, record.duration, HapticPresetName(fallbackPreset)));
}

void Haptics::StopContinuous() {
    Record({HapticRecord::Kind::StopContinuous, HapticPreset::None, 0, 0, 0});
    Log::Debug("Haptics: stop continuous");
}

std::vector<HapticRecord> Haptics::RecordForTests() {
    // The copy is made while the lock is held, so the caller's list is unaffected by later calls.
    std::lock_guard lock(State().mutex);
    return State().list;
}

void Haptics::ClearRecordForTests() {
    std::lock_guard lock(State().mutex);
    State().list.clear();
}

}  // namespace engine
