#pragma once

#include <string_view>

namespace glimmet {

class Util {
public:
    // One line on the process's console output (not the engine log).
    static void Log(std::string_view message);
};

}  // namespace glimmet
