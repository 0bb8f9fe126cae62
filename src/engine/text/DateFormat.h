#pragma once

#include "engine/text/CultureInfo.h"

#include <chrono>
#include <string>
#include <string_view>

namespace engine {

// The culture's short date pattern ("M/d/yyyy" in en-US, "dd.MM.yyyy" in de-DE). A specific
// culture without its own entry uses its language's; a culture the table does not know uses the
// invariant "MM/dd/yyyy".
std::string_view ShortDatePattern(const CultureInfo& culture);

// A date written with a pattern of the letters d, dd, M, MM, yy and yyyy; text in single quotes
// and every other character is copied as it stands.
std::string FormatDate(const std::chrono::year_month_day& date, std::string_view pattern);

std::string ShortDateText(const std::chrono::year_month_day& date,
                          const CultureInfo& culture = CultureInfo::Current());

}  // namespace engine
