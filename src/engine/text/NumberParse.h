#pragma once

#include "engine/text/CultureInfo.h"

#include <cstdint>
#include <string_view>

namespace engine {

// What a number text may contain besides digits.
enum class NumberStyles : uint32_t {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,

    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    // The default of float and double parsing.
    FloatDefault = Float | AllowThousands,
    Any = Number | AllowParentheses | AllowExponent | AllowCurrencySymbol,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<uint32_t>(styles) & static_cast<uint32_t>(flag)) != 0;
}

// Number parsing by styles for a culture (`TryParse(text, styles, culture, result)`).
// The whole text must be read: white space (space, tab, line ends) where the styles allow it,
// the culture's signs, decimal separator and (after the first digit, before the decimal point)
// group separators; a group separator that is a no-break space also accepts a plain space.
// Floats: "NaN" and the infinity symbols of the culture (any case, optionally signed) are read;
// a value too large gives an infinity, one too small zero. Integers: a value
// out of range fails; with AllowDecimalPoint only zeros may follow the point.
// On failure `result` is set to 0. Never throws.
bool TryParseFloat(std::string_view text, const CultureInfo& culture, float& result,
                   NumberStyles styles = NumberStyles::FloatDefault);
bool TryParseDouble(std::string_view text, const CultureInfo& culture, double& result,
                    NumberStyles styles = NumberStyles::FloatDefault);
bool TryParseInt(std::string_view text, const CultureInfo& culture, int32_t& result,
                 NumberStyles styles = NumberStyles::Integer);
bool TryParseLong(std::string_view text, const CultureInfo& culture, int64_t& result,
                  NumberStyles styles = NumberStyles::Integer);

}  // namespace engine
