/*
 * Checks the culture table, the lookups into it and the process-wide current culture. Lookups by
 * name, locale or English name lead to rows of one sorted table, in which a specific culture such
 * as de-DE has a neutral parent such as de. The system language tests map the same kind of locale
 * text to an enum, with English as the fallback where cultures fall back to the invariant one.
 */
#include <gtest/gtest.h>

#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/SystemLanguage.h"

#include <set>
#include <string>

namespace engine {
namespace {

TEST(CultureInfoTest, InvariantCulture) {
    const CultureInfo& invariant = CultureInfo::Invariant();
    EXPECT_TRUE(invariant.IsInvariant());
    EXPECT_EQ(invariant.name, "");
    EXPECT_EQ(invariant.englishName, "Invariant Language (Invariant Country)");
    EXPECT_EQ(invariant.decimalSeparator, ".");
    EXPECT_EQ(invariant.groupSeparator, ",");
    EXPECT_EQ(invariant.negativeSign, "-");
    // The addresses are compared: Invariant() is the first row of the table itself and not a copy.
    // Its empty name sorts before the others.
    EXPECT_EQ(&CultureInfo::All().front(), &invariant);
}

TEST(CultureInfoTest, TableHasUniqueSortedNamesAndNeutralParents) {
    std::set<std::string> names;
    std::string previous;
    for (const CultureInfo& culture : CultureInfo::All()) {
        EXPECT_TRUE(names.insert(culture.name).second) << culture.name;
        EXPECT_FALSE(culture.englishName.empty()) << culture.name;
        EXPECT_FALSE(culture.decimalSeparator.empty()) << culture.name;
        // Equal separators would make a text such as 1,234 ambiguous to parse.
        EXPECT_NE(culture.decimalSeparator, culture.groupSeparator) << culture.name;
        // LE alone would let equal neighbours through; together with the set check above, the
        // order is strictly ascending.
        EXPECT_LE(previous, culture.name);
        previous = culture.name;
        size_t dash = culture.name.find('-');
        // A name with a dash is a specific culture and needs its language as a row of its own.
        // FromLocale depends on this when the region is unknown: de_LU ends at de.
        if (dash != std::string::npos) {
            EXPECT_FALSE(culture.isNeutral);
            EXPECT_NE(CultureInfo::Find(culture.name.substr(0, dash)), nullptr) << culture.name;
        }
    }
    for (const char* name : {"en-US", "en-GB", "fr-FR", "de-DE", "es-ES", "it-IT", "pt-BR", "ru-RU", "ja-JP", "zh-CN",
                             "ko-KR", "tr-TR", "nl-NL", "pl-PL", "sv-SE", "ar-SA", "hi-IN"})
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST(CultureInfoTest, FindAcceptsPosixAndAnyCase) {
    const CultureInfo* german = CultureInfo::Find("de-DE");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->englishName, "German (Germany)");
    EXPECT_EQ(german->decimalSeparator, ",");
    EXPECT_EQ(german->groupSeparator, ".");
    // Underscore and letter case are ignored, and the same row comes back, so pointers can be
    // compared.
    EXPECT_EQ(CultureInfo::Find("de_DE"), german);
    EXPECT_EQ(CultureInfo::Find("DE-de"), german);
    // An unknown name gives null and no fallback, so a caller has to test the pointer before using
    // it.
    EXPECT_EQ(CultureInfo::Find("xx-YY"), nullptr);
}

TEST(CultureInfoTest, FromLocale) {
    struct Case {
        const char* locale;
        const char* culture;
    };
    // The encoding after the dot and the modifier after the at sign are dropped. So de_LU.UTF-8 is
    // looked up as de-LU, which has no row, and falls back to de. C, POSIX, an empty text and an
    // unknown language give the invariant culture.
    const Case cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"fr_FR@euro", "fr-FR"}, {"en_US", "en-US"}, {"C", ""},
        {"C.UTF-8", ""},          {"POSIX", ""},           {"", ""},           {"de_LU.UTF-8", "de"},
        {"xx_YY", ""},            {"pt-BR", "pt-BR"},
    };
    for (const Case& c : cases) EXPECT_EQ(CultureInfo::FromLocale(c.locale).name, c.culture) << c.locale;
}

TEST(CultureInfoTest, NeutralCultureByEnglishName) {
    const CultureInfo* french = CultureInfo::FindByEnglishName("French");
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(french->name, "fr");
    EXPECT_TRUE(french->isNeutral);
    for (SystemLanguage language : {SystemLanguage::German, SystemLanguage::Japanese, SystemLanguage::Chinese})
        EXPECT_NE(CultureInfo::FindByEnglishName(SystemLanguageName(language)), nullptr);
    // These languages have no culture under their name, so code that goes from a system language
    // to a culture has to handle null.
    for (SystemLanguage language : {SystemLanguage::SerboCroatian, SystemLanguage::ChineseSimplified})
        EXPECT_EQ(CultureInfo::FindByEnglishName(SystemLanguageName(language)), nullptr);
}

TEST(CultureInfoTest, CurrentCultureCanBeReplacedAndReset) {
    // This reference is kept to check at the end that the reset returns to the very same object.
    const CultureInfo& fromEnvironment = CultureInfo::Current();
    CultureInfo custom = *CultureInfo::Find("de-DE");
    CultureInfo::SetCurrent(custom);
    const CultureInfo& replaced = CultureInfo::Current();
    EXPECT_EQ(replaced.name, "de-DE");
    EXPECT_EQ(FormatNumber(1.5, "", CultureInfo::Current()), "1,5");

    CultureInfo::SetCurrent(CultureInfo::Invariant());
    EXPECT_EQ(replaced.name, "de-DE");  // earlier references stay valid
    EXPECT_TRUE(CultureInfo::Current().IsInvariant());

    // The current culture outlives the test, so without this reset later tests in the same process
    // would format with the replaced one.
    CultureInfo::ResetCurrent();
    EXPECT_EQ(&CultureInfo::Current(), &fromEnvironment);
}

TEST(SystemLanguageTest, FromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // For Chinese the region or the script decides: CN gives simplified, TW or Hant traditional,
    // and a bare zh plain Chinese. Serbian maps to SerboCroatian and nb to Norwegian.
    const Case cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French},  {"de", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},    {"nb_NO", SystemLanguage::Norwegian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_Hant_HK", SystemLanguage::ChineseTraditional}, {"zh", SystemLanguage::Chinese},
        {"sr_RS@latin", SystemLanguage::SerboCroatian}, {"hi_IN", SystemLanguage::Hindi},
        {"C", SystemLanguage::English},           {"", SystemLanguage::English},
        {"tlh_XX", SystemLanguage::English},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
    EXPECT_EQ(SystemLanguageName(SystemLanguage::French), "French");
    // The name has no space in it; this is the text that NeutralCultureByEnglishName looks up
    // without success.
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Hindi), "Hindi");
}

}  // namespace
}  // namespace engine
