/*
 * Plays baked animations, lists of meshes shown one after another, and checks which mesh the
 * filter holds after steps of known length. Play picks the clip by name, each step adds scaled
 * time, and time multiplied by the asset's frame rate gives the index of the mesh to show. Clip
 * ends, follow-up clips, callbacks, slow motion and refused clips build on that path. The last
 * test covers a separate component that keeps one fixed mesh on the filter of an animated object.
 */
#include "UtilTestWorld.h"

#include "util/meshanim/MeshAnimations.h"
#include "util/meshanim/MeshAnimator.h"
#include "util/meshanim/MeshFilterSetter.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::MeshAnimations;
using game::MeshAnimator;

struct AnimWorld {
    utiltest::UtilWorld world{false};
    MeshAnimations* asset = engine::AssetRegistry::Create<MeshAnimations>("Soldier MeshAnimations");
    MeshAnimator* animator = nullptr;
    engine::MeshFilter* filter = nullptr;

    AnimWorld() {
        auto* go = engine::GameObject::Create("Baked");
        animator = go->AddComponent<MeshAnimator>();
        animator->meshAnimations = asset;
        // No MeshFilter is added here: adding MeshAnimator has to bring one.
        filter = go->GetComponent<engine::MeshFilter>();
    }

    // Registers a clip in both places Play needs: its meshes by name and its settings. The
    // AnimationClip's length of 1 s does not set the playing time; the frame count and the asset's
    // frame rate do. Each mesh is named after clip and index, so Shown tells which frame is up.
    void AddClip(const std::string& name, int frames, bool looping, float speed = 1) {
        std::vector<std::shared_ptr<engine::Mesh>> meshes;
        for (int i = 0; i < frames; ++i)
            meshes.push_back(std::make_shared<engine::Mesh>(name + " " + std::to_string(i)));
        asset->animations[name] = meshes;
        asset->clipsInfo.emplace_back(std::make_shared<engine::AnimationClip>(name, 1.0f, looping), speed, looping);
    }
    std::string Shown() const { return filter->sharedMesh() ? filter->sharedMesh()->name : std::string("none"); }
};

TEST(MeshAnimatorTest, FrameIndexTable) {
    struct Row {
        const char* what;
        int framerate;
        int frames;
        bool looping;
        float startTime;
        float frameTime;
        float speed;
        float clipSpeed;
        int expected;
    };
    // frame = time * framerate, halves to even.
    const Row rows[] = {
        {"0.5 s at 60 fps", 60, 40, true, 0.48f, 0.02f, 1, 1, 30},
        {"2.5 goes to 2", 4, 10, true, 0.5f, 0.125f, 1, 1, 2},
        {"3.5 goes to 4", 4, 10, true, 0.75f, 0.125f, 1, 1, 4},
        {"12.4 loops to 2", 10, 10, true, 1.22f, 0.02f, 1, 1, 2},
        {"non-looping stops on the last", 10, 10, false, 1.5f, 0.02f, 1, 1, 9},
        {"speeds multiply", 10, 10, true, 0, 0.125f, 2, 2, 5},
        {"negative speed wraps", 10, 10, true, 0, 0.125f, -1, 1, 9},
        {"negative clip speed, non-looping, stays on 0", 10, 10, false, 0, 0.125f, 1, -1, 0},
        {"no frame rate", 0, 10, true, 3, 0.125f, 1, 1, 0},
        {"negative frame rate", -10, 10, true, 3, 0.125f, 1, 1, 0},
    };
    // The time is startTime + frameTime * speed * clipSpeed. "speeds multiply" gives 0.125 * 2 * 2
    // = 0.5 s, frame 5; "negative speed wraps" gives -0.125 s, or -1.25, rounded to -1 and wrapped
    // to 9. Steps of 0.125 are exact in binary, so 2.5 and 3.5 are true ties.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AnimWorld w;
        w.asset->framerate = row.framerate;
        w.AddClip("Clip", row.frames, row.looping, row.clipSpeed);
        w.animator->speed = row.speed;
        // Stepped before Play, so that the clip receives only the row's frameTime.
        w.world.engine.StepFrame();
        w.animator->Play("Clip", row.startTime, "", 0);
        w.world.engine.StepFrame(row.frameTime);
        EXPECT_EQ(w.animator->currentIndex(), row.expected);
        EXPECT_EQ(w.Shown(), "Clip " + std::to_string(row.expected));
    }
}

TEST(MeshAnimatorTest, NonLoopingClipEndsOnceWithItsCallback) {
    AnimWorld w;
    w.asset->framerate = 10;
    w.AddClip("Die", 10, false);
    w.world.engine.StepFrame();
    int calls = 0;
    int indexAtCall = -1;
    w.animator->Play("Die", [&] {
        ++calls;
        indexAtCall = w.animator->currentIndex();
    });
    // 0.8 s gives frame 8; 0.87 s gives 8.7 -> 9, the last frame.
    for (float dt : {0.25f, 0.25f, 0.25f, 0.05f}) w.world.engine.StepFrame(dt);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(w.Shown(), "Die 8");
    w.world.engine.StepFrame(0.07f);
    EXPECT_EQ(calls, 1);
    // The index is already on the last frame when the callback runs.
    EXPECT_EQ(indexAtCall, 9);
    // A clip resting on its last frame must not report its end again.
    w.world.engine.StepFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.Shown(), "Die 9");
}

TEST(MeshAnimatorTest, NextClipStartsFromFrameZeroAndTheCallbackStillRuns) {
    AnimWorld w;
    w.asset->framerate = 10;
    w.AddClip("Jump", 4, false);
    w.AddClip("Run", 6, true);
    w.world.engine.StepFrame();
    int calls = 0;
    w.animator->Play("Jump", 0, "Run", 0, [&] { ++calls; });
    // At 10 fps 0.3 s is frame 3, the last of Jump's four, so the clip ends, Run takes over and
    // the callback runs, all within this step.
    w.world.engine.StepFrame(0.3f);
    EXPECT_EQ(w.Shown(), "Run 0");
    EXPECT_EQ(w.animator->currentClipInfo()->name, "Run");
    EXPECT_EQ(calls, 1);
    w.world.engine.StepFrame(0.2f);
    // Run counts from zero: 0.2 s is frame 2. Had Jump's 0.3 s been carried over, it would be 5.
    EXPECT_EQ(w.Shown(), "Run 2");
}

TEST(MeshAnimatorTest, CallbackMayPlayTheNextClipItself) {
    AnimWorld w;
    w.asset->framerate = 10;
    w.AddClip("A", 3, false);
    w.AddClip("B", 3, false);
    w.world.engine.StepFrame();
    int bEnded = 0;
    // B's callback is stored while A's is still running. Clearing the stored callback after the
    // call, instead of before it, would wipe out B's and leave bEnded at 0.
    w.animator->Play("A", [&] { w.animator->Play("B", [&] { ++bEnded; }); });
    w.world.engine.StepFrame(0.3f);
    EXPECT_EQ(w.Shown(), "B 0");
    w.world.engine.StepFrame(0.3f);
    EXPECT_EQ(bEnded, 1) << "the callback bound inside the first callback survives";
}

TEST(MeshAnimatorTest, SlowMotionFreezesAndResumes) {
    AnimWorld w;
    w.asset->framerate = 10;
    w.AddClip("Walk", 20, true);
    w.animator->stopDuringSlowmotion = true;
    w.world.engine.StepFrame();
    w.animator->Play("Walk");
    w.world.engine.StepFrame(0.3f);
    EXPECT_EQ(w.animator->currentIndex(), 3);
    engine::Time::set_timeScale(0.5f);
    w.world.engine.StepFrame(0.4f);
    EXPECT_EQ(w.animator->currentIndex(), 3);
    EXPECT_FLOAT_EQ(w.animator->currentTime(), 0.3f);
    engine::Time::set_timeScale(1);
    w.world.engine.StepFrame(0.2f);
    // Counted on from 0.3 s to 0.5 s: the time spent in slow motion is dropped and not caught up.
    EXPECT_EQ(w.animator->currentIndex(), 5);
}

TEST(MeshAnimatorTest, PlayWarningsKeepTheCurrentClip) {
    AnimWorld w;
    w.asset->framerate = 10;
    w.AddClip("Idle", 10, true);
    w.world.engine.StepFrame();
    w.animator->Play("Idle");
    w.world.engine.StepFrame(0.2f);
    w.animator->Play("Fly");
    EXPECT_TRUE(w.world.engine.log().Contains(engine::LogLevel::Warning, "No Fly animation found!"));
    w.world.engine.StepFrame(0.1f);
    // The refused name left Idle running: 0.2 s plus 0.1 s is frame 3.
    EXPECT_EQ(w.Shown(), "Idle 3");

    // Meshes without clip settings cannot play, and say so.
    w.asset->animations["Orphan"] = {std::make_shared<engine::Mesh>("Orphan 0")};
    w.animator->Play("Orphan");
    EXPECT_TRUE(w.world.engine.log().Contains(engine::LogLevel::Warning, "Orphan"));
    w.world.engine.StepFrame(0.1f);
    // Idle would be at frame 4 by now had it gone on. Unlike an unknown name, a clip without
    // settings halts the playback, and the last mesh stays up.
    EXPECT_EQ(w.Shown(), "Idle 3");

    w.animator->meshAnimations = nullptr;
    w.animator->Play("Idle");
    EXPECT_TRUE(w.world.engine.log().Contains(engine::LogLevel::Warning, "No MeshAnimations object!"));
}

TEST(MeshAnimatorTest, StartupAnimationPlaysBeforeTheFirstFrame) {
    utiltest::UtilWorld world{false};
    auto* asset = engine::AssetRegistry::Create<MeshAnimations>("Startup");
    asset->framerate = 10;
    asset->animations["Idle"] = {std::make_shared<engine::Mesh>("Idle 0"), std::make_shared<engine::Mesh>("Idle 1")};
    asset->clipsInfo.emplace_back(std::make_shared<engine::AnimationClip>("Idle", 1.0f, true), 1.0f, true);
    auto* go = engine::GameObject::Create("Baked");
    go->SetActive(false);
    auto* animator = go->AddComponent<MeshAnimator>();
    animator->meshAnimations = asset;
    animator->startupAnimation = "Idle";
    // Activated only now, so that the animator has its asset and startup name when it wakes.
    go->SetActive(true);
    world.engine.StepFrame(0.1f);
    // The whole first 0.1 s counts, so the clip was playing before this frame's update: 0.1 * 10
    // is frame 1.
    EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh()->name, "Idle 1");
    EXPECT_EQ(asset->GetBakeFolder(), "Assets/Content/Animations/MeshAnimations/Startup/");
}

TEST(MeshFilterSetterTest, PinsTheMeshAfterTheAnimator) {
    utiltest::UtilWorld world{false};
    auto plain = std::make_shared<engine::AnimationClip>("Plain", 1.0f, true);
    auto evented = std::make_shared<engine::AnimationClip>("Evented", 1.0f, true);
    // The event is what sets the two clips apart: the setter picks its way of writing the mesh by
    // whether the playing clip has events.
    evented->AddEvent({0.5f, "Step", "", 0, 0});
    auto controller = std::make_shared<engine::AnimatorController>("Rig");
    auto& layer = controller->AddLayer("Base Layer");
    layer.stateMachine.AddState("Plain", plain);
    layer.stateMachine.AddState("Evented", evented);

    auto* go = engine::GameObject::Create("Pinned");
    auto* filter = go->AddComponent<engine::MeshFilter>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    auto* setter = go->AddComponent<game::MeshFilterSetter>();
    setter->mesh = std::make_shared<engine::Mesh>("Pin");
    world.engine.StepFrame();
    // Without clip events the mesh is the filter's own: no copy is made on reading it.
    EXPECT_EQ(filter->mesh(), setter->mesh);

    animator->Play("Evented");
    world.engine.StepFrames(2);
    // With clip events the shared mesh is set, and only when it differs.
    filter->set_sharedMesh(std::make_shared<engine::Mesh>("Other"));
    world.engine.StepFrame();
    // Checked before mesh(), because that read makes a copy for the filter.
    EXPECT_EQ(filter->sharedMesh(), setter->mesh);
    EXPECT_NE(filter->mesh(), setter->mesh) << "shared: reading the filter's own mesh copies it";
}

}  // namespace
