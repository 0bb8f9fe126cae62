/*
 * Holds the two process-wide caps and tests counts against them for the converters that read
 * counted data. Both public checks share one helper and differ only in the cap they pass.
 */
#include "lanlink/serializer/ReadLimits.h"

#include <atomic>

#include "lanlink/serializer/Exceptions.h"

namespace glimmet {

namespace {
// Relaxed atomics make each load and store whole but order nothing else between threads.
std::atomic<std::int32_t> maxByteCount{ReadLimits::kDefaultMaxByteCount};
std::atomic<std::int32_t> maxElementCount{ReadLimits::kDefaultMaxElementCount};

void Check(std::int32_t count, const BytePacker& packer, std::int32_t cap) {
    // A count equal to the bytes left passes. With 3,000,000 bytes left, a count of 2,000,000
    // passes here and then fails the default element cap of 1,048,576.
    if (count > packer.Remaining()) throw OutOfRangeException();
    if (count > cap) throw OutOfRangeException("The count " + std::to_string(count) + " exceeds the limit.");
}
}  // namespace

std::int32_t ReadLimits::MaxByteCount() { return maxByteCount.load(std::memory_order_relaxed); }
void ReadLimits::SetMaxByteCount(std::int32_t count) { maxByteCount.store(count, std::memory_order_relaxed); }
std::int32_t ReadLimits::MaxElementCount() { return maxElementCount.load(std::memory_order_relaxed); }
void ReadLimits::SetMaxElementCount(std::int32_t count) { maxElementCount.store(count, std::memory_order_relaxed); }

void ReadLimits::ResetForTests() {
    SetMaxByteCount(kDefaultMaxByteCount);
    SetMaxElementCount(kDefaultMaxElementCount);
}

void ReadLimits::CheckByteCount(std::int32_t count, const BytePacker& packer) { Check(count, packer, MaxByteCount()); }

void ReadLimits::CheckElementCount(std::int32_t count, const BytePacker& packer) {
    Check(count, packer, MaxElementCount());
}

}  // namespace glimmet
