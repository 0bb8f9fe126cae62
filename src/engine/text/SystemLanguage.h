#pragma once

#include <string_view>

namespace engine {

// The device's language. The enumerator names are English language names, so a name can be
// matched against culture English names ("French" names the neutral French culture); a few
// ("SerboCroatian", "ChineseSimplified") match none.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

// The enumerator's name ("French").
std::string_view SystemLanguageName(SystemLanguage language);
// The language of a POSIX locale text ("fr_FR.UTF-8" gives French, "zh_TW" ChineseTraditional);
// English for "C", "POSIX", an empty text or a language outside the enumeration.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace engine
