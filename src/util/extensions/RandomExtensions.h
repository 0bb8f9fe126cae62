#pragma once

#include "engine/core/Random.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

// Random picks of the extension library, all drawn from the one engine generator.
//
// Seeded members read the generator's seed value s0, initialise it with their own seed for their
// draws, then initialise it with s0 again. The engine's seed value is its state, so a seeded call
// leaves the generator where it was. Main thread only: nothing may draw between those steps.
namespace game::TavikExtensions {

// Both bounds included.
float RandomValue(engine::Vector2 vector);
// From x to y, both included (also when y is the largest int); x when y < x.
int RandomValue(engine::Vector2Int vector);
// One unit draw: `value` when it is below 0.5, else -`value`.
float RandomSign(float value);
// The receiver's components are not used.
engine::Vector3 RandomVector3(engine::Vector3 vector, float min, float max, bool separateAxes);
engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds);

namespace detail {
// A seed for the unseeded shuffles. Drawn, not read: reading and re-seeding with the same state
// would make every unseeded shuffle of equal lists give the same order.
int DrawShuffleSeed();
// The warning of a shuffle whose reference list has another length.
void WarnShuffleCountMismatch();

// Runs `draws` with the generator initialised to `seed`, then re-seeds it with the value read first.
template <class F>
decltype(auto) WithSeed(int seed, F&& draws) {
    struct Restore {
        int s0;
        ~Restore() { engine::Random::InitState(s0); }
    } restore{engine::Random::seed()};
    engine::Random::InitState(seed);
    return draws();
}
}  // namespace detail

// The element type's default when empty.
template <class T>
T RandomItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

template <class T, size_t N>
T RandomItem(const std::array<T, N>& array) {
    if constexpr (N == 0) {
        return T{};
    } else {
        return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(N)))];
    }
}

template <class T>
T RandomItem(const std::vector<T>& list, int seed) {
    if (list.empty()) return T{};
    return detail::WithSeed(seed, [&list]() -> T {
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    });
}

// The value at a random position of the map's enumeration order; the value type's default for
// an empty map.
template <class Map>
typename Map::mapped_type GetRandomValue(const Map& dictionary) {
    if (dictionary.empty()) return typename Map::mapped_type{};
    auto it = dictionary.begin();
    std::advance(it, engine::Random::Range(0, static_cast<int>(dictionary.size())));
    return it->second;
}

namespace detail {
template <class T>
void ShuffleDraws(std::vector<T>& list, std::vector<T>& copy) {
    for (size_t index = 0; index < list.size() && !copy.empty(); ++index) {
        const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(copy.size())));
        list[index] = copy[i];
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
}  // namespace detail

// Refills `list` from a shuffled copy of `referenceList`: slot i takes a random item left in the
// copy, which is then removed. With a shorter reference list, the slots past its count keep their
// values (after the warning).
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, const std::vector<T>& referenceList, int seed) {
    if (list.size() != referenceList.size())
        detail::WarnShuffleCountMismatch();
    std::vector<T> copy = referenceList;
    detail::WithSeed(seed, [&list, &copy]() { detail::ShuffleDraws(list, copy); });
    return list;
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, int seed) {
    std::vector<T> copy = list;
    detail::WithSeed(seed, [&list, &copy]() { detail::ShuffleDraws(list, copy); });
    return list;
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    return Shuffle(list, detail::DrawShuffleSeed());
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, const std::vector<T>& referenceList) {
    return Shuffle(list, referenceList, detail::DrawShuffleSeed());
}

}  // namespace game::TavikExtensions
