#pragma once

#include "engine/core/Asset.h"

#include <string>
#include <vector>

namespace game {

// The names-and-flags asset of the meta-game. This form holds the user names only.
class UsernamesAndFlags : public engine::Asset {
public:
    using engine::Asset::Asset;
    ~UsernamesAndFlags() override = default;

    std::vector<std::string> usernames;

    // A uniformly drawn name; "Bot" when the list is empty.
    virtual std::string GetRandomUsername() const;
};

}  // namespace game
