/*
 * Hands out random opponent names without early repeats and finds flag sprites by country. Names
 * are drawn from a working pool that is refilled from the full list when it runs dry. Flag lookups
 * share one exact-name search and fall back to the United States entry, which may itself be
 * absent, so callers have to expect null.
 */
#include "ui/meta/UsernamesAndFlags.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Sprite.h"

namespace game {

namespace {
// The display name of the "en-US" culture's region.
constexpr const char* kUnitedStates = "United States";
}  // namespace

std::string UsernamesAndFlags::GetRandomUsername() {
    if (userNames.empty()) {
        if (debug) engine::Log::Warning("No Username to return!", this);
        return {};
    }
    // The pool is a copy, so a change to userNames shows up at the next refill, and a name listed
    // twice can be drawn twice per round.
    if (_userNames.empty()) _userNames = userNames;
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_userNames.size())));
    std::string name = std::move(_userNames[index]);
    _userNames.erase(_userNames.begin() + static_cast<std::ptrdiff_t>(index));
    return name;
}

UsernamesAndFlags::Flag UsernamesAndFlags::GetUserFlag() const {
    return GetFlag(&engine::DeviceInfo::Region());
}

UsernamesAndFlags::Flag UsernamesAndFlags::GetFlag(const engine::RegionInfo* region) const {
    if (!region) return nullptr;
    // A country listed with a null flag counts as not found and takes the fallback too.
    if (Flag flag = Find(region->englishName)) return flag;
    return UnitedStates();
}

UsernamesAndFlags::Flag UsernamesAndFlags::GetFlag(const std::string& countryName) const {
    if (Flag flag = Find(countryName)) return flag;
    // Second pass, for callers that hold a sprite's name instead of a country, as the ladder's
    // opponents do.
    for (const auto& [country, flag] : flagsCountries)
        if (flag && flag->name == countryName) return flag;
    if (debug) engine::Log::Warning("No flag found with the country name: " + countryName, this);
    return UnitedStates();
}

UsernamesAndFlags::Flag UsernamesAndFlags::GetRandomFlag() const {
    if (flagsCountries.empty()) {
        if (debug) engine::Log::Warning("No Flag to return!", this);
        return nullptr;
    }
    return flagsCountries[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(flagsCountries.size())))]
        .second;
}

UsernamesAndFlags::Flag UsernamesAndFlags::Find(const std::string& displayName) const {
    for (const auto& [country, flag] : flagsCountries)
        if (country == displayName) return flag;
    return nullptr;
}

UsernamesAndFlags::Flag UsernamesAndFlags::UnitedStates() const {
    return Find(kUnitedStates);
}

}  // namespace game
