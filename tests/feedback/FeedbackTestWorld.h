#pragma once

#include "core/BaseGameManager.h"
#include "feedback/Feedback.h"
#include "feedback/FeedbackObject.h"
#include "feedback/FeedbackRuntimeObject.h"
#include "util/UtilTestWorld.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace feedbacktest {

// An entry that writes what reaches it into a log shared by the authored entry and its clones.
class RecordingData : public game::FeedbackDataClone<RecordingData>,
                      public game::FeedbackRuntimeObject::IFeedbackTarget,
                      public game::FeedbackRuntimeObject::IFeedbackText {
public:
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::string tag = "entry";
    std::string text;

    void PreExecute() override { log->push_back(tag + ":pre"); }
    void Execute() override {
        log->push_back(tag + ":exec" + (text.empty() ? "" : ":" + text) + (feedbackRuntimeObject.expired() ? ":orphan" : ""));
    }
    void OnGlobalSettings(game::FeedbackObject*) override {}
    game::FeedbackData& SetTarget(engine::GameObject*) override {
        log->push_back(tag + ":target");
        return *this;
    }
    game::FeedbackData& SetText(const std::string& value) override {
        text = value;
        return *this;
    }
};

// A second kind that answers no setter, to check setters pass it over.
class SilentData : public game::FeedbackDataClone<SilentData> {
public:
    void PreExecute() override {}
    void Execute() override {}
    void OnGlobalSettings(game::FeedbackObject*) override {}
};

// The routine host's world with game data whose feedback list tests fill.
class FeedbackWorld : public ::testing::Test {
protected:
    FeedbackWorld() { game::Feedback::ResetForTests(); }
    ~FeedbackWorld() override {
        game::Feedback::ResetForTests();
        engine::Time::set_timeScale(1);
    }

    // A registered asset in the game data's list.
    game::FeedbackObject* AddFeedback(const std::string& name) {
        auto* asset = engine::AssetRegistry::Create<game::FeedbackObject>(name);
        world.gameData->feedbacks.push_back(asset);
        return asset;
    }
    static game::TavikBool* MakeSwitch(const std::string& name, bool value) {
        auto* flag = engine::AssetRegistry::Create<game::TavikBool>(name);
        flag->SetValue(value);
        return flag;
    }

    // The scene's game manager, through which effects make their instances.
    void AddGameManager() { engine::GameObject::Create("GameManager")->AddComponent<game::BaseGameManager>(); }
    engine::Camera* AddMainCamera() {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->set_tag("MainCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        world.gameData->mainCamera = camera;
        return camera;
    }
    // A material of a shader with the given colour properties.
    static std::shared_ptr<engine::Material> MakeMaterial(const std::vector<std::string>& colorProperties,
                                                          engine::Color color = engine::Color::white()) {
        engine::Shader::Description description;
        description.name = "Test/Colors";
        for (const std::string& property : colorProperties) {
            description.name += "/" + property;
            description.properties.push_back({property, engine::ShaderPropertyType::Color, engine::Vector4(color)});
        }
        auto material = std::make_shared<engine::Material>(engine::Shader::Register(description));
        for (const std::string& property : colorProperties) material->SetColor(property, color);
        return material;
    }

    utiltest::UtilWorld world;
};

}  // namespace feedbacktest
