/*
 * Tests the source of random player names and country flags against a small set of five names and
 * three flags. Names are drawn from a pool that empties before it refills, and flags are looked up
 * by country, by sprite name or by the device's region. Random draws run on a fixed seed, and
 * warnings are read from a captured log.
 */
#include "ui/meta/UsernamesAndFlags.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game::testing {
namespace {

// The sprite carries just a name, which the lookup can match and the tests compare.
std::shared_ptr<engine::Sprite> FlagSprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

class UsernamesAndFlagsTest : public ::testing::Test {
protected:
    // The names are all different, so a set of draws shows a repeat by its smaller size.
    UsernamesAndFlagsTest() : names("UsernamesAndFlags") {
        engine::Random::InitState(7);
        names.debug = true;
        names.userNames = {"Ada", "Bo", "Cy", "Dee", "Eli"};
        names.flagsCountries = {
            {"France", FlagSprite("fr")}, {"United States", FlagSprite("us")}, {"Japan", FlagSprite("jp")}};
    }

    UsernamesAndFlags names;
    engine::LogCapture log;
};

TEST_F(UsernamesAndFlagsTest, EveryNameIsDrawnOnceBeforeThePoolRefills) {
    std::set<std::string> first;
    // Five draws fill the set with five names only if none came twice.
    for (size_t i = 0; i < names.userNames.size(); ++i) first.insert(names.GetRandomUsername());
    EXPECT_EQ(first, std::set<std::string>(names.userNames.begin(), names.userNames.end()));
    EXPECT_TRUE(names._userNames.empty());
    const std::string next = names.GetRandomUsername();
    EXPECT_TRUE(first.count(next));
    // The sixth draw finds the pool empty, refills it with five and takes one, leaving four.
    EXPECT_EQ(names._userNames.size(), names.userNames.size() - 1);
}

TEST_F(UsernamesAndFlagsTest, NoNamesGiveAnEmptyTextAndNoFlagsNoFlag) {
    // Emptied before the first draw, so the pool has nothing to fill itself from.
    names.userNames.clear();
    EXPECT_EQ(names.GetRandomUsername(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Username to return!"));
    names.flagsCountries.clear();
    EXPECT_EQ(names.GetRandomFlag(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Flag to return!"));
    // Without entries the United States fallback is missing too, so the result is null.
    EXPECT_EQ(names.GetFlag(std::string("France")), nullptr);
}

TEST_F(UsernamesAndFlagsTest, FlagsAreFoundByCountryThenSpriteNameThenFallBackToTheUnitedStates) {
    EXPECT_EQ(names.GetFlag(std::string("Japan"))->name, "jp");
    // No country is called "fr", so this one is found by its sprite.
    EXPECT_EQ(names.GetFlag(std::string("fr"))->name, "fr");
    EXPECT_EQ(names.GetFlag(std::string("Atlantis"))->name, "us");
    EXPECT_TRUE(log.Contains("No flag found with the country name: Atlantis"));

    engine::RegionInfo japan{"JP", "Japan"};
    engine::RegionInfo nowhere{"IV", "Invariant Country"};
    EXPECT_EQ(names.GetFlag(&japan)->name, "jp");
    EXPECT_EQ(names.GetFlag(&nowhere)->name, "us");
    // No region at all gives no flag, unlike an unknown region, which falls back.
    EXPECT_EQ(names.GetFlag(static_cast<const engine::RegionInfo*>(nullptr)), nullptr);

    engine::DeviceFacts facts;
    facts.region = japan;
    engine::DeviceInfo::SetFactsForTests(facts);
    EXPECT_EQ(names.GetUserFlag()->name, "jp");
    // The facts are set through a static call and outlive this fixture, so they are put back for
    // the tests that follow.
    engine::DeviceInfo::ResetFactsForTests();
}

TEST_F(UsernamesAndFlagsTest, RandomFlagsComeFromTheMap) {
    for (int i = 0; i < 20; ++i) {
        const auto flag = names.GetRandomFlag();
        ASSERT_NE(flag, nullptr);
        // Compares the sprite pointers, so an equal name on another sprite would not pass.
        EXPECT_TRUE(std::any_of(names.flagsCountries.begin(), names.flagsCountries.end(),
                                [&](const auto& entry) { return entry.second == flag; }));
    }
}

}  // namespace
}  // namespace game::testing
