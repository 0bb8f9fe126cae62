#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
struct RegionInfo;
}  // namespace engine

namespace game {

// The made-up opponents' names and the flags of the meta-game: names for the league ladder and
// the bots, flags by country display name ("United States").
class UsernamesAndFlags : public engine::Asset {
public:
    using engine::Asset::Asset;
    ~UsernamesAndFlags() override = default;

    using Flag = std::shared_ptr<engine::Sprite>;

    // Logs the lookups that find nothing.
    bool debug = false;
    std::vector<std::string> userNames;
    // Country display name -> flag, in authored order (lookups by sprite name take the first).
    std::vector<std::pair<std::string, Flag>> flagsCountries;
    // The names not drawn since the last refill.
    std::vector<std::string> _userNames;

    // Every name once before any repeats; empty when there are no names.
    virtual std::string GetRandomUsername();
    // The flag of the device's region.
    virtual Flag GetUserFlag() const;
    // None for no region; else the region's flag, else the United States', else none.
    virtual Flag GetFlag(const engine::RegionInfo* region) const;
    // By display name, then by sprite name; else the United States' flag.
    virtual Flag GetFlag(const std::string& countryName) const;
    // None when there are no flags.
    virtual Flag GetRandomFlag() const;

private:
    Flag Find(const std::string& displayName) const;
    Flag UnitedStates() const;
};

}  // namespace game
