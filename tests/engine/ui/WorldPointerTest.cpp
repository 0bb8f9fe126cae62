/*
 * Sends touches through a camera with a physics raycaster onto a box collider and checks which
 * messages arrive and in what order. One recorder on the box logs both the mouse messages and the
 * pointer click into a single list. Touch input is queued and then delivered by stepping a frame,
 * so each phase gets its own step.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/MouseHandler.h"
#include "engine/ui/PhysicsRaycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Mouse messages are logged capitalised and the pointer click in lower case, so one list shows how
// the two kinds interleave.
class WorldRecorder : public Behaviour, public IMouseHandler, public IPointerClickHandler {
public:
    std::vector<std::string> log;
    void OnMouseDown() override { log.push_back("Down"); }
    void OnMouseUp() override { log.push_back("Up"); }
    void OnMouseUpAsButton() override { log.push_back("UpAsButton"); }
    void OnMouseDrag() override { log.push_back("Drag"); }
    void OnMouseEnter() override { log.push_back("Enter"); }
    void OnMouseExit() override { log.push_back("Exit"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
};

TEST(WorldPointerTest, CollidersGetMouseMessagesAndPointerNotices) {
    engine::testing::TestEngine engine;
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->set_tag("MainCamera");
    // The camera sits back from the box at the origin, so a touch at the screen centre hits it.
    cameraObject->transform()->set_position({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<PhysicsRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>();
    auto* rec = box->AddComponent<WorldRecorder>();
    const Vector2 centre(Screen::width() / 2.0f, Screen::height() / 2.0f);

    engine.TouchDown(0, centre);
    engine.StepFrame();
    // Two pixels are enough for a drag message, yet the finger stays on the box and the click
    // still counts.
    engine.TouchMove(0, centre + Vector2(2, 0));
    engine.StepFrame();
    engine.TouchUp(0, centre + Vector2(2, 0));
    engine.StepFrame();
    // A touch has no hover before it, so Enter comes after Down.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"Down", "Enter", "Drag", "click", "UpAsButton", "Up"}));

    // The lifted finger leaves the collider; released off it: no "UpAsButton" and no click.
    rec->log.clear();
    // Exit for the first touch arrives only after the log was cleared, so it heads the second
    // list.
    engine.StepFrame();
    engine.TouchDown(0, centre);
    engine.StepFrame();
    engine.TouchMove(0, {5, 5});
    engine.StepFrame();
    engine.TouchUp(0, {5, 5});
    engine.StepFrame();
    // The pressed object keeps its press: it gets Drag before Exit, and Up although the finger is
    // no longer on it.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"Exit", "Down", "Enter", "Drag", "Exit", "Up"}));
}

}  // namespace
