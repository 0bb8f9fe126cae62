#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_test {

using namespace engine;

// A headless engine on the reference screen with one overlay canvas and an event system.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1125, 2436);
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        scaler = canvasObject->AddComponent<CanvasScaler>();
        canvasObject->AddComponent<GraphicRaycaster>();
        eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas::ForceUpdateCanvases();
    }
    void TearDown() override { Screen::SetResolution(1080, 1920); }

    // A child rectangle: anchors at the parent's centre, `size` big, at `position`.
    static RectTransform* AddRect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(position);
        return rt;
    }
    RectTransform* AddImage(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        RectTransform* rt = AddRect(name, parent ? parent : canvasObject->transform(), position, size);
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }
    // Screen point of a canvas-centred position (the canvas is scaled to the screen).
    Vector2 Screen(Vector2 canvasPosition) const {
        const float s = canvas->scaleFactor();
        return {1125.0f / 2 + canvasPosition.x * s, 2436.0f / 2 + canvasPosition.y * s};
    }

    engine::testing::TestEngine engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    EventSystem* eventSystem = nullptr;
};

}  // namespace ui_test
