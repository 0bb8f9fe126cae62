#include "engine/anim/internal/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"

namespace engine::internal {

namespace {

bool registered = false;

void Pose(bool physicsStep) {
    std::vector<Ref<Animator>> animators;
    for (Animator* a : FindObjectsOfType<Animator>()) {
        if (!a->isActiveAndEnabled()) continue;
        if ((a->updateMode == AnimatorUpdateMode::AnimatePhysics) == physicsStep) animators.emplace_back(a);
    }
    for (auto& ref : animators) {
        Animator* a = ref.Get();
        if (!a || !a->isActiveAndEnabled()) continue;
        float dt = Time::deltaTime();
        if (physicsStep)
            dt = Time::fixedDeltaTime();
        else if (a->updateMode == AnimatorUpdateMode::UnscaledTime)
            dt = Time::unscaledDeltaTime();
        a->Update(dt);
    }
}

}  // namespace

void AnimationSystem::Ensure() {
    if (registered || !Engine::IsInitialized()) return;
    registered = true;
    Engine::AddStageCallback(FrameStage::Animate, 0, [](float) { Pose(false); });
    Engine::AddStageCallback(FrameStage::FixedBeforeStep, 100, [](float) { Pose(true); });
    Engine::AddShutdownHook([] { registered = false; });
}

}  // namespace engine::internal
