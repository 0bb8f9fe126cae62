/*
 * Turns a locale text into a SystemLanguage and a SystemLanguage into its English name, using two
 * constant tables. The name table is indexed by the enumerator's number, while the code table is
 * searched in order for a lower-cased language code. Chinese is settled before that search,
 * because its script depends on the part after the language code. Both lookups end in a fallback
 * value instead of an error: Unknown for names, English for locales.
 */
#include "engine/text/SystemLanguage.h"

#include <array>
#include <string>

namespace engine {
namespace {

// The position in this list is the enumerator's value, so French = 14 has to stay at index 14.
// That is why Unknown (42) stands before Hindi (43). A new language needs its name at the matching
// index and a larger array size.
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian",  "Catalan",       "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",    "Estonian",   "Faroese",       "Finnish",
    "French",    "German",     "Greek",      "Hebrew",     "Hungarian",  "Icelandic",     "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",    "Lithuanian", "Norwegian",     "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak",  "Slovenian",     "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown", "Hindi",
};

struct LanguageCode {
    // Stored in lower case, since the search compares it with a lower-cased code by plain
    // equality.
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes, old aliases included (iw, in, ji).
constexpr LanguageCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},  {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

// Changes only ASCII A to Z, so the result doesn't depend on the process locale; other bytes are
// kept as they are.
std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative value becomes a very large size_t here, so the single upper-bound test below also
    // catches it.
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames[static_cast<size_t>(SystemLanguage::Unknown)];
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Cuts off the encoding and the modifier: "zh_TW.UTF-8" becomes "zh_TW". With neither present,
    // find_first_of gives npos and substr keeps the whole text.
    locale = locale.substr(0, locale.find_first_of(".@"));
    size_t separator = locale.find_first_of("_-");
    std::string code = Lower(locale.substr(0, separator));
    if (code == "zh") {
        if (separator == std::string_view::npos) return SystemLanguage::Chinese;
        std::string rest = Lower(locale.substr(separator + 1));
        // Compares the whole remainder for regions but only the beginning for the script, so
        // "zh-Hant-TW" leaves "hant-tw" and is Traditional. Other remainders, such as "cn" or
        // "hans-hk", count as Simplified.
        bool traditional = rest == "tw" || rest == "hk" || rest == "mo" || rest.starts_with("hant");
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const LanguageCode& entry : kCodes)
        if (entry.code == code) return entry.language;
    return SystemLanguage::English;
}

}  // namespace engine
