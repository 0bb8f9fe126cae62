#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The in-game log console: the last lines of the engine log, shown in `text` while its object
// is active. Lines are taken from any thread and shown on the main thread.
class LogConsole : public engine::Behaviour {
public:
    static constexpr size_t kLines = 40;

    LogConsole() = default;
    LogConsole(const LogConsole& other) : engine::Behaviour(other), text(other.text) {}
    ~LogConsole() override;

    engine::Ref<engine::Text> text;

    void OnCreate() override;
    void OnDestroyed() override;
    void OnFrame() override;

    // Brings the console to view: its object on and the latest lines shown.
    void Show();
    std::string shownText() const;

private:
    struct Lines {
        std::mutex lock;
        std::deque<std::string> lines;
        bool changed = false;
    };
    void RemoveSink();

    std::shared_ptr<Lines> _lines = std::make_shared<Lines>();
    int _sink = -1;
};

}  // namespace game
