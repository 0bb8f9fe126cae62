#pragma once

#include <string>
#include <string_view>

namespace game {

// Log lines of the companion, each carrying its component's tag ("LANClient: ...").
struct CompanionLog {
    static void Info(std::string_view tag, std::string_view message);
    static void Error(std::string_view tag, std::string_view message);
    // Text from the network, cut to a readable length for the log.
    static std::string Quote(std::string_view text);
};

}  // namespace game
