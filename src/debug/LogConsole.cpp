/*
 * Collects engine log lines in a shared, locked buffer and copies them to a label. The sink added
 * in OnCreate writes the buffer and sets its flag; OnFrame redraws only when that flag is set,
 * while Show redraws at once.
 */
#include "debug/LogConsole.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

LogConsole::~LogConsole() { RemoveSink(); }

void LogConsole::OnCreate() {
    // The sink holds the lines, not the component, so a late line from another thread is safe.
    std::shared_ptr<Lines> lines = _lines;
    _sink = engine::Log::AddSink([lines](const engine::LogEntry& entry) {
        std::lock_guard<std::mutex> guard(lines->lock);
        // The 41st line pushes out the oldest.
        lines->lines.push_back(std::string(engine::Log::LevelName(entry.level)) + ": " + entry.message);
        while (lines->lines.size() > kLines) lines->lines.pop_front();
        lines->changed = true;
    });
}

void LogConsole::OnDestroyed() { RemoveSink(); }

void LogConsole::RemoveSink() {
    // The value -1 means no sink, so the destructor can follow OnDestroyed without removing it
    // twice.
    if (_sink < 0) return;
    engine::Log::RemoveSink(_sink);
    _sink = -1;
}

std::string LogConsole::shownText() const {
    std::lock_guard<std::mutex> guard(_lines->lock);
    std::string joined;
    for (const std::string& line : _lines->lines) {
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    return joined;
}

void LogConsole::OnFrame() {
    {
        // The lock ends with this block, because shownText takes the same non-recursive mutex.
        std::lock_guard<std::mutex> guard(_lines->lock);
        if (!_lines->changed) return;
        // Cleared before the text is read: a line arriving in between sets it again and is drawn
        // next frame.
        _lines->changed = false;
    }
    if (engine::Text* label = text.Get()) label->set_text(shownText());
}

void LogConsole::Show() {
    gameObject()->SetActive(true);
    if (engine::Text* label = text.Get()) label->set_text(shownText());
}

}  // namespace game
