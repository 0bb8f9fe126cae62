#pragma once

#include <string_view>

namespace engine {

// The platform the program runs on; analytics report the enumerator's name.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

std::string_view RuntimePlatformName(RuntimePlatform platform);

}  // namespace engine
