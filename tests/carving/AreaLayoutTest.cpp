#include "carving/AreaLayout.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

struct ResolutionCase {
    float size;
    float blockSize;
    int expected;
};

TEST(AreaLayoutTest, ResolutionRoundsTheQuotientHalfToEven) {
    const ResolutionCase cases[] = {
        {5.0f, 0.5f, 10}, {9.5f, 1.0f, 10}, {10.5f, 1.0f, 10}, {8.5f, 1.0f, 8},
        {3.4f, 1.0f, 3},  {3.6f, 1.0f, 4},  {0.4f, 1.0f, 0},   {0.5f, 1.0f, 0},
    };
    for (const ResolutionCase& c : cases) {
        const AreaLayout layout = AreaLayout::Compute(c.size, c.size, c.blockSize, engine::Vector3{}, 1.0f);
        EXPECT_EQ(layout.resolutionX, c.expected) << c.size << " / " << c.blockSize;
        EXPECT_EQ(layout.resolutionY, c.expected) << c.size << " / " << c.blockSize;
    }
}

TEST(AreaLayoutTest, OriginMovesByHalfTheRoundedSize) {
    // A slab of width 3.4 centred at 0 starts at -1.5 (half of 3), not -1.7.
    const AreaLayout layout = AreaLayout::Compute(3.4f, 2.0f, 1.0f, engine::Vector3{0.0f, 5.0f, 10.0f}, 4.0f);
    EXPECT_FLOAT_EQ(layout.origin.x, -1.5f);
    EXPECT_FLOAT_EQ(layout.origin.y, 4.0f);
    // The z shift follows the local scale z, whatever the depth.
    EXPECT_FLOAT_EQ(layout.origin.z, 8.0f);
    EXPECT_EQ(layout.blockSizeScaled, 100000);
}

TEST(AreaLayoutTest, BlockSizeScaledIsTruncatedFromTheSinglePrecisionProduct) {
    EXPECT_EQ(AreaLayout::Compute(1, 1, 0.5f, engine::Vector3{}, 1).blockSizeScaled, 50000);
    EXPECT_EQ(AreaLayout::Compute(1, 1, 0.333333f, engine::Vector3{}, 1).blockSizeScaled,
              static_cast<long long>(0.333333f * 100000.0f));
}

TEST(AreaLayoutTest, SettingsThatCannotMakeAGridGiveNoBlocksAndALogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float width;
        float height;
        float blockSize;
    };
    const Case cases[] = {
        {5, 5, 0.0f}, {5, 5, -1.0f}, {5, 5, nan}, {-5, 5, 1.0f}, {5, nan, 1.0f},
        {1e9f, 1e9f, 1e-3f},  // more blocks than an index can hold
        {5, 5, 1e-7f},        // the block side truncates to zero units
        {1e14f, 1, 1e13f},    // the grid reaches beyond the clipping range
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const AreaLayout layout = AreaLayout::Compute(c.width, c.height, c.blockSize, engine::Vector3{}, 1.0f);
        EXPECT_EQ(layout.resolutionX * layout.resolutionY, 0) << c.width << " " << c.blockSize;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.width << " " << c.blockSize;
    }
}

}  // namespace
}  // namespace game
