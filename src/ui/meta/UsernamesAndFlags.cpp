#include "ui/meta/UsernamesAndFlags.h"

#include "util/extensions/RandomExtensions.h"

namespace game {

std::string UsernamesAndFlags::GetRandomUsername() const {
    if (usernames.empty()) return "Bot";
    return TavikExtensions::RandomItem(usernames);
}

}  // namespace game
