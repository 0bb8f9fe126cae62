/*
 * Holds a fixed table of cultures and decides which one is current. Table() converts the compact
 * rows into CultureInfo objects once, and lookups return references or pointers into it, which
 * stay valid because the vector is not changed afterwards. The current culture is an atomic
 * pointer: null means the one derived from the environment, otherwise it points to a copy kept by
 * SetCurrent. FromLocale maps a POSIX locale text to a table entry and ends at the invariant
 * culture when nothing fits.
 */
#include "engine/text/CultureInfo.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr const char* kNbsp = "\u00A0";
constexpr const char* kNarrowNbsp = "\u202F";
constexpr const char* kMinus = "\u2212";
constexpr const char* kInfinity = "\u221E";

// One culture's data as ICU 72 gives it (separators, minus sign, percent placement, currency
// symbol, NaN text); the percent placement is reduced to four patterns: the sign after or
// before the number, with or without a space ("#%", "# %", "%#", "% #").
struct Row {
    const char* name;
    const char* englishName;
    const char* decimalSeparator;
    const char* groupSeparator;
    const char* negativeSign;
    const char* percentPattern;
    const char* currencySymbol;
    // Rows may leave out the last two fields, but one with Indian grouping must still write "NaN"
    // to reach the field after it.
    const char* nanSymbol = "NaN";
    bool indianGrouping = false;
};

// Row order is free, since Table() sorts by name. Names need '-' rather than '_': MakeCulture
// looks for the dash to tell specific from neutral cultures, and ShortDatePattern compares names
// exactly.
const Row kRows[] = {
    {"af", "Afrikaans", ",", kNbsp, "-", "#%", "\u00A4"},
    {"af-ZA", "Afrikaans (South Africa)", ",", kNbsp, "-", "#%", "R"},
    {"ar", "Arabic", "\u066B", "\u066C", "\u061C-", "#%", "\u00A4", "\u0644\u064A\u0633\u00A0\u0631\u0642\u0645"},
    {"ar-SA", "Arabic (Saudi Arabia)", "\u066B", "\u066C", "\u061C-", "#%", "\u0631.\u0633.\u200F",
     "\u0644\u064A\u0633\u00A0\u0631\u0642\u0645"},
    {"be", "Belarusian", ",", kNbsp, "-", "# %", "\u00A4"},
    {"bg", "Bulgarian", ",", kNbsp, "-", "#%", "\u00A4"},
    {"ca", "Catalan", ",", ".", "-", "# %", "\u00A4"},
    {"cs", "Czech", ",", kNbsp, "-", "# %", "\u00A4"},
    {"cs-CZ", "Czech (Czechia)", ",", kNbsp, "-", "# %", "K\u010D"},
    {"da", "Danish", ",", ".", "-", "# %", "\u00A4"},
    {"da-DK", "Danish (Denmark)", ",", ".", "-", "# %", "kr."},
    {"de", "German", ",", ".", "-", "# %", "\u00A4"},
    {"de-AT", "German (Austria)", ",", kNbsp, "-", "# %", "\u20AC"},
    {"de-CH", "German (Switzerland)", ".", "\u2019", "-", "#%", "CHF"},
    {"de-DE", "German (Germany)", ",", ".", "-", "# %", "\u20AC"},
    {"el", "Greek", ",", ".", "-", "#%", "\u00A4"},
    {"el-GR", "Greek (Greece)", ",", ".", "-", "#%", "\u20AC"},
    {"en", "English", ".", ",", "-", "#%", "\u00A4"},
    {"en-AU", "English (Australia)", ".", ",", "-", "#%", "$"},
    {"en-CA", "English (Canada)", ".", ",", "-", "#%", "$"},
    {"en-GB", "English (United Kingdom)", ".", ",", "-", "#%", "\u00A3"},
    {"en-IN", "English (India)", ".", ",", "-", "#%", "\u20B9", "NaN", true},
    {"en-US", "English (United States)", ".", ",", "-", "#%", "$"},
    {"es", "Spanish", ",", ".", "-", "# %", "\u00A4"},
    {"es-ES", "Spanish (Spain)", ",", ".", "-", "# %", "\u20AC"},
    {"es-MX", "Spanish (Mexico)", ".", ",", "-", "#%", "$"},
    {"et", "Estonian", ",", kNbsp, kMinus, "#%", "\u00A4"},
    {"eu", "Basque", ",", ".", kMinus, "% #", "\u00A4"},
    {"fi", "Finnish", ",", kNbsp, kMinus, "# %", "\u00A4", "ep\u00E4luku"},
    {"fi-FI", "Finnish (Finland)", ",", kNbsp, kMinus, "# %", "\u20AC", "ep\u00E4luku"},
    {"fo", "Faroese", ",", ".", kMinus, "# %", "\u00A4"},
    {"fr", "French", ",", kNarrowNbsp, "-", "# %", "\u00A4"},
    {"fr-CA", "French (Canada)", ",", kNbsp, "-", "# %", "$"},
    {"fr-FR", "French (France)", ",", kNarrowNbsp, "-", "# %", "\u20AC"},
    {"he", "Hebrew", ".", ",", "\u200E-", "#%", "\u00A4"},
    {"he-IL", "Hebrew (Israel)", ".", ",", "\u200E-", "#%", "\u20AA"},
    {"hi", "Hindi", ".", ",", "-", "#%", "\u00A4", "NaN", true},
    {"hi-IN", "Hindi (India)", ".", ",", "-", "#%", "\u20B9", "NaN", true},
    {"hu", "Hungarian", ",", kNbsp, "-", "#%", "\u00A4"},
    {"hu-HU", "Hungarian (Hungary)", ",", kNbsp, "-", "#%", "Ft"},
    {"id", "Indonesian", ",", ".", "-", "#%", "\u00A4"},
    {"id-ID", "Indonesian (Indonesia)", ",", ".", "-", "#%", "Rp"},
    {"is", "Icelandic", ",", ".", "-", "#%", "\u00A4"},
    {"it", "Italian", ",", ".", "-", "#%", "\u00A4"},
    {"it-IT", "Italian (Italy)", ",", ".", "-", "#%", "\u20AC"},
    {"ja", "Japanese", ".", ",", "-", "#%", "\u00A4"},
    {"ja-JP", "Japanese (Japan)", ".", ",", "-", "#%", "\uFFE5"},
    {"ko", "Korean", ".", ",", "-", "#%", "\u00A4"},
    {"ko-KR", "Korean (South Korea)", ".", ",", "-", "#%", "\u20A9"},
    {"lt", "Lithuanian", ",", kNbsp, kMinus, "# %", "\u00A4"},
    {"lv", "Latvian", ",", kNbsp, "-", "#%", "\u00A4", "NS"},
    {"nb", "Norwegian Bokm\u00E5l", ",", kNbsp, kMinus, "# %", "\u00A4"},
    {"nb-NO", "Norwegian Bokm\u00E5l (Norway)", ",", kNbsp, kMinus, "# %", "kr"},
    {"nl", "Dutch", ",", ".", "-", "#%", "\u00A4"},
    {"nl-NL", "Dutch (Netherlands)", ",", ".", "-", "#%", "\u20AC"},
    {"no", "Norwegian", ",", kNbsp, kMinus, "# %", "\u00A4"},
    {"pl", "Polish", ",", kNbsp, "-", "#%", "\u00A4"},
    {"pl-PL", "Polish (Poland)", ",", kNbsp, "-", "#%", "z\u0142"},
    {"pt", "Portuguese", ",", ".", "-", "#%", "\u00A4"},
    {"pt-BR", "Portuguese (Brazil)", ",", ".", "-", "#%", "R$"},
    {"pt-PT", "Portuguese (Portugal)", ",", kNbsp, "-", "#%", "\u20AC"},
    {"ro", "Romanian", ",", ".", "-", "# %", "\u00A4"},
    {"ru", "Russian", ",", kNbsp, "-", "# %", "\u00A4", "\u043D\u0435\u00A0\u0447\u0438\u0441\u043B\u043E"},
    {"ru-RU", "Russian (Russia)", ",", kNbsp, "-", "# %", "\u20BD", "\u043D\u0435\u00A0\u0447\u0438\u0441\u043B\u043E"},
    {"sk", "Slovak", ",", kNbsp, "-", "# %", "\u00A4"},
    {"sl", "Slovenian", ",", ".", kMinus, "# %", "\u00A4"},
    {"sv", "Swedish", ",", kNbsp, kMinus, "# %", "\u00A4"},
    {"sv-SE", "Swedish (Sweden)", ",", kNbsp, kMinus, "# %", "kr"},
    {"th", "Thai", ".", ",", "-", "#%", "\u00A4"},
    {"th-TH", "Thai (Thailand)", ".", ",", "-", "#%", "\u0E3F"},
    {"tr", "Turkish", ",", ".", "-", "%#", "\u00A4"},
    {"tr-TR", "Turkish (Turkey)", ",", ".", "-", "%#", "\u20BA"},
    {"uk", "Ukrainian", ",", kNbsp, "-", "#%", "\u00A4"},
    {"uk-UA", "Ukrainian (Ukraine)", ",", kNbsp, "-", "#%", "\u20B4"},
    {"vi", "Vietnamese", ",", ".", "-", "#%", "\u00A4"},
    {"vi-VN", "Vietnamese (Vietnam)", ",", ".", "-", "#%", "\u20AB"},
    {"zh", "Chinese", ".", ",", "-", "#%", "\u00A4"},
    {"zh-CN", "Chinese (China)", ".", ",", "-", "#%", "\u00A5"},
    {"zh-Hans", "Chinese (Simplified)", ".", ",", "-", "#%", "\u00A4"},
    {"zh-Hant", "Chinese (Traditional)", ".", ",", "-", "#%", "\u00A4", "\u975E\u6578\u503C"},
    {"zh-TW", "Chinese (Taiwan)", ".", ",", "-", "#%", "$", "\u975E\u6578\u503C"},
};

// The name stays empty, which is what IsInvariant() tests; the other fields keep the defaults of
// CultureInfo, such as "Infinity" and "# %".
CultureInfo MakeInvariant() {
    CultureInfo culture;
    culture.englishName = "Invariant Language (Invariant Country)";
    culture.isNeutral = false;
    return culture;
}

CultureInfo MakeCulture(const Row& row) {
    CultureInfo culture;
    culture.name = row.name;
    culture.englishName = row.englishName;
    culture.isNeutral = culture.name.find('-') == std::string::npos;
    culture.decimalSeparator = row.decimalSeparator;
    culture.groupSeparator = row.groupSeparator;
    // 1234567 is then grouped as 12,34,567 instead of 1,234,567.
    if (row.indianGrouping) culture.groupSizes = {3, 2};
    culture.negativeSign = row.negativeSign;
    culture.percentPattern = row.percentPattern;
    culture.currencySymbol = row.currencySymbol;
    culture.nanSymbol = row.nanSymbol;
    culture.positiveInfinitySymbol = kInfinity;
    // Built from the culture's own sign, so it has to come after negativeSign is set; Finnish gets
    // U+2212 followed by U+221E.
    culture.negativeInfinitySymbol = culture.negativeSign + kInfinity;
    return culture;
}

// The function-local static is initialised on first use and by one thread only, so static
// initialisers elsewhere can use the table as well.
const std::vector<CultureInfo>& Table() {
    static const std::vector<CultureInfo> table = [] {
        std::vector<CultureInfo> cultures;
        cultures.push_back(MakeInvariant());
        for (const Row& row : kRows) cultures.push_back(MakeCulture(row));
        // Sorting starts at the second element so that the invariant culture stays at the front,
        // where Invariant() expects it. Names compare by bytes, which puts "en" before "en-AU" and
        // "zh-CN" before "zh-Hans".
        std::stable_sort(cultures.begin() + 1, cultures.end(),
                         [](const CultureInfo& a, const CultureInfo& b) { return a.name < b.name; });
        return cultures;
    }();
    return table;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "de_DE", "de-de" and "de-DE" name the same culture.
bool SameCultureName(std::string_view a, std::string_view b) {
    // Folding maps one character to one character, so texts of different length cannot match. Two
    // empty names do match, which makes Find("") return the invariant culture.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] == '_' ? '-' : LowerAscii(a[i]);
        char y = b[i] == '_' ? '-' : LowerAscii(b[i]);
        if (x != y) return false;
    }
    return true;
}

// A variable that is set but empty counts as unset, so an empty LC_ALL still lets LANG decide. The
// result views the environment's own memory and has to be used before the environment changes.
std::string_view FirstNonEmptyEnv(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

// The static binds to an entry of the table, not to a copy. The variables are read on the first
// call; changing them later has no effect.
const CultureInfo& EnvironmentCulture() {
    static const CultureInfo& culture = CultureInfo::FromLocale(FirstNonEmptyEnv({"LC_ALL", "LC_NUMERIC", "LANG"}));
    return culture;
}

struct CurrentState {
    // Serialises the writers that append to overrides; readers go through the atomic pointer
    // alone.
    std::mutex mutex;
    // Every culture ever set stays alive, so references handed out never dangle.
    std::deque<CultureInfo> overrides;
    // Null selects the culture of the environment; otherwise this points into overrides.
    std::atomic<const CultureInfo*> current{nullptr};
};

CurrentState& CurrentCultureState() {
    static CurrentState state;
    return state;
}

}  // namespace

const CultureInfo& CultureInfo::Invariant() { return Table().front(); }

const CultureInfo& CultureInfo::Current() {
    // Acquire pairs with the release store in SetCurrent, so a thread that sees the new pointer
    // also sees the finished copy behind it.
    const CultureInfo* current = CurrentCultureState().current.load(std::memory_order_acquire);
    return current ? *current : EnvironmentCulture();
}

void CultureInfo::SetCurrent(const CultureInfo& culture) {
    CurrentState& state = CurrentCultureState();
    std::lock_guard lock(state.mutex);
    // Storing a copy lets the caller's object go away. The copy must be complete before its
    // address is published, and a deque does not move its elements on push_back as a vector could.
    // Each call adds one entry that stays until the program ends.
    state.overrides.push_back(culture);
    state.current.store(&state.overrides.back(), std::memory_order_release);
}

// Leaves overrides alone, so references obtained earlier stay usable; a single atomic store needs
// no lock.
void CultureInfo::ResetCurrent() { CurrentCultureState().current.store(nullptr, std::memory_order_release); }

std::span<const CultureInfo> CultureInfo::All() { return Table(); }

const CultureInfo* CultureInfo::Find(std::string_view cultureName) {
    for (const CultureInfo& culture : Table())
        if (SameCultureName(culture.name, cultureName)) return &culture;
    return nullptr;
}

// Unlike Find, this compares exactly, including letter case: "french" finds nothing.
const CultureInfo* CultureInfo::FindByEnglishName(std::string_view englishName) {
    for (const CultureInfo& culture : Table())
        if (culture.englishName == englishName) return &culture;
    return nullptr;
}

const CultureInfo& CultureInfo::FromLocale(std::string_view locale) {
    // Drops encoding and modifier first, so that "C.UTF-8" is recognised as "C" below. Without
    // either mark find_first_of gives npos and the whole text is kept.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return Invariant();
    if (const CultureInfo* culture = Find(locale)) return *culture;
    // "fr_BE" has no entry of its own and ends up at "fr"; "xx_YY" misses twice and falls through
    // to the invariant culture.
    size_t separator = locale.find_first_of("_-");
    if (separator != std::string_view::npos)
        if (const CultureInfo* neutral = Find(locale.substr(0, separator))) return *neutral;
    return Invariant();
}

}  // namespace engine
