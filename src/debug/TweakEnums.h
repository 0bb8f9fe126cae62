#pragma once

#include "core/TavikEnumNames.h"

#include <algorithm>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace game {

// The enumerator names of the enumerations that tweakable variables hold, in ascending value
// order, by the value type a variable reports. The game's own enumerations are listed from the
// start; tests and tools add theirs with Register.
class TweakEnums {
public:
    template <TavikEnum E>
    static void Register() {
        std::vector<std::pair<E, std::string>> entries;
        for (const auto& [value, name] : TavikEnumNames<E>::entries) entries.emplace_back(value, std::string(name));
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> names;
        for (auto& entry : entries) names.push_back(std::move(entry.second));
        Add(typeid(E), std::move(names));
    }

    // Empty for a type that is not listed.
    static const std::vector<std::string>& Names(std::type_index type);

private:
    static void Add(std::type_index type, std::vector<std::string> names);
};

}  // namespace game
