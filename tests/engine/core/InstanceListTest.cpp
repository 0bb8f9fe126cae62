/*
 * Compares the per-type instance lists behind FindInScenes with what FindObjectsOfType returns,
 * after each kind of change to the objects. Fixed counts are checked as well, since two lists
 * could agree and both be wrong.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

// Takes the list by value, so sorting leaves the caller's alone. Pointer order means nothing here;
// it only makes lists with the same members compare equal.
template <class T>
std::vector<T*> Sorted(std::vector<T*> list) {
    std::sort(list.begin(), list.end());
    return list;
}

// The listed instances are what a walk of the world finds, whatever happened to their objects:
// templates, inactive parents, disabled components, copies, destruction, a scene unloaded.
TEST(InstanceListTest, FindsWhatTheWorldWalkFinds) {
    engine::testing::TestEngine world;
    auto same = [] {
        return Sorted(ParticleSystem::FindInScenes()) == Sorted(FindObjectsOfType<ParticleSystem>());
    };
    GameObject* detached = GameObject::CreateDetached("Template");
    detached->AddComponent<ParticleSystem>();
    GameObject* live = GameObject::Create("Live");
    auto* system = live->AddComponent<ParticleSystem>();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->AddComponent<ParticleSystem>();
    EXPECT_EQ(ParticleSystem::FindInScenes().size(), 2u) << "not the template";
    EXPECT_TRUE(same());

    parent->SetActive(false);
    EXPECT_EQ(ParticleSystem::FindInScenes(), std::vector<ParticleSystem*>{system});
    EXPECT_TRUE(same());
    parent->SetActive(true);
    system->set_enabled(false);
    EXPECT_TRUE(same()) << "a disabled component is still found";

    // A copy of a template joins a scene, unlike the template itself, so the count goes from 2 to
    // 3.
    GameObject* copy = Instantiate(detached);
    EXPECT_EQ(ParticleSystem::FindInScenes().size(), 3u);
    EXPECT_TRUE(same());
    // Destruction waits for the end of the frame. Until then only agreement between the two lists
    // is checked, not a count.
    Destroy(copy);
    EXPECT_TRUE(same()) << "destruction requested";
    world.StepFrame();
    EXPECT_EQ(ParticleSystem::FindInScenes().size(), 2u);
    EXPECT_TRUE(same());

    // The only camera comes from this scene, so its unload must leave both lists empty.
    SceneManager::RegisterScene("Test/Other", [](Scene) { GameObject::Create("Other")->AddComponent<Camera>(); });
    SceneManager::LoadScene("Test/Other", LoadSceneMode::Additive);
    world.StepFrame();
    EXPECT_EQ(Sorted(Camera::FindInScenes()), Sorted(FindObjectsOfType<Camera>()));
    EXPECT_EQ(Camera::FindInScenes().size(), 1u);
    SceneManager::UnloadSceneAsync("Test/Other");
    world.StepFrames(2);
    EXPECT_TRUE(Camera::FindInScenes().empty());
    EXPECT_TRUE(FindObjectsOfType<Camera>().empty());
}

}  // namespace
