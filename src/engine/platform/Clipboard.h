#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard (UTF-8 text). Through SDL while its video subsystem runs (a window
// exists); otherwise a clipboard in memory, so headless runs and tests behave the same.
// Main thread only.
class Clipboard {
public:
    static std::string Get();
    static void Set(std::string_view text);

    // Empties the in-memory clipboard.
    static void ResetForTests();
};

}  // namespace engine
