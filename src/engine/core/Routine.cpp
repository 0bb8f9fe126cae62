/*
 * Runs coroutines cooperatively from a table keyed by start order. Starting a routine registers it
 * and steps it to its first wait, which Park records; the frame, physics and end-of-frame phases
 * then step those whose wait is over. A routine that awaits another becomes its parent and is
 * resumed by Finish when the child ends. The table owns the coroutine frames, and resuming or
 * destroying one can start, stop or erase others, so entries are looked up again after such calls.
 */
#include "engine/core/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Entry {
    Routine::Handle handle;
    Ref<Behaviour> host;
    const Behaviour* hostKey = nullptr;  // the host's address, never dereferenced: the index key
    // Tells a routine started without a host from one whose host has died, as both have an empty
    // ref.
    bool hosted = false;
    detail::WaitRequest wait;
    int64_t parkedFrame = 0;     // frame in which the wait began
    int64_t parkedStep = 0;      // physics step counter when the wait began
    double wakeTime = 0;
    uint64_t parent = 0;         // routine resumed when this one ends
    bool running = false;
    bool stopRequested = false;
};

struct Scheduler {
    std::map<uint64_t, Entry> entries;  // ordered by start, so resumption order is deterministic
    // Each host's routines in start order, so stopping a host's routines never scans the others.
    std::unordered_map<const Behaviour*, std::vector<uint64_t>> byHost;
    uint64_t nextId = 1;
    int64_t physicsSteps = 0;
    uint64_t erasures = 0;  // entries erased so far: a walk over `entries` knows its place still holds

    void Unindex(const Entry& entry, uint64_t id) {
        if (!entry.hosted) return;
        auto it = byHost.find(entry.hostKey);
        if (it == byHost.end()) return;
        std::erase(it->second, id);
        if (it->second.empty()) byHost.erase(it);
    }
};

Scheduler& S() {
    static Scheduler scheduler;
    return scheduler;
}

// Frame times are floats summed into doubles: a wait of 5 x 0.02 s must end on the fifth frame.
constexpr double kTimeSlack = 1e-5;

void Finish(uint64_t id);

// Runs the routine until its next wait or its end.
void Step(uint64_t id) {
    auto it = S().entries.find(id);
    if (it == S().entries.end()) return;
    Entry& entry = it->second;
    // Clears the finished wait, so its condition or operation is released before the routine goes
    // on.
    entry.wait = {};
    entry.running = true;
    // Copied out, since the entry may be gone when resume returns.
    Routine::Handle handle = entry.handle;
    handle.resume();
    // The map may have changed while the routine ran: look the entry up again.
    it = S().entries.find(id);
    if (it == S().entries.end()) return;
    it->second.running = false;
    // A stop asked for while the routine ran is carried out here, now that it is suspended.
    if (handle.done() || it->second.stopRequested) Finish(id);
}

void Finish(uint64_t id) {
    auto it = S().entries.find(id);
    if (it == S().entries.end()) return;
    Routine::Handle handle = it->second.handle;
    uint64_t parent = it->second.parent;
    S().Unindex(it->second, id);
    S().entries.erase(it);
    ++S().erasures;
    // Destroyed after the entry is erased: destructors in the frame may call back into the
    // scheduler and must not find this id.
    handle.destroy();
    if (parent != 0) {
        auto p = S().entries.find(parent);
        // The parent is resumed only if it is parked on a child; if it is still running,
        // await_suspend reports the end instead.
        if (p != S().entries.end() && p->second.wait.kind == detail::WaitKind::Child && !p->second.running) Step(parent);
    }
}

// Disabling the object is enough: its routines are ended at the next phase, not paused.
bool HostGone(const Entry& entry) {
    if (!entry.hosted) return false;
    Behaviour* host = entry.host.Get();
    return !host || host->IsDestroyRequested() || !host->gameObject() || !host->gameObject()->activeInHierarchy();
}

uint64_t Register(Routine routine, Behaviour* host, uint64_t parent) {
    Routine::Handle handle = routine.Release();
    // An empty routine gets id 0, which is never issued since ids start at 1.
    if (!handle) return 0;
    uint64_t id = S().nextId++;
    handle.promise().entryId = id;
    Entry entry;
    entry.handle = handle;
    entry.host = Ref<Behaviour>(host);
    entry.hostKey = host;
    entry.hosted = host != nullptr;
    entry.parent = parent;
    S().entries.emplace(id, std::move(entry));
    if (host) S().byHost[host].push_back(id);
    return id;
}

bool Ready(Entry& entry, detail::WaitKind phase) {
    using detail::WaitKind;
    const detail::WaitRequest& wait = entry.wait;
    switch (wait.kind) {
        case WaitKind::Frames:
            // Frames(3) parked in frame 10 is ready in frame 13; a count below 1 waits one frame.
            return phase == WaitKind::Frames && Time::frameCount() - entry.parkedFrame >= std::max(1, wait.frames);
        case WaitKind::ScaledTime:
            // The frame test makes even a zero wait last until a later frame.
            return phase == WaitKind::Frames && Time::frameCount() > entry.parkedFrame && Time::time() >= entry.wakeTime - kTimeSlack;
        case WaitKind::RealTime:
            return phase == WaitKind::Frames && Time::frameCount() > entry.parkedFrame &&
                   Time::unscaledTime() >= entry.wakeTime - kTimeSlack;
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        case WaitKind::PhysicsStep:
            // The counter goes up before the phase runs, so a wait begun in step 5 ends in step 6.
            return phase == WaitKind::PhysicsStep && S().physicsSteps > entry.parkedStep;
        case WaitKind::Condition:
            return phase == WaitKind::Frames && wait.condition && wait.condition();
        case WaitKind::Operation:
            // Checked in two phases, so an operation that completes mid-frame can resume its
            // routine in the same frame; no operation counts as done.
            return (phase == WaitKind::Frames || phase == WaitKind::EndOfFrame) && (!wait.operation || wait.operation->isDone);
        case WaitKind::None:
        case WaitKind::Child:
            // A parent is woken by Finish, not by a phase.
            return false;
    }
    return false;
}

// Over the routines there when the phase starts, in start order: those started meanwhile have
// later ids and wait for the next phase. The walk finds its place again only after an erase.
void ResumePhase(detail::WaitKind phase) {
    auto& entries = S().entries;
    if (entries.empty()) return;
    const uint64_t last = entries.rbegin()->first;
    auto it = entries.begin();
    while (it != entries.end() && it->first <= last) {
        const uint64_t id = it->first;
        const uint64_t erasures = S().erasures;
        // A routine that is already executing must not be resumed again.
        if (!it->second.running) {
            if (HostGone(it->second))
                Finish(id);
            else if (Ready(it->second, phase))
                Step(id);
        }
        // Insertions leave map iterators valid, but an erase may have removed this entry, so the
        // next id is searched for instead.
        it = S().erasures == erasures ? std::next(it) : entries.upper_bound(id);
    }
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception being handled so that its type can be told apart.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::await_suspend(Handle caller) {
    uint64_t parentId = caller.promise().entryId;
    auto parent = S().entries.find(parentId);
    if (parent == S().entries.end()) return false;
    Behaviour* host = parent->second.host.Get();
    // Set before the child runs, so that Finish can recognise this parent once it is parked.
    parent->second.wait.kind = detail::WaitKind::Child;
    uint64_t child = Register(std::move(*this), host, parentId);
    Step(child);
    // While the caller runs, Finish cannot resume it: report a child that ended at once here.
    bool suspended = S().entries.count(child) != 0;
    // Returning false continues the caller at once, so the child wait set above has to be cleared.
    // An empty child, with id 0, takes this path too.
    if (!suspended) {
        auto again = S().entries.find(parentId);
        if (again != S().entries.end()) again->second.wait = {};
    }
    return suspended;
}

namespace detail {
void Park(uint64_t entryId, WaitRequest request) {
    auto it = S().entries.find(entryId);
    if (it == S().entries.end()) return;
    Entry& entry = it->second;
    entry.parkedFrame = Time::frameCount();
    entry.parkedStep = S().physicsSteps;
    // Fixed when the wait begins: 0.5 seconds asked for at time 2.0 ends at 2.5.
    if (request.kind == WaitKind::ScaledTime) entry.wakeTime = Time::time() + request.seconds;
    if (request.kind == WaitKind::RealTime) entry.wakeTime = Time::unscaledTime() + request.seconds;
    entry.wait = std::move(request);
}
}  // namespace detail

namespace {
WaitAwaiter Make(detail::WaitKind kind, int frames = 0, double seconds = 0) {
    detail::WaitRequest request;
    request.kind = kind;
    request.frames = frames;
    request.seconds = seconds;
    return WaitAwaiter(std::move(request));
}
}  // namespace

WaitAwaiter NextFrame() { return Make(detail::WaitKind::Frames, 1); }
WaitAwaiter Frames(int count) { return Make(detail::WaitKind::Frames, count); }
WaitAwaiter Seconds(float seconds) { return Make(detail::WaitKind::ScaledTime, 0, seconds); }
WaitAwaiter RealSeconds(float seconds) { return Make(detail::WaitKind::RealTime, 0, seconds); }
WaitAwaiter EndOfFrame() { return Make(detail::WaitKind::EndOfFrame); }
WaitAwaiter NextPhysicsStep() { return Make(detail::WaitKind::PhysicsStep); }

WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    detail::WaitRequest request;
    request.kind = detail::WaitKind::Operation;
    request.operation = std::move(operation);
    return WaitAwaiter(std::move(request));
}

WaitAwaiter UntilCondition(std::function<bool()> condition) {
    detail::WaitRequest request;
    request.kind = detail::WaitKind::Condition;
    request.condition = std::move(condition);
    return WaitAwaiter(std::move(request));
}

RoutineHandle Routines::Start(Routine routine) { return Start(nullptr, std::move(routine)); }

RoutineHandle Routines::Start(Behaviour* host, Routine routine) {
    if (host && (!host->gameObject() || !host->gameObject()->activeInHierarchy())) {
        Log::Warning("Routine couldn't be started because the host object is inactive", host);
        return {};
    }
    uint64_t id = Register(std::move(routine), host, 0);
    if (id == 0) return {};
    // Runs to the first wait before returning, so the handle may name a routine that has already
    // ended.
    Step(id);
    return RoutineHandle{id};
}

void Routines::Stop(RoutineHandle handle) {
    auto it = S().entries.find(handle.id);
    if (it == S().entries.end()) return;
    if (it->second.running) {
        // Destroying a frame that is executing is undefined: finish it once it suspends.
        it->second.stopRequested = true;
        return;
    }
    // Cuts the link to a waiting parent, so that Finish does not resume it as after a normal end.
    it->second.parent = 0;
    Finish(handle.id);
}

void Routines::StopAll(const Behaviour* host) {
    auto hosted = S().byHost.find(host);
    if (hosted == S().byHost.end()) return;
    // Stopping edits the index: work from a copy.
    std::vector<uint64_t> ids = hosted->second;
    for (uint64_t id : ids) {
        auto it = S().entries.find(id);
        // The index is keyed by address, which a later host may reuse; the ref check leaves out an
        // earlier host's routines. Stopping one may also have ended others in the copy.
        if (it != S().entries.end() && it->second.host.Get() == host) Stop(RoutineHandle{id});
    }
}

bool Routines::IsRunning(RoutineHandle handle) {
    auto it = S().entries.find(handle.id);
    // A routine that has yet to suspend after Stop already counts as ended.
    return it != S().entries.end() && !it->second.stopRequested;
}

int Routines::RunningCount() { return static_cast<int>(S().entries.size()); }

void Routines::ResumePhysicsStep() {
    ++S().physicsSteps;
    ResumePhase(detail::WaitKind::PhysicsStep);
}

void Routines::ResumeFrame() { ResumePhase(detail::WaitKind::Frames); }

void Routines::ResumeEndOfFrame() { ResumePhase(detail::WaitKind::EndOfFrame); }

void Routines::Shutdown() {
    S().byHost.clear();
    while (!S().entries.empty()) {
        // Takes the first entry anew each time, since destructors in a frame may change the table.
        // Parents are not resumed.
        auto it = S().entries.begin();
        Routine::Handle handle = it->second.handle;
        S().entries.erase(it);
        ++S().erasures;
        handle.destroy();
    }
}

}  // namespace engine
