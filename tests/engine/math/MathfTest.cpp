#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(MathfTest, Constants) {
    EXPECT_FLOAT_EQ(Mathf::PI, 3.14159265f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0);
    EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);  // the smallest float
}

TEST(MathfTest, BasicFunctions) {
    EXPECT_EQ(Mathf::Abs(-3.5f), 3.5f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(Mathf::Max(2, 7), 7);
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);  // zero counts as positive
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sqrt(16.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Exp(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, 1.0f), Mathf::PI / 4.0f);
    EXPECT_NEAR(Mathf::Sin(Mathf::PI / 2.0f), 1.0f, 1e-6f);
}

TEST(MathfTest, Interpolation) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.3f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.3f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_LT(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    // LerpAngle(350, 10, 0.5) == 360 (not normalised).
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
}

TEST(MathfTest, MoveTowards) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, 5.0f, 1.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
}

struct AngleCase {
    float current, target, expected;
};

TEST(MathfTest, DeltaAngle) {
    const AngleCase cases[] = {
        {10, 20, 10}, {20, 10, -10}, {10, 350, -20}, {350, 10, 20}, {1080, 90, 90},
        {0, 180, 180}, {0, 181, -179}, {-90, 90, 180}, {0, -540, 180}, {45, 45, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.expected) << c.current << " -> " << c.target;
}

TEST(MathfTest, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-3.5f, 3.0f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(0.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
}

struct RoundCase {
    float in;
    float expected;
};

TEST(MathfTest, RoundHalfToEven) {
    const RoundCase cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0},  {-1.5f, -2}, {-2.5f, -2},
        {0.49f, 0},  {0.51f, 1},  {1.2f, 1},   {-1.2f, -1}, {-1.7f, -2}, {0.0f, 0},   {1e7f + 0.5f, 1e7f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.expected) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.expected)) << c.in;
    }
    EXPECT_EQ(Mathf::Floor(-1.5f), -2.0f);
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::Ceil(-1.5f), -1.0f);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(MathfTest, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0005f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
    float current = 0.0f;
    float velocity = 0.0f;
    float previous = current;
    for (int frame = 0; frame < 600; ++frame) {
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_LE(current, 10.0f) << "frame " << frame;
        EXPECT_GE(current, previous) << "frame " << frame;
        previous = current;
    }
    EXPECT_NEAR(current, 10.0f, 1e-3f);
    // Downwards too.
    current = 10.0f;
    velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        current = Mathf::SmoothDamp(current, -5.0f, velocity, 0.5f, Mathf::Infinity, 0.02f);
        EXPECT_GE(current, -5.0f);
    }
    EXPECT_NEAR(current, -5.0f, 1e-3f);
}

TEST(MathfTest, SmoothDampSnapsOnPassWithZeroVelocity) {
    float velocity = 100.0f;
    const float result = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.5f);
    EXPECT_EQ(result, 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Already at the target.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.2f, Mathf::Infinity, 0.1f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampFormulaAndMaxSpeed) {
    // One step checked against the formula by hand.
    float velocity = 0.0f;
    const float smoothTime = 0.5f;
    const float dt = 0.1f;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = -10.0f;
    const float temp = (0.0f + omega * change) * dt;
    const float expectedVelocity = (0.0f - omega * temp) * e;
    const float expected = 10.0f + (change + temp) * e;
    const float result = Mathf::SmoothDamp(0.0f, 10.0f, velocity, smoothTime, Mathf::Infinity, dt);
    EXPECT_FLOAT_EQ(result, expected);
    EXPECT_FLOAT_EQ(velocity, expectedVelocity);

    // With maxSpeed the change is clamped to maxSpeed * smoothTime.
    velocity = 0.0f;
    const float limited = Mathf::SmoothDamp(0.0f, 1000.0f, velocity, 1.0f, 1.0f, 0.1f);
    EXPECT_GT(limited, 0.0f);
    EXPECT_LT(limited, 0.1f);
    // Tiny smoothTime is raised to 0.0001 (no division by zero).
    velocity = 0.0f;
    EXPECT_FALSE(std::isnan(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.0f, Mathf::Infinity, 0.016f)));
}

TEST(MathfTest, SmoothDampAngleTakesShortestWay) {
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int i = 0; i < 300; ++i) angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
    EXPECT_GT(angle, 359.0f);  // went up through 360, not down through 180
}

TEST(MathfTest, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(32));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(7));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
    EXPECT_EQ(Mathf::NextPowerOfTwo(7), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(139), 256);
    EXPECT_EQ(Mathf::NextPowerOfTwo(256), 256);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(19), 16);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(6), 8);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(64), 64);
}

TEST(MathfTest, PerlinNoiseIsDeterministicAndBounded) {
    float minV = 1.0f;
    float maxV = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float x = static_cast<float>(i) * 0.173f - 100.0f;
        const float y = static_cast<float>(i) * 0.091f + 3.0f;
        const float v = Mathf::PerlinNoise(x, y);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        EXPECT_EQ(v, Mathf::PerlinNoise(x, y));
        minV = std::fmin(minV, v);
        maxV = std::fmax(maxV, v);
    }
    EXPECT_LT(minV, 0.3f);  // it actually varies
    EXPECT_GT(maxV, 0.7f);
    // Continuity.
    EXPECT_NEAR(Mathf::PerlinNoise(1.5f, 2.5f), Mathf::PerlinNoise(1.5001f, 2.5f), 1e-3f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 4.0f), 0.5f);
}

TEST(MathfTest, GammaLinear) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.214041f), 0.5f, 1e-5f);
    EXPECT_EQ(Mathf::GammaToLinearSpace(0.0f), 0.0f);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(1.0f), 1.0f, 1e-6f);
    for (float v = 0.0f; v <= 1.0f; v += 0.05f)
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f);
}

}  // namespace
}  // namespace engine
