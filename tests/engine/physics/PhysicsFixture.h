/*
 * Supplies the shared pieces of the physics tests: a behaviour that logs contact and overlap
 * notices as strings, and builders for a static ground and a dynamic ball. The builders return raw
 * pointers to objects made through GameObject::Create, ready for a test to adjust before it steps
 * the engine.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

// Records every contact and overlap notice its object hears, in order.
class NoticeRecorder : public engine::Behaviour {
public:
    std::vector<std::string> log;
    // Optional hook, called after the entry is in the log, so a callback that uses Count already
    // finds the current notice included.
    std::function<void(const std::string&)> onNotice;

    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& entry : log)
            if (entry == kind) ++n;
        return n;
    }
    void OnContactEnter(const engine::Collision&) override { Note("ContactEnter"); }
    void OnContactStay(const engine::Collision&) override { Note("ContactStay"); }
    void OnContactExit(const engine::Collision&) override { Note("ContactExit"); }
    void OnOverlapEnter(engine::Collider*) override { Note("OverlapEnter"); }
    void OnOverlapStay(engine::Collider*) override { Note("OverlapStay"); }
    void OnOverlapExit(engine::Collider*) override { Note("OverlapExit"); }

private:
    void Note(const std::string& kind) {
        log.push_back(kind);
        // Calling an empty std::function throws, hence the check.
        if (onNotice) onNotice(kind);
    }
};

inline engine::GameObject* MakeGround(float halfSize = 20) {
    auto* ground = engine::GameObject::Create("Ground");
    // The box is 1 thick, so a centre at -0.5 puts the walking surface at y = 0.
    ground->transform()->set_position({0, -0.5f, 0});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->size = {halfSize * 2, 1, halfSize * 2};
    return ground;
}

inline engine::GameObject* MakeBall(engine::Vector3 position, float radius = 0.5f) {
    auto* ball = engine::GameObject::Create("Ball");
    ball->transform()->set_position(position);
    ball->AddComponent<engine::Rigidbody>();
    ball->AddComponent<engine::SphereCollider>()->radius = radius;
    return ball;
}

}  // namespace physics_test
