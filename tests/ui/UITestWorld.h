/*
 * Gives each UI test a fresh headless world and helpers to fill it with views, rects, boxes, a
 * camera and taps. The constructor clears leftover static state, builds the game data and makes it
 * the shared instance, and only then creates the canvas and the event system. Assets go to the
 * registry and objects are made through GameObject::Create; the fixture keeps plain pointers to
 * them and deletes none, so they are not for use after the destructor's Shutdown.
 */
#pragma once

#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "core/TavikGameState.h"
#include "core/TavikVector2.h"
#include "ui/views/UIView.h"
#include "util/TavikCoroutiner.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A headless engine on the reference screen (1125 x 2436) with a game data holding what the
// screens read, one screen-space master canvas and an event system. Frames are 1/50 s.
class UITestWorld : public ::testing::Test {
protected:
    UITestWorld() {
        // Views and coroutines keep static state that outlives a test, so it is reset before
        // anything new is created.
        UIView::ResetForTests();
        TavikCoroutiner::ResetForTests();
        // Set before the canvas exists, so that its first layout already uses this size.
        engine::Screen::SetResolution(1125, 2436);
        auto d = std::make_unique<GameData>("GameData");
        d->onViewChange = Var<TavikString>("onViewChange", "");
        d->onMenuChange = engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>("onMenuChange"));
        d->vibrationEnabled = Var<TavikBool>("vibrationEnabled", true);
        d->levelNumber = Var<TavikInt>("levelNumber", 1);
        d->zoningLevelsCount = Var<TavikInt>("zoningLevelsCount", 5);
        d->onLevelStart = engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>("onLevelStart"));
        d->touchDown = Var<TavikBool>("touchDown", false);
        // The six fields become touchVector0 to touchVector5: each needs an asset of its own, or a
        // change to one would show in the others.
        for (auto* field : {&d->touchPositionScreen, &d->touchInitialPositionScreen, &d->touchDeltaPosition,
                            &d->touchDeltaPositionScreen, &d->touchJoystickPosition, &d->touchJoystickDirection})
            *field = Var<TavikVector2>("touchVector" + std::to_string(_vectors++), engine::Vector2());
        d->onTouchBegan = engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>("onTouchBegan"));
        d->onTouchEnded = engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>("onTouchEnded"));
        d->onLevelEnd = engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>("onLevelEnd"));
        d->onMainMenu = engine::Ref<TavikEvent>(engine::AssetRegistry::Create<TavikEvent>("onMainMenu"));
        d->gameState = Var<TavikGameState>("gameState", GameState::Menu);
        // The registry takes the object over and d is empty from here on; later changes go through
        // data.
        data = engine::AssetRegistry::Add(std::move(d));
        // Comes before the first object is created, so that a component reading the shared game
        // data finds this test's.
        BaseGameData::SetInstance(data);

        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Canvas::ForceUpdateCanvases();
    }
    // The engine is shut down first, while the game data pointer and the views' static state are
    // still in place. The resolution is then changed so that a later test without this fixture
    // does not inherit 1125 x 2436.
    ~UITestWorld() override {
        engine.Shutdown();
        UIView::ResetForTests();
        engine::Screen::SetResolution(1080, 1920);
    }

    // Creates a variable asset of type A and registers it. The caller has to name A, since it
    // cannot be deduced from A::ValueType; the value converts to that type, so a plain 5 or true
    // will do. The default is set before the registry takes the asset.
    template <class A>
    engine::Ref<A> Var(const std::string& name, const typename A::ValueType& value) {
        auto asset = std::make_unique<A>(name);
        asset->SetDefaultValue(value);
        return engine::Ref<A>(engine::AssetRegistry::Add(std::move(asset)));
    }

    // A full-screen view "View - <name>" under the master canvas, with the parts a view uses.
    UIView* AddView(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create("View - " + name);
        object->transform()->SetParent(canvasObject->transform(), false);
        // The same numbers as in the constructor's SetResolution; change both together, or views
        // no longer fill the screen.
        object->AddComponent<engine::RectTransform>()->set_sizeDelta({1125, 2436});
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasGroup>();
        object->AddComponent<engine::GraphicRaycaster>();
        // Added after the other parts, so that the view can find them on its object from the
        // start.
        return object->AddComponent<UIView>();
    }

    // The position is the anchored one, relative to the parent, and not a screen point; Centre
    // gives the point to pass to Tap.
    static engine::RectTransform* AddRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                          engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta(size);
        rect->set_anchoredPosition(position);
        return rect;
    }

    // A main camera at the origin looking along +z, made the game data's.
    engine::Camera* MainCamera() {
        // Meant to be called once in a test: another call adds a second camera with the same tag
        // and points the game data at that one.
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->set_tag("MainCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        data->mainCamera = engine::Ref<engine::Camera>(camera);
        return camera;
    }

    // A unit box drawn by a mesh renderer, so that it has bounds to be seen by.
    static engine::GameObject* Box(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto mesh = std::make_shared<engine::Mesh>("Box");
        // Two opposite corners are enough for bounds from -0.5 to 0.5 on each axis; they have to
        // be set before RecalculateBounds.
        mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
        mesh->RecalculateBounds();
        object->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
        object->AddComponent<engine::MeshRenderer>();
        return object;
    }

    // The screen point at the centre of a rect (the master canvas is a screen-space overlay).
    static engine::Vector2 Centre(engine::RectTransform* rect) {
        // Without this, a rect moved since the last frame could still give its old corners.
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie on a diagonal, so their average is the centre: (100, 200) and (300,
        // 260) give (200, 230).
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // A tap: down, one frame, up, one frame.
    void Tap(engine::Vector2 point) {
        // Press and release each get a frame, so the event system handles them one after the
        // other. A tap therefore moves the time on by 2/50 s, and running tweens with it.
        engine.TouchDown(0, point);
        engine.StepFrame();
        engine.TouchUp(0, point);
        engine.StepFrame();
    }

    // Declared first, so it is up before the constructor's body creates assets and objects.
    engine::testing::TestEngine engine;
    GameData* data = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;

private:
    int _vectors = 0;
};

}  // namespace game::testing
