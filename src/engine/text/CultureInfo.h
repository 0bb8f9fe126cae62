#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A culture's name and number conventions, as number formatting and parsing use them.
// Separators and symbols are UTF-8 texts (French groups with U+202F, Russian with U+00A0).
// The table behind All() is the engine's own: common cultures with their English names, each
// neutral culture ("fr", "French") beside its specific ones ("fr-FR", "French (France)").
struct CultureInfo {
    // "" for the invariant culture, else "fr" or "fr-FR".
    std::string name;
    std::string englishName;
    bool isNeutral = false;

    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    // Digits per group from the decimal point leftwards; the last size repeats ({3, 2} in India).
    std::vector<int> groupSizes = {3};
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    int numberDecimalDigits = 2;

    std::string percentSymbol = "%";
    // Where the number ('#') and the percent symbol ('%') go; a negative value puts the
    // negative sign in front of it.
    std::string percentPattern = "# %";
    int percentDecimalDigits = 2;
    std::string currencySymbol = "\u00A4";

    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    bool IsInvariant() const { return name.empty(); }

    // '.' for the decimal point, no group separator in default texts, English names.
    static const CultureInfo& Invariant();

    // The device's culture: from the environment (LC_ALL, then LC_NUMERIC, then LANG:
    // "de_DE.UTF-8" gives "de-DE"; "C", "POSIX" or nothing gives the invariant culture; an
    // unknown region falls back to its language's neutral culture, an unknown language to the
    // invariant culture). Tests replace it with SetCurrent.
    // The reference stays valid for the whole run, also across SetCurrent and ResetCurrent.
    static const CultureInfo& Current();
    static void SetCurrent(const CultureInfo& culture);
    // Back to the culture of the environment (read once, at the first use).
    static void ResetCurrent();

    // Every culture of the table: the invariant culture first, then by name.
    static std::span<const CultureInfo> All();
    // The culture of that name ("de-DE", "de_DE" and "de-de" all name it), or nullptr.
    static const CultureInfo* Find(std::string_view cultureName);
    // The first culture of All() whose English name equals the text, or nullptr.
    static const CultureInfo* FindByEnglishName(std::string_view englishName);
    // The culture named by a POSIX locale text ("de_DE.UTF-8@euro"), falling back as Current() does.
    static const CultureInfo& FromLocale(std::string_view locale);
};

}  // namespace engine
