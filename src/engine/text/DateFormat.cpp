/*
 * Turns a calendar date into a culture's short numeric form. ShortDateText picks a pattern with
 * ShortDatePattern and hands it to FormatDate, which reads the pattern in runs of equal characters
 * and knows nothing of cultures. The patterns are constants, so the views returned stay valid for
 * the whole run.
 */
#include "engine/text/DateFormat.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kInvariantShortDate = "MM/dd/yyyy";

// Common cultures only; sorted by name is not needed at this size.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kShortDates{{
    {"cs", "dd.MM.yyyy"},    {"da", "dd-MM-yyyy"},    {"de", "dd.MM.yyyy"},    {"el", "d/M/yyyy"},
    {"en", "M/d/yyyy"},      {"en-AU", "d/MM/yyyy"},  {"en-CA", "yyyy-MM-dd"}, {"en-GB", "dd/MM/yyyy"},
    {"en-IN", "dd-MM-yyyy"}, {"en-US", "M/d/yyyy"},   {"es", "dd/MM/yyyy"},    {"fi", "d.M.yyyy"},
    {"fr", "dd/MM/yyyy"},    {"fr-CA", "yyyy-MM-dd"}, {"he", "dd/MM/yyyy"},    {"hi", "dd-MM-yyyy"},
    {"hu", "yyyy. MM. dd."}, {"id", "dd/MM/yyyy"},    {"it", "dd/MM/yyyy"},    {"ja", "yyyy/MM/dd"},
    {"ko", "yyyy-MM-dd"},    {"nb", "dd.MM.yyyy"},    {"nl", "d-M-yyyy"},      {"no", "dd.MM.yyyy"},
    {"pl", "dd.MM.yyyy"},    {"pt", "dd/MM/yyyy"},    {"ro", "dd.MM.yyyy"},    {"ru", "dd.MM.yyyy"},
    {"sk", "d. M. yyyy"},    {"sl", "d. MM. yyyy"},   {"sv", "yyyy-MM-dd"},    {"th", "d/M/yyyy"},
    {"tr", "dd.MM.yyyy"},    {"uk", "dd.MM.yyyy"},    {"vi", "dd/MM/yyyy"},    {"zh", "yyyy/M/d"},
    {"de-CH", "dd.MM.yyyy"}, {"es-MX", "dd/MM/yyyy"}, {"pt-PT", "dd/MM/yyyy"}, {"zh-Hant", "yyyy/M/d"},
}};

// The comparison is exact and case-sensitive; null tells the caller to try the next fallback.
const std::string_view* Lookup(std::string_view name) {
    for (const auto& [culture, pattern] : kShortDates) {
        if (culture == name) return &pattern;
    }
    return nullptr;
}

// The sign is written before the padding and does not count towards minDigits: -44 with 4 digits
// gives "-0044".
void AppendNumber(std::string& out, long value, std::size_t minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

}  // namespace

std::string_view ShortDatePattern(const CultureInfo& culture) {
    if (culture.IsInvariant()) return kInvariantShortDate;
    if (const std::string_view* pattern = Lookup(culture.name)) return *pattern;
    // "fr-FR" has no entry, so "fr" supplies "dd/MM/yyyy". "en-GB" was already found above and so
    // avoids the month-first order of "en".
    const std::size_t dash = culture.name.find('-');
    if (dash != std::string::npos) {
        if (const std::string_view* pattern = Lookup(std::string_view(culture.name).substr(0, dash))) return *pattern;
    }
    return kInvariantShortDate;
}

std::string FormatDate(const std::chrono::year_month_day& date, std::string_view pattern) {
    const long year = static_cast<int>(date.year());
    const long month = static_cast<unsigned>(date.month());
    const long day = static_cast<unsigned>(date.day());
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            const std::size_t close = pattern.find('\'', i + 1);
            // An unclosed quote runs to the end of the pattern; i then passes pattern.size() and
            // the loop stops.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // The whole run is taken at once because its length chooses the padding: for March "M"
        // gives 3 and "MM" gives 03. Longer runs of d or M still pad to two digits.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        if (c == 'd') {
            AppendNumber(out, day, run >= 2 ? 2 : 1);
        } else if (c == 'M') {
            AppendNumber(out, month, run >= 2 ? 2 : 1);
        } else if (c == 'y') {
            // The % operator keeps the sign of the dividend, so 100 is added to bring negative
            // years into 0 to 99: -1 becomes 99. For 2005, "yy" gives 05 and "y" gives 5.
            if (run <= 2) AppendNumber(out, ((year % 100) + 100) % 100, run);
            else AppendNumber(out, year, run);
        } else {
            out.append(run, c);
        }
        i += run;
    }
    return out;
}

std::string ShortDateText(const std::chrono::year_month_day& date, const CultureInfo& culture) {
    return FormatDate(date, ShortDatePattern(culture));
}

}  // namespace engine
