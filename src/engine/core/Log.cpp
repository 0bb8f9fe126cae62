/*
 * Turns a message into an entry, writes it as one line to standard error and the log file if its
 * level is high enough, and then hands it to the registered sinks. The sinks and the console
 * switch sit behind one lock, the file behind another, and no function here holds both. A capture
 * is a sink as well: it appends entries to its own locked state until it is destroyed.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

namespace engine {
namespace {

struct SinkSet {
    std::mutex mutex;
    // Kept in order of registration, which is also the order in which Write calls them.
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextHandle = 1;
    bool console = true;
};

// Never destroyed, like the output below.
SinkSet& Sinks() {
    static SinkSet* set = new SinkSet;
    return *set;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Standard error and the file; one lock so that lines from several threads never interleave.
struct Output {
    std::mutex mutex;
    std::unique_ptr<std::FILE, FileCloser> file;
    // Atomic, so Write can test the level without taking the output lock.
    std::atomic<LogLevel> least{LogLevel::Info};
};

// Never destroyed: network threads may still log while the process exits.
Output& Out() {
    static Output* output = new Output;
    return *output;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void Log::Debug(std::string_view message, const Object* context) {
    Write(LogLevel::Debug, message, context);
}
void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context ? context->GetInstanceID() : 0};
    std::vector<Sink> sinks;
    bool console = false;
    {
        SinkSet& set = Sinks();
        std::lock_guard lock(set.mutex);
        sinks.reserve(set.sinks.size());
        // Copies the callables, since the list may change once the lock is released.
        for (auto& [handle, sink] : set.sinks) sinks.push_back(sink);
        console = set.console;
    }
    Output& out = Out();
    // With the level at Warning, an Info entry skips this block but still goes to the sinks below.
    if (level >= out.least.load(std::memory_order_relaxed)) {
        std::string line = std::string("[") + LevelName(level) + "] " + entry.message;
        if (context) line += " (" + context->name + ")";
        line += '\n';
        std::lock_guard lock(out.mutex);
        if (console) std::fwrite(line.data(), 1, line.size(), stderr);
        if (out.file) {
            std::fwrite(line.data(), 1, line.size(), out.file.get());
            // Flushed line by line, so what was logged is out of the stdio buffer if the process
            // dies.
            std::fflush(out.file.get());
        }
    }
    // Called outside the lock so a sink may log or remove itself.
    for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    SinkSet& set = Sinks();
    std::lock_guard lock(set.mutex);
    // Handles count up from 1 and are not reused, so removing an old one cannot hit a newer sink.
    int handle = set.nextHandle++;
    set.sinks.emplace_back(handle, std::move(sink));
    return handle;
}

void Log::RemoveSink(int handle) {
    SinkSet& set = Sinks();
    std::lock_guard lock(set.mutex);
    std::erase_if(set.sinks, [handle](auto& entry) { return entry.first == handle; });
}

void Log::SetConsoleEnabled(bool enabled) {
    SinkSet& set = Sinks();
    std::lock_guard lock(set.mutex);
    set.console = enabled;
}

void Log::SetOutputLevel(LogLevel least) {
    Out().least.store(least);
}
LogLevel Log::OutputLevel() {
    return Out().least.load();
}

std::optional<std::string> Log::SetFile(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file;
    if (!path.empty()) {
        // Opened before the lock is taken and before the current file is replaced, so a failure
        // leaves the output as it was.
        file.reset(std::fopen(path.c_str(), "w"));
        if (!file) return std::error_code(errno, std::generic_category()).message();
    }
    Output& out = Out();
    std::lock_guard lock(out.mutex);
    // Closes the previous file under the lock that writers hold; with an empty path nothing
    // replaces it.
    out.file = std::move(file);
    return std::nullopt;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : _state(new State) {
    State* state = _state;
    // Captures the state pointer rather than this, so the sink depends only on the heap block.
    _handle = Log::AddSink([state](const LogEntry& entry) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    // The sink writes through the state pointer, so it is unregistered before the state is freed.
    Log::RemoveSink(_handle);
    delete _state;
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_state->mutex);
    return _state->entries;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(_state->mutex);
    // An empty text is found in any message, so it only asks whether something was logged.
    return std::any_of(_state->entries.begin(), _state->entries.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_state->mutex);
    return std::any_of(_state->entries.begin(), _state->entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_state->mutex);
    return static_cast<int>(std::count_if(_state->entries.begin(), _state->entries.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->entries.clear();
}

}  // namespace engine
