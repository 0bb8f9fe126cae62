#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// In rising order of severity.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    // Instance id of the context object, 0 when none was given.
    int contextId = 0;
};

// The engine log. Messages go to every sink, and from the output level up to standard error
// (never standard output: that is the program's own) and to the log file when one is set, one
// whole line each. Sinks are called on the thread that logs: the LAN link logs from its poll threads.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Debug(std::string_view message, const Object* context = nullptr);
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);
    // Console output can be silenced (tests keep their own sink).
    static void SetConsoleEnabled(bool enabled);
    // The least level written to standard error and the log file (default Info); sinks get every entry.
    static void SetOutputLevel(LogLevel least);
    static LogLevel OutputLevel();
    // Also writes the output to this file, truncated first; an empty path closes it. On failure the
    // reason is returned and the earlier file, if any, stays.
    static std::optional<std::string> SetFile(const std::string& path);
    // "debug", "info", "warning", "error".
    static const char* LevelName(LogLevel level);
};

// Collects every entry while alive; used by tests to assert on what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    struct State;
    State* _state;
    int _handle;
};

}  // namespace engine
