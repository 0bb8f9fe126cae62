/*
 * Keeps a process-wide state of level events and of at most one showing interstitial, and turns
 * requests into records, log lines and callbacks. ShowInterstitial either starts a countdown or
 * refuses, and in both cases stores the close callback instead of calling it. Update drains the
 * countdown and runs the stored callbacks, so without Update calls no interstitial closes and no
 * close callback runs. Everything shares the state returned by Sdk(), which has no lock.
 */
#include "engine/platform/PublisherSdk.h"

#include "engine/core/Log.h"
#include "engine/platform/StandInRecord.h"
#include "engine/core/Ref.h"
#include "engine/text/CompositeFormat.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// A stored close callback together with the object it depends on. The `owned` flag tells a
// callback that had no owner from one whose owner is gone, since `owner` is empty in both cases:
// the first still runs, the second is dropped.
struct Callback {
    std::function<void()> function;
    Ref<const Object> owner;
    bool owned = false;

    void Run() const {
        if (!function || (owned && !owner)) return;
        function();
    }
};

struct State {
    std::vector<PublisherSdkRecord> records;
    bool showing = false;
    std::string placement;
    // Seconds of unscaled time left; it has a meaning only while `showing` is true.
    float remaining = 0;
    Callback onClosed;
    // Close callbacks of refused requests, in request order, waiting for the next Update.
    std::vector<Callback> refused;
    bool available = true;
};

State& Sdk() {
    static State state;
    return state;
}

}  // namespace

void PublisherSdk::LevelStarted(std::string_view levelNumber) {
    PublisherSdkRecord record;
    record.kind = PublisherSdkRecord::Kind::LevelStarted;
    record.levelNumber = levelNumber;
    KeepStandInRecord(Sdk().records, record);
    Log::Info(Format("PublisherSdk: level {0} started", levelNumber));
}

void PublisherSdk::LevelFinished(bool levelCompleted, float score, std::string_view levelNumber) {
    PublisherSdkRecord record;
    record.kind = PublisherSdkRecord::Kind::LevelFinished;
    record.levelNumber = levelNumber;
    record.levelCompleted = levelCompleted;
    record.score = score;
    KeepStandInRecord(Sdk().records, record);
    Log::Info(Format("PublisherSdk: level {0} finished, completed {1}, score {2}", levelNumber, levelCompleted, score));
}

void PublisherSdk::ShowInterstitial(std::string_view placement, std::function<void()> onClosed, const Object* owner,
                                    std::function<void(bool shown)> onResult) {
    State& sdk = Sdk();
    // Whether there was an owner is noted now, because the reference alone cannot tell that later.
    Callback callback{std::move(onClosed), Ref<const Object>(owner), owner != nullptr};
    const Ref<const Object> resultOwner(owner);
    // Runs at the end of both paths, once the state is settled. An `onResult` that asks for
    // another interstitial after a shown one therefore finds `showing` set and is refused.
    auto report = [&](bool shown) {
        if (onResult && (owner == nullptr || resultOwner)) onResult(shown);
    };
    PublisherSdkRecord record;
    record.placement = placement;
    if (sdk.showing || !sdk.available) {
        record.kind = PublisherSdkRecord::Kind::InterstitialRefused;
        KeepStandInRecord(sdk.records, record);
        sdk.refused.push_back(std::move(callback));
        if (sdk.showing)
            Log::Info(Format("PublisherSdk: interstitial {0} refused, interstitial {1} is showing", placement,
                             sdk.placement));
        else
            Log::Info(Format("PublisherSdk: interstitial {0} refused, no interstitial available", placement));
        report(false);
        return;
    }
    record.kind = PublisherSdkRecord::Kind::InterstitialShown;
    KeepStandInRecord(sdk.records, record);
    sdk.showing = true;
    sdk.placement = placement;
    sdk.remaining = kInterstitialDuration;
    sdk.onClosed = std::move(callback);
    Log::Info(Format("PublisherSdk: interstitial {0} shown", placement));
    report(true);
}

bool PublisherSdk::IsInterstitialShowing() { return Sdk().showing; }

// Affects later requests only: an interstitial already showing keeps its countdown and closes as
// usual.
void PublisherSdk::SetInterstitialAvailable(bool available) { Sdk().available = available; }

void PublisherSdk::Update(float unscaledDeltaTime) {
    State& sdk = Sdk();
    // Taking the whole list out first means a request refused from inside a callback lands in the
    // fresh list and waits for the next Update, so the loop below cannot grow or repeat itself.
    // This happens whatever the frame time is.
    std::vector<Callback> due = std::exchange(sdk.refused, {});
    // A NaN would stick in `remaining` and the interstitial would never close; an infinite, zero
    // or negative time leaves the countdown as it was. With steps of 0.4 from 1.0 the rest goes
    // 0.6, 0.2, -0.2, so the third step closes it.
    if (sdk.showing && std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0) {
        sdk.remaining -= unscaledDeltaTime;
        if (sdk.remaining <= 0) {
            sdk.showing = false;
            PublisherSdkRecord record;
            record.kind = PublisherSdkRecord::Kind::InterstitialClosed;
            record.placement = sdk.placement;
            KeepStandInRecord(sdk.records, record);
            Log::Info(Format("PublisherSdk: interstitial {0} closed", sdk.placement));
            // Goes in front so the closed interstitial's callback runs before those of the
            // requests refused while it was up.
            due.insert(due.begin(), std::exchange(sdk.onClosed, {}));
        }
    }
    // Run last: a callback may ask for the next interstitial.
    for (const Callback& callback : due) callback.Run();
}

std::vector<PublisherSdkRecord> PublisherSdk::RecordForTests() { return Sdk().records; }

void PublisherSdk::ClearRecordForTests() { Sdk().records.clear(); }

// Also makes interstitials available again, as a fresh State does.
void PublisherSdk::ResetForTests() { Sdk() = State{}; }

}  // namespace engine
