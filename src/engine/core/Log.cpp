#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct SinkSet {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextHandle = 1;
    bool console = true;
};

SinkSet& Sinks() {
    static SinkSet set;
    return set;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context ? context->GetInstanceID() : 0};
    std::vector<Sink> sinks;
    bool console = false;
    {
        SinkSet& set = Sinks();
        std::lock_guard lock(set.mutex);
        sinks.reserve(set.sinks.size());
        for (auto& [handle, sink] : set.sinks) sinks.push_back(sink);
        console = set.console;
    }
    if (console) {
        FILE* out = level == LogLevel::Info ? stdout : stderr;
        if (context)
            std::fprintf(out, "[%s] %s (%s)\n", LevelName(level), entry.message.c_str(), context->name.c_str());
        else
            std::fprintf(out, "[%s] %s\n", LevelName(level), entry.message.c_str());
    }
    // Called outside the lock so a sink may log or remove itself.
    for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    SinkSet& set = Sinks();
    std::lock_guard lock(set.mutex);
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

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : _state(new State) {
    State* state = _state;
    _handle = Log::AddSink([state](const LogEntry& entry) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_handle);
    delete _state;
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_state->mutex);
    return _state->entries;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(_state->mutex);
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
