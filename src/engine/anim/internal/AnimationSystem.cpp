#include "engine/anim/internal/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace engine::internal {

namespace {

bool registered = false;

// Where a scene walk meets the component: the scene's place among the open scenes (the survivors'
// scene last), then the sibling index at each level from the root down, then the component's
// index on its object. Path indices are stored one up so that 0 can close the path: an object's
// own components then sort before its children's, as the walk visits a parent before its children.
void AppendWalkKey(const Animator& animator, const std::vector<uint32_t>& scenes, std::vector<uint32_t>& key) {
    const GameObject* go = animator.gameObject();
    const auto scene = std::find(scenes.begin(), scenes.end(), go->sceneId());
    key.push_back(static_cast<uint32_t>(scene - scenes.begin()));
    const size_t pathStart = key.size();
    // At the root, an order among the scene's roots is enough: their exact sibling indices would
    // close the gaps of the roots removed since, over all of the scene's roots.
    const World::SceneData* roots = World::Get().FindScene(go->sceneId());
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        const size_t place = t->parent() ? static_cast<size_t>(t->GetSiblingIndex())
                             : roots      ? roots->roots.OrderOf(t->gameObject())
                                          : 0;
        key.push_back(static_cast<uint32_t>(place) + 1);
    }
    std::reverse(key.begin() + static_cast<std::ptrdiff_t>(pathStart), key.end());
    key.push_back(0);
    const auto& components = go->components();
    const auto own = std::find_if(components.begin(), components.end(),
                                  [&animator](const auto& c) { return c.get() == &animator; });
    key.push_back(static_cast<uint32_t>(own - components.begin()));
}

// The animators a scene walk would find for this pass, in the walk's order, without walking the
// scene: the order decides which animation events fire first.
std::vector<Ref<Animator>> InWalkOrder(bool physicsStep) {
    std::vector<Animator*> found;
    for (Animator* a : Animator::FindInScenes()) {
        if (!a->isActiveAndEnabled()) continue;
        if ((a->updateMode == AnimatorUpdateMode::AnimatePhysics) == physicsStep) found.push_back(a);
    }
    const World& world = World::Get();
    std::vector<uint32_t> scenes = world.openScenes;
    if (world.dontDestroyScene) scenes.push_back(world.dontDestroyScene);
    // One flat buffer of keys: [start, end) of each animator's key.
    std::vector<uint32_t> keys;
    std::vector<std::pair<size_t, size_t>> spans(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
        spans[i].first = keys.size();
        AppendWalkKey(*found[i], scenes, keys);
        spans[i].second = keys.size();
    }
    std::vector<size_t> order(found.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::lexicographical_compare(keys.begin() + static_cast<std::ptrdiff_t>(spans[a].first),
                                            keys.begin() + static_cast<std::ptrdiff_t>(spans[a].second),
                                            keys.begin() + static_cast<std::ptrdiff_t>(spans[b].first),
                                            keys.begin() + static_cast<std::ptrdiff_t>(spans[b].second));
    });
    std::vector<Ref<Animator>> animators;
    animators.reserve(order.size());
    for (size_t i : order) animators.emplace_back(found[i]);
    return animators;
}

void Pose(bool physicsStep) {
    for (auto& ref : InWalkOrder(physicsStep)) {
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
