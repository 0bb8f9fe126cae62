/*
 * Counts frames until at least half a second of unscaled time has passed, then shows their rounded
 * average rate: 31 frames over 0.5 s give 62.
 */
#include "debug/StatsMonitor.h"

#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

void StatsMonitor::OnFrame() {
    _elapsed += engine::Time::unscaledDeltaTime();
    ++_frames;
    if (_elapsed < 0.5f) return;
    _fps = static_cast<float>(_frames) / _elapsed;
    _elapsed = 0;
    _frames = 0;
    if (engine::Text* label = text.Get()) label->set_text("FPS " + engine::FormatNumber(static_cast<int>(std::lround(_fps))));
}

}  // namespace game
