/*
 * Checks the pool of reusable arrays through Rent and Return: how a request is rounded up to a
 * length, in which order returned arrays come back, and what is refused or let go. Each test
 * builds its own pool, so no array passes from one test to another.
 */
#include <gtest/gtest.h>

#include <thread>

#include "lanlink/transport/ArrayPool.h"

namespace glimmet {
namespace {

TEST(SimpleArrayPool, RentsSizesInStepsOfEight) {
    SimpleArrayPool<std::uint8_t> pool;
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {1, 8}, {8, 8}, {9, 16}, {4098, 4104}};
    for (const auto& [request, length] : cases) {
        auto array = pool.Rent(request);
        ASSERT_TRUE(array.has_value()) << request;
        EXPECT_EQ(array->size(), length) << request;
    }
    // The limit applies to the request and not to the rounded length: 4099 would round to 4104 as
    // 4098 does, yet it gets no array.
    EXPECT_FALSE(pool.Rent(4099).has_value());
}

TEST(SimpleArrayPool, ReturnedArraysComeBackInOrderWithTheirContents) {
    SimpleArrayPool<std::uint8_t> pool;
    auto a = *pool.Rent(16);
    auto b = *pool.Rent(16);
    a[0] = 1;
    b[0] = 2;
    pool.Return(std::move(a));
    pool.Return(std::move(b));
    EXPECT_EQ((*pool.Rent(16))[0], 1);
    // 9 rounds up to 16, so this request draws on the same bucket as the two for 16 and gets b.
    EXPECT_EQ((*pool.Rent(9))[0], 2);
    auto c = *pool.Rent(20);
    c[3] = 7;
    // 20 and 17 both round to 24 and so share a bucket; with true passed here, the 7 must not come
    // back.
    pool.Return(std::move(c), true);
    EXPECT_EQ((*pool.Rent(17))[3], 0);
}

TEST(SimpleArrayPool, RejectsOversizedArraysAndStaysUsable) {
    SimpleArrayPool<std::uint8_t> pool;
    EXPECT_THROW(pool.Return(std::vector<std::uint8_t>(4112)), ArgumentOutOfRangeException);
    // Rents on a second thread because a lock left held by the throw would block it, and join
    // would not return.
    std::thread other([&] { EXPECT_TRUE(pool.Rent(8).has_value()); });
    other.join();
}

TEST(SimpleArrayPool, NeverHandsOutAnArrayShorterThanTheRequest) {
    SimpleArrayPool<std::uint8_t> pool;
    pool.Return(std::vector<std::uint8_t>(13));  // not a multiple of 8: kept with the 8-element arrays
    EXPECT_GE(pool.Rent(13)->size(), 13u);
    EXPECT_GE(pool.Rent(8)->size(), 8u);
}

TEST(SimpleArrayPool, KeepsAtMostMaxArraysPerBucket) {
    SimpleArrayPool<std::uint8_t> pool(64, 2);
    for (int i = 0; i < 3; ++i) {
        std::vector<std::uint8_t> array(8, static_cast<std::uint8_t>(i + 1));
        pool.Return(std::move(array));
    }
    EXPECT_EQ((*pool.Rent(8))[0], 1);
    EXPECT_EQ((*pool.Rent(8))[0], 2);
    EXPECT_EQ((*pool.Rent(8))[0], 0);  // the third was let go: a new array
}

}  // namespace
}  // namespace glimmet
