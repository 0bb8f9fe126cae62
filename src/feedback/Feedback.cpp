/*
 * Clones a named asset's entries into a runtime object and runs them in two steps, the first at
 * once and the second from an end-of-frame routine. One table caches assets by name and is rebuilt
 * when a lookup misses; another maps each locked name to the routine that will release it.
 */
#include "feedback/Feedback.h"

#include "core/BaseGameData.h"
#include "feedback/FeedbackObject.h"
#include "util/TavikCoroutiner.h"

#include "engine/core/Log.h"

#include <utility>

namespace game {

std::shared_ptr<FeedbackRuntimeObject> Feedback::Execute(const std::string& name) {
    // The result is unused; the call makes sure the name list is read by the first play at the
    // latest.
    FeedbackNames();
    // A name whose asset went (a new game data, a reset) is looked up again like a miss.
    auto found = feedbacks.find(name);
    if (found == feedbacks.end() || !found->second) {
        BuildDictionary();
        found = feedbacks.find(name);
    }
    FeedbackObject* asset = found != feedbacks.end() ? found->second.Get() : nullptr;

    // Built before any gate: a suppressed play still hands back its clones, which never run.
    auto runtime = std::make_shared<FeedbackRuntimeObject>(asset);
    if (!asset) {
        engine::Log::Error("Feedback " + name + " not found.");
        return runtime;
    }
    if (!asset->PassesGate()) return runtime;

    if (asset->retriggerDelay != 0) {
        if (IsLocked(name)) return runtime;
        engine::RoutineHandle lock = TavikCoroutiner::Start(LockRoutine(name, asset->retriggerDelay));
        // LockRoutine erases the name when it ends, so a handle already finished must not be
        // stored after that. With a delay of 0.5, a second play 0.3 seconds later returns at the
        // check above.
        if (lock.IsValid() && engine::Routines::IsRunning(lock)) delayedFeedbacks[name] = lock;
    }

    for (const std::shared_ptr<FeedbackData>& data : runtime->feedbacks) {
        if (!data->PassesGate()) continue;
        data->feedbackObject = asset;
        data->PreExecute();
    }
    TavikCoroutiner::Start(EndOfFrameRoutine(runtime));
    return runtime;
}

void Feedback::BuildDictionary() {
    feedbacks.clear();
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    for (const engine::Ref<FeedbackObject>& asset : data->feedbacks)
        if (asset) feedbacks.try_emplace(asset->name, asset);
}

// No value means there was no game data at the first call, while an empty vector means a list
// without assets. Either answer stays until ResetForTests().
const std::optional<std::vector<std::string>>& Feedback::FeedbackNames() {
    if (_namesRead) return _feedbackNames;
    _namesRead = true;
    if (BaseGameData* data = BaseGameData::Instance()) {
        _feedbackNames.emplace();
        for (const engine::Ref<FeedbackObject>& asset : data->feedbacks)
            if (asset) _feedbackNames->push_back(asset->name);
    }
    return _feedbackNames;
}

bool Feedback::IsLocked(const std::string& name) {
    auto lock = delayedFeedbacks.find(name);
    return lock != delayedFeedbacks.end() && engine::Routines::IsRunning(lock->second);
}

void Feedback::ResetForTests() {
    feedbacks.clear();
    delayedFeedbacks.clear();
    _feedbackNames.reset();
    _namesRead = false;
}

// The name is taken by value because the routine outlives the caller's string.
engine::Routine Feedback::LockRoutine(std::string name, float delay) {
    co_await engine::Seconds(delay);
    delayedFeedbacks.erase(name);
}

// Holding the shared pointer keeps the clones alive until the end of the frame, even if the caller
// drops the result.
engine::Routine Feedback::EndOfFrameRoutine(std::shared_ptr<FeedbackRuntimeObject> runtime) {
    co_await engine::EndOfFrame();
    // Gates are read again: a switch may have changed since PreExecute.
    for (const std::shared_ptr<FeedbackData>& data : runtime->feedbacks) {
        if (!data->PassesGate()) continue;
        data->feedbackRuntimeObject = runtime;
        data->Execute();
    }
}

}  // namespace game
