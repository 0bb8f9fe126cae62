/*
 * Checks the facts detected about a Linux machine, the language and region taken from locale
 * variables, and the way tests replace those facts. Detect reads the variables at each call, so a
 * test sets them through ScopedEnvironment, calls Detect and lets the scope put them back.
 * Replaced facts last until ResetFactsForTests is called.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets environment variables for one test and restores them afterwards.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old text is copied into a string because a later setenv or unsetenv may invalidate
        // the pointer from getenv.
        _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Going backwards matters when a name is set twice: with A, then B, then C, the saved
        // values are A and B, and undoing B before A ends at A.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    // An empty optional marks a variable that was not set at all, as opposed to one set to empty
    // text.
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(DeviceInfoTest, FactsOfThisMachine) {
    DeviceFacts facts = DeviceInfo::Detect();
    EXPECT_EQ(facts.platform, RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(RuntimePlatformName(facts.platform), "LinuxPlayer");
    EXPECT_EQ(RuntimePlatformName(RuntimePlatform::IPhonePlayer), "IPhonePlayer");
    EXPECT_FALSE(facts.deviceModel.empty());
    EXPECT_TRUE(facts.operatingSystem.starts_with("Linux ")) << facts.operatingSystem;
    EXPECT_TRUE(facts.operatingSystem.ends_with("bit")) << facts.operatingSystem;
    EXPECT_GE(facts.processorCount, 1);
    EXPECT_EQ(DeviceInfo::SoftKeyboardHeight(), 0);
    EXPECT_EQ(DeviceInfo::SoftKeyboardHeight(false), 0);
}

TEST(DeviceInfoTest, LanguageAndRegionFromTheEnvironment) {
    {
        ScopedEnvironment environment;
        // LC_ALL would override the variables below. Without it, LC_MESSAGES picks the language
        // and LC_NUMERIC the region, so French goes with Germany, and LANG loses to both.
        environment.Set("LC_ALL", nullptr);
        environment.Set("LC_MESSAGES", "fr_FR.UTF-8");
        environment.Set("LC_NUMERIC", "de_DE.UTF-8");
        environment.Set("LANG", "en_US.UTF-8");
        DeviceFacts facts = DeviceInfo::Detect();
        EXPECT_EQ(facts.systemLanguage, SystemLanguage::French);
        EXPECT_EQ(facts.region.twoLetterCode, "DE");
        EXPECT_EQ(facts.region.englishName, "Germany");
    }
    {
        ScopedEnvironment environment;
        // LC_ALL alone settles language and region here, and the lower-case country code still
        // comes out as BR.
        environment.Set("LC_ALL", "pt_br");
        DeviceFacts facts = DeviceInfo::Detect();
        EXPECT_EQ(facts.systemLanguage, SystemLanguage::Portuguese);
        EXPECT_EQ(facts.region.twoLetterCode, "BR");
        EXPECT_EQ(facts.region.englishName, "Brazil");
    }
    {
        ScopedEnvironment environment;
        // A region code without a known name serves as its own name.
        environment.Set("LC_ALL", "en_ZZ");
        EXPECT_EQ(DeviceInfo::Detect().region.englishName, "ZZ");
    }
    {
        ScopedEnvironment environment;
        // The C locale names neither language nor country, so fixed fallbacks apply.
        environment.Set("LC_ALL", "C.UTF-8");
        DeviceFacts facts = DeviceInfo::Detect();
        EXPECT_EQ(facts.systemLanguage, SystemLanguage::English);
        EXPECT_EQ(facts.region.twoLetterCode, "IV");
        EXPECT_EQ(facts.region.englishName, "Invariant Country");
    }
}

TEST(DeviceInfoTest, TestsCanReplaceTheFacts) {
    DeviceFacts replaced;
    replaced.platform = RuntimePlatform::Android;
    replaced.deviceModel = "Pixel 7";
    replaced.systemLanguage = SystemLanguage::German;
    replaced.region = {"DE", "Germany"};
    DeviceInfo::SetFactsForTests(replaced);
    EXPECT_EQ(DeviceInfo::Platform(), RuntimePlatform::Android);
    EXPECT_EQ(DeviceInfo::DeviceModel(), "Pixel 7");
    EXPECT_EQ(DeviceInfo::Language(), SystemLanguage::German);
    EXPECT_EQ(DeviceInfo::Region().twoLetterCode, "DE");
    // Without this reset the replaced facts would carry over into later tests of the same process.
    DeviceInfo::ResetFactsForTests();
    EXPECT_EQ(DeviceInfo::Platform(), RuntimePlatform::LinuxPlayer);
}

}  // namespace
}  // namespace engine
