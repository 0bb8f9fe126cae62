/*
 * Starts property tweens on a camera, a light and a material, then drives them by stepping a
 * TestEngine frame by frame. One test checks that the values land on their end values, the other
 * that a tween goes inactive once its target is killed or destroyed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

TEST(RenderTweensTest, CameraLightAndMaterialPropertiesReachTheirEnds) {
    engine::testing::TestEngine engine;
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    auto* light = GameObject::Create("light")->AddComponent<Light>();
    auto material = std::make_shared<Material>(Shader::Find("Standard"));
    TweenShortcuts::FieldOfView(camera, 30, 0.1f).SetEase(Ease::Linear);
    TweenShortcuts::Intensity(light, 3, 0.1f);
    TweenShortcuts::MaterialColor(material.get(), "_Color", Color::red(), 0.1f);
    // Six frames have to cover the 0.1 duration, because the checks compare with the end values
    // and not with values on the way.
    engine.StepFrames(6);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
    EXPECT_FLOAT_EQ(light->intensity, 3);
    EXPECT_EQ(material->GetColor("_Color"), Color::red());
}

TEST(RenderTweensTest, KillByTargetAndDestroyedTargetEndQuietly) {
    engine::testing::TestEngine engine;
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    Tween tween = TweenShortcuts::FieldOfView(camera, 10, 1);
    engine.StepFrame();
    Tweens::Kill(camera);
    EXPECT_FALSE(tween.IsActive());

    auto* other = GameObject::Create("other")->AddComponent<Camera>();
    Tween second = TweenShortcuts::OrthoSize(other, 1, 1);
    Destroy(other->gameObject());
    // There is no Kill here: destroying the game object and running three frames has to be enough
    // to end the tween.
    engine.StepFrames(3);
    EXPECT_FALSE(second.IsActive());
}

}  // namespace
