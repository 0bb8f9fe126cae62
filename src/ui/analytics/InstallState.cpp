/*
 * Converts clock instants to fixed-width local date text and back, and keeps the install identity
 * in PlayerPrefs. Load joins the two: it checks the stored install_date with ParseDate, writes a
 * new identity when that fails, then derives the day number from the stored date and the caller's
 * now. FormatDate and ParseDate share one 33-character layout, so a change to one has to be made
 * in the other.
 */
#include "ui/analytics/InstallState.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

#include <cstdio>
#include <ctime>
#include <random>

namespace game {
namespace {
using Clock = std::chrono::system_clock;

// Reads count decimal digits from position at, so "05" gives 5. On failure value may hold a
// partial number; use it only after a true result.
bool ParseDigits(std::string_view text, size_t at, size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

std::string InstallState::FormatDate(Clock::time_point time, int offsetMinutes) {
    const auto local = time + std::chrono::minutes(offsetMinutes);
    // floor rather than truncation keeps instants before 1970 on the right day, so the time of day
    // left over is not negative.
    const auto days = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date(days);
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10000000>>>(local - days);
    const long long seconds = ticks.count() / 10000000;
    // The sign is printed apart from the digits: -30 minutes becomes "-00:30", a sign that
    // dividing the signed value would lose.
    const int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lld%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  seconds / 3600, seconds / 60 % 60, seconds % 60, ticks.count() % 10000000,
                  offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return buffer;
}

std::string InstallState::Now() {
    const auto now = Clock::now();
    const std::time_t t = Clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return FormatDate(now, static_cast<int>(local.tm_gmtoff / 60));
}

// The length test comes first, so the fixed indexes after it stay inside the text.
std::optional<Clock::time_point> InstallState::ParseDate(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm
    if (text.size() != 33 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.' || (text[27] != '+' && text[27] != '-') || text[30] != ':')
        return std::nullopt;
    int year, month, day, hour, minute, second, fraction, offsetHours, offsetMinutes;
    if (!ParseDigits(text, 0, 4, year) || !ParseDigits(text, 5, 2, month) || !ParseDigits(text, 8, 2, day) ||
        !ParseDigits(text, 11, 2, hour) || !ParseDigits(text, 14, 2, minute) || !ParseDigits(text, 17, 2, second) ||
        !ParseDigits(text, 20, 7, fraction) || !ParseDigits(text, 28, 2, offsetHours) ||
        !ParseDigits(text, 31, 2, offsetMinutes))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses dates such as 30 February; a leap second of 60 is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    const int offset = (text[27] == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
    // The seventh fraction digit is dropped: 1234567 becomes 123456 microseconds.
    const auto local = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                       std::chrono::seconds(second) + std::chrono::microseconds(fraction / 10);
    // Taking the offset off gives UTC: 02:00 at +03:00 is 23:00 of the day before.
    return std::chrono::time_point_cast<Clock::duration>(local - std::chrono::minutes(offset));
}

std::string InstallState::NewAnonymousId() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kHex[device() & 0xF];
    return id;
}

InstallState InstallState::Load(std::string_view now, std::string_view appVersion, std::string_view newId) {
    using engine::PlayerPrefs;
    bool firstLaunch = !PlayerPrefs::HasKey("install_date");
    if (!firstLaunch && !ParseDate(PlayerPrefs::GetString("install_date"))) {
        engine::Log::Warning("Stored install_date could not be read; the install identity starts again");
        firstLaunch = true;
    }
    if (firstLaunch) {
        PlayerPrefs::SetString("anonymous_id", newId);
        PlayerPrefs::SetString("install_version", appVersion);
        PlayerPrefs::SetString("install_date", now);
        // TavikData looks for this key and value at the first level start, so the literals must
        // match its constants.
        PlayerPrefs::SetString("_PreviousLevelCompletion", "first_open");
    }
    InstallState state;
    state.anonymousId = PlayerPrefs::GetString("anonymous_id");
    state.installVersion = PlayerPrefs::GetString("install_version", appVersion);
    state.installDate = PlayerPrefs::GetString("install_date", now);
    const auto installed = ParseDate(state.installDate);
    const auto current = ParseDate(now);
    if (installed && current) {
        // Counts full 24-hour spans, not calendar dates: 47 hours after the install is day 1.
        const auto hours = std::chrono::duration_cast<std::chrono::hours>(*current - *installed).count();
        state.dayNumber = static_cast<int>(hours / 24);
    }
    return state;
}

}  // namespace game
