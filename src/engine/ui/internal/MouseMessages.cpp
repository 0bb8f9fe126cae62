/*
 * Turns the first touch, or the mouse when nothing touches, into messages for the object hit by a
 * ray from the main camera. State remembers the object hovered last time and the one pressed, and
 * each Process() call compares the new hit with both to choose the messages. Drag and over are
 * repeated on each call, so their rate is the rate of calls.
 */
#include "engine/ui/internal/MouseMessages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/MouseHandler.h"
#include "engine/ui/internal/UISystem.h"

#include <vector>

namespace engine::detail {

namespace {

struct State {
    Ref<GameObject> lastHit;
    Ref<GameObject> downHit;
};

State& S() {
    static State state;
    return state;
}

void Send(GameObject* target, void (IMouseHandler::*message)()) {
    if (!target || !target->activeInHierarchy()) return;
    // Receivers are gathered as Refs before the first message, because a handler may destroy
    // components or change the object's list. Each is looked up again just before its turn and
    // skipped when gone or disabled.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->components())
        if (dynamic_cast<IMouseHandler*>(component.get()) && !component->IsDestroyRequested()) receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* c = receiver.Get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        (dynamic_cast<IMouseHandler*>(c)->*message)();
    }
}

GameObject* HitUnder(Vector2 position) {
    Camera* camera = Camera::main();
    if (!camera || !camera->pixelRect().Contains(position)) return nullptr;
    const Ray ray = camera->ScreenPointToRay({position.x, position.y, 0});
    RaycastHit hit;
    // An object must be on a layer that the camera draws and that default raycasts include.
    const int mask = camera->cullingMask & Physics::DefaultRaycastLayers;
    if (!Physics::Raycast(ray, hit, camera->farClipPlane - camera->nearClipPlane, mask)) return nullptr;
    Collider* collider = hit.collider();
    return collider ? collider->gameObject() : nullptr;
}

}  // namespace

void MouseMessages::Process() {
    State& s = S();
    Vector2 position;
    bool down = false, held = false, mousePresent = true;
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        position = touch.position;
        down = touch.phase == TouchPhase::Began;
        held = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    } else {
        const Vector3 mouse = Input::mousePosition();
        position = {mouse.x, mouse.y};
        down = Input::GetMouseButtonDown(0);
        held = Input::GetMouseButton(0);
        mousePresent = UISystem::MousePresent(position, down || held || Input::GetMouseButtonUp(0));
    }
    // A remembered hover or press keeps this going without a camera, so the exit and release
    // messages still go out.
    if (!s.lastHit && !s.downHit && !Camera::main()) return;
    Ref<GameObject> hit(mousePresent ? HitUnder(position) : nullptr);

    if (down) {
        if (hit) {
            s.downHit = hit;
            Send(hit.Get(), &IMouseHandler::OnMouseDown);
        }
    } else if (!held) {
        if (s.downHit) {
            Ref<GameObject> pressed = s.downHit;
            // Cleared before the handlers run, so the press ends once whatever they do. OnMouseUp
            // follows wherever the pointer is, while OnMouseUpAsButton needs a release over the
            // pressed object.
            s.downHit = nullptr;
            if (hit == pressed) Send(pressed.Get(), &IMouseHandler::OnMouseUpAsButton);
            Send(pressed.Get(), &IMouseHandler::OnMouseUp);
        }
    } else if (s.downHit) {
        Send(s.downHit.Get(), &IMouseHandler::OnMouseDrag);
    }

    if (hit == s.lastHit) {
        if (hit) Send(hit.Get(), &IMouseHandler::OnMouseOver);
    } else {
        // Moving from one object to another gives exit on the old one, then enter and over on the
        // new one, all in this call.
        if (s.lastHit) Send(s.lastHit.Get(), &IMouseHandler::OnMouseExit);
        if (hit) {
            Send(hit.Get(), &IMouseHandler::OnMouseEnter);
            Send(hit.Get(), &IMouseHandler::OnMouseOver);
        }
    }
    s.lastHit = hit;
}

void MouseMessages::Reset() { S() = State{}; }

}  // namespace engine::detail
