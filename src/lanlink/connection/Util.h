#pragma once

#include "engine/core/Log.h"

#include <string_view>

namespace glimmet {

class Util {
public:
    // One line of the LAN library's own through the engine log (standard error, with its level):
    // standard output is the program's own.
    static void Log(engine::LogLevel level, std::string_view message);
};

}  // namespace glimmet
