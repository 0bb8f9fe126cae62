/*
 * Checks short dates per culture and the pattern language beneath them. ShortDateText takes its
 * layout from the given culture, or from the current one if none is passed; FormatDate takes an
 * explicit pattern.
 */
#include "engine/text/DateFormat.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(DateFormatTest, ShortDateTextPerCulture) {
    // Day and month are different single digits, so both their order and their zero padding show
    // in the text.
    const year_month_day date = 2026y / March / 7;
    struct Case {
        const char* culture;
        const char* text;
    };
    // A specific culture without its own row takes its language's; an unknown language the invariant.
    const Case cases[] = {
        {"", "03/07/2026"},       {"en-US", "3/7/2026"},   {"en-GB", "07/03/2026"}, {"de-DE", "07.03.2026"},
        {"de-AT", "07.03.2026"}, {"fr-FR", "07/03/2026"}, {"fr-CA", "2026-03-07"}, {"ja-JP", "2026/03/07"},
        {"nl-NL", "7-3-2026"},   {"hu-HU", "2026. 03. 07."}, {"eu", "03/07/2026"},
    };
    for (const Case& c : cases) {
        const CultureInfo* culture = c.culture[0] ? CultureInfo::Find(c.culture) : &CultureInfo::Invariant();
        ASSERT_NE(culture, nullptr) << c.culture;
        EXPECT_EQ(ShortDateText(date, *culture), c.text) << c.culture;
    }
}

TEST(DateFormatTest, PatternLettersQuotesAndSmallYears) {
    // Letters inside quotes are copied, so the first d and M stay letters while the later ones
    // become 29 and 12.
    EXPECT_EQ(FormatDate(2026y / December / 29, "yy 'd of M' d.M"), "26 d of M 29.12");
    EXPECT_EQ(FormatDate(year{1} / January / 1, "yyyy-MM-dd"), "0001-01-01");
    EXPECT_EQ(FormatDate(year{2005} / January / 1, "yy"), "05");
    // An unclosed quote copies the rest.
    EXPECT_EQ(FormatDate(2026y / May / 2, "d 'MM"), "2 MM");
}

TEST(DateFormatTest, CurrentCultureIsTheDefault) {
    CultureInfo::SetCurrent(*CultureInfo::Find("de-DE"));
    EXPECT_EQ(ShortDateText(2026y / March / 7), "07.03.2026");
    // The culture set above is global and would otherwise leak into later tests.
    CultureInfo::ResetCurrent();
}

}  // namespace
}  // namespace engine
