/*
 * Tests the ready-made Transform tweens by running each on one fresh object and comparing its
 * position, rotation or scale during and after the run. OnUpdate callbacks sample extremes that a
 * check at the end would miss, as punches and shakes finish where they began. ShakeOffsets is also
 * called directly, since its list of offsets can be checked point by point.
 */
#include "TweenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/detail/PathTweener.h"

using namespace engine;

namespace tween_test {
namespace {

class TweenShortcut : public TweenFixture {
protected:
    // The engine is a member of the base class, so it already exists when this initialiser creates
    // the object.
    Transform* transform = GameObject::Create("subject")->transform();
};

TEST_F(TweenShortcut, MovesPerAxisKeepTheOtherAxes) {
    transform->set_position(Vector3(1, 2, 3));
    TweenShortcuts::MoveY(transform, 10, 1);
    // Writes y back to 2 as well, but the tween sets y again on its next step; x and z must keep
    // the new values.
    transform->set_position(Vector3(5, 2, 7));  // other axes may change while it runs
    engine.StepFrames(50);
    EXPECT_EQ(transform->position(), Vector3(5, 10, 7));
    EXPECT_EQ(Tweens::Kill(transform), 0);  // done and gone
    TweenShortcuts::LocalMove(transform, Vector3(1.4f, 0, 0), 1).SetEase(Ease::Linear);
    TweenShortcuts::ScaleZ(transform, 3, 1);
    engine.StepFrames(25);
    EXPECT_TRUE(Tweens::IsTweening(transform));
    // Both tweens are halfway. Passing true moves them to their end values first, and the count of
    // 2 shows that each shortcut registered the transform as its target.
    EXPECT_EQ(Tweens::Kill(transform, true), 2);
    EXPECT_EQ(transform->localPosition(), Vector3(1.4f, 0, 0));
    EXPECT_EQ(transform->localScale(), Vector3(1, 1, 3));
}

TEST_F(TweenShortcut, RotateModes) {
    struct Case {
        RotateMode mode;
        Vector3 start, end;
        // The angle between two rotations is at most 180 and ignores full turns. Half of 270 reads
        // as 135, half of the short way (-90) as 45, and half of 720 is a full turn, which reads
        // as 0.
        float halfwayAngleFromStart;  // degrees between the start and the rotation at half time
        Quaternion expectedEnd;
    };
    // The order of the product tells the two Add modes apart. pitch * yaw applies the pitch about
    // the world axis after the yaw, while yaw * pitch applies it about the axis the yaw has
    // already turned.
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    const Case cases[] = {
        {RotateMode::Fast, {0, 0, 0}, {0, 270, 0}, 45, Quaternion::Euler(0, 270, 0)},  // the short way: -90
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 270, 0}, 135, Quaternion::Euler(0, 270, 0)},
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, 0, Quaternion::identity()},  // two full turns
        {RotateMode::WorldAxisAdd, {0, 90, 0}, {90, 0, 0}, 45, pitch * yaw},
        {RotateMode::LocalAxisAdd, {0, 90, 0}, {90, 0, 0}, 45, yaw * pitch},
    };
    for (const Case& c : cases) {
        transform->set_rotation(Quaternion::Euler(c.start));
        Tween tween = TweenShortcuts::Rotate(transform, c.end, 1, c.mode).SetEase(Ease::Linear);
        engine.StepFrames(25);
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(c.start), transform->rotation()), c.halfwayAngleFromStart,
                    0.05f)
            << static_cast<int>(c.mode);
        // Jumps to the end and also finishes the tween, so it cannot write into the next case,
        // which reuses the transform.
        tween.Complete();
        EXPECT_LT(Quaternion::Angle(transform->rotation(), c.expectedEnd), 0.05f) << static_cast<int>(c.mode);
    }
    // World and local axes differ once the start is turned.
    transform->set_rotation(Quaternion::Euler(0, 90, 0));
    // Complete works without a single frame. After the yaw of 90 degrees the object's own Z axis
    // lies along world X, so the same 90 degree roll gives two different rotations.
    TweenShortcuts::Rotate(transform, {0, 0, 90}, 1, RotateMode::WorldAxisAdd).Complete();
    const Quaternion world = transform->rotation();
    transform->set_rotation(Quaternion::Euler(0, 90, 0));
    TweenShortcuts::Rotate(transform, {0, 0, 90}, 1, RotateMode::LocalAxisAdd).Complete();
    EXPECT_GT(Quaternion::Angle(world, transform->rotation()), 1);
}

TEST_F(TweenShortcut, FromRotationTurnsBackToTheCurrentOne) {
    TweenShortcuts::LocalRotate(transform, Vector3(0, 180, 0), 0.5f).From();
    // No frame has run yet: From applies the 180 degrees at once, and the tween then plays back to
    // the rotation the object had.
    EXPECT_NEAR(Quaternion::Angle(transform->localRotation(), Quaternion::identity()), 180, 0.05f);
    engine.StepFrames(25);
    EXPECT_LT(Quaternion::Angle(transform->localRotation(), Quaternion::identity()), 0.05f);
}

TEST_F(TweenShortcut, PunchReachesOutAndReturnsToTheStart) {
    transform->set_localPosition(Vector3(1, 1, 1));
    transform->set_localScale(Vector3(2, 2, 2));
    // farthest is measured from the starting y of 1, and lowest begins at the starting scale of 2,
    // so a later minimum below 2 means an undershoot.
    float farthest = 0, lowest = 2;
    TweenShortcuts::PunchPosition(transform, Vector3(0, 2, 0), 0.5f, 10, 1).OnUpdate([&] {
        farthest = std::max(farthest, transform->localPosition().y - 1);
    });
    Tween scale = TweenShortcuts::PunchScale(transform, Vector3(0.2f, 0.2f, 0.2f), 0.5f, 10, 0);
    scale.OnUpdate([&] { lowest = std::min(lowest, transform->localScale().x); });
    // 0.52 s, one frame more than the punches last, so both have ended and the exact comparisons
    // with the start hold.
    engine.StepFrames(26);
    EXPECT_NEAR(farthest, 2, 0.05f);  // the first swing reaches the whole punch
    EXPECT_GE(lowest, 2 - 1e-5f);     // no elasticity: never below the start
    EXPECT_EQ(transform->localPosition(), Vector3(1, 1, 1));
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenShortcut, PunchForeverPulsesAndEndsOnTheStartEachLoop) {
    transform->set_localScale(Vector3::one());
    Tween pulse =
        TweenShortcuts::PunchScale(transform, Vector3(0.1f, 0.1f, 0.1f), 0.2f, 1, 1).SetEase(Ease::Linear).SetLoops(-1);
    // Ten frames are exactly one 0.2 s loop, where the punch is back at its start. Three more land
    // 0.06 s into the next loop, in mid-swing.
    engine.StepFrames(10);
    EXPECT_EQ(transform->localScale(), Vector3::one());
    engine.StepFrames(3);
    EXPECT_NE(transform->localScale(), Vector3::one());
    Tweens::Kill(transform, true);  // completing does nothing on endless loops; the kill still ends it
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenShortcut, ShakeStaysWithinStrengthFadesAndReturns) {
    // The same seed is set again before the second call. Equal lists then show that the offsets
    // depend only on the arguments and this generator.
    Random::InitState(7);
    const std::vector<Vector3> offsets = detail::ShakeOffsets(Vector3(1, 2, 0), 1, 10, 90, true);
    ASSERT_EQ(offsets.size(), 12u);  // start, ten vibrations, back to the start
    EXPECT_EQ(offsets.front(), Vector3::zero());
    EXPECT_EQ(offsets.back(), Vector3::zero());
    for (const Vector3& o : offsets) {
        // The strength applies per axis: x stays within 1, y within 2, and z, with strength 0,
        // does not move.
        EXPECT_LE(std::fabs(o.x), 1 + 1e-5f);
        EXPECT_LE(std::fabs(o.y), 2 + 1e-5f);
        EXPECT_FLOAT_EQ(o.z, 0);
    }
    EXPECT_LT(offsets[10].magnitude(), offsets[1].magnitude() + 1e-5f);  // fading out
    Random::InitState(7);
    EXPECT_EQ(detail::ShakeOffsets(Vector3(1, 2, 0), 1, 10, 90, true), offsets);  // from the engine's generator

    transform->set_localPosition(Vector3(3, 3, 3));
    float largest = 0;
    TweenShortcuts::ShakePosition(transform, 0.5f, 1.0f).OnUpdate([&] {
        largest = std::max(largest, (transform->localPosition() - Vector3(3, 3, 3)).magnitude());
    });
    engine.StepFrames(26);
    EXPECT_GT(largest, 0.1f);
    // A strength of 1 on each of three axes allows an offset of at most sqrt(1 + 1 + 1), about
    // 1.73.
    EXPECT_LE(largest, std::sqrt(3.0f) + 1e-4f);
    EXPECT_EQ(transform->localPosition(), Vector3(3, 3, 3));
}

TEST_F(TweenShortcut, PropertyPatternTargetsTheObject) {
    // The pattern other engine types use for their shortcuts.
    Tween tween =
        Tweens::ToProperty(transform, &Transform::localScale, &Transform::set_localScale, Vector3(2, 2, 2), 1);
    // Found by target although SetTarget was not called: ToProperty registers the object it is
    // given.
    EXPECT_TRUE(Tweens::IsTweening(transform));
    engine.StepFrames(50);
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenShortcut, LookAtTurnsTowardsAPoint) {
    transform->set_position(Vector3::zero());
    TweenShortcuts::LookAt(transform, Vector3(5, 0, 0), 0.2f);
    engine.StepFrames(10);
    // Seen from the origin, the point (5, 0, 0) lies straight along the right vector.
    EXPECT_LT(Vector3::Angle(transform->forward(), Vector3::right()), 0.05f);
}

}  // namespace
}  // namespace tween_test
