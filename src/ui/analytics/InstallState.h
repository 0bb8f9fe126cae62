#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The install identity the analytics events carry, created once at the first launch.
struct InstallState {
    std::string anonymousId;
    std::string installVersion;
    std::string installDate;
    int dayNumber = 0;

    // Local time as "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm"; offsetMinutes is the local offset
    // from UTC at that moment.
    static std::string FormatDate(std::chrono::system_clock::time_point time, int offsetMinutes);
    static std::string Now();
    // The instant a FormatDate text stands for; none when it does not parse.
    static std::optional<std::chrono::system_clock::time_point> ParseDate(std::string_view text);
    // 32 lower-case hexadecimal digits.
    static std::string NewAnonymousId();

    // Reads the stored identity, creating it when "install_date" is absent or unreadable (logged).
    static InstallState Load(std::string_view now, std::string_view appVersion, std::string_view newId);
};

}  // namespace game
