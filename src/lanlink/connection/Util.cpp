/*
 * Passes level and text unchanged to the engine's log.
 */
#include "lanlink/connection/Util.h"

namespace glimmet {

void Util::Log(engine::LogLevel level, std::string_view message) {
    engine::Log::Write(level, message);
}

}  // namespace glimmet
