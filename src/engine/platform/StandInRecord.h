#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// The platform stand-ins keep what they were asked to do so tests can read it back. A game left
// running for days must not grow with that record, so the oldest half goes once the bound is met.
inline constexpr std::size_t kStandInRecordBound = 1024;

template <typename T>
void KeepStandInRecord(std::vector<T>& records, T record) {
    if (records.size() >= kStandInRecordBound)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(kStandInRecordBound / 2));
    records.push_back(std::move(record));
}

}  // namespace engine
