/*
 * Supplies a behaviour whose lifecycle callbacks each append a "label:moment" string to one
 * process-wide list. Probes on several objects therefore interleave in a single sequence, which a
 * test can compare with the order it expects.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace enginetest {

// Records every moment it receives into a shared journal, so tests assert on order.
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so entries stay
    // between tests until one clears them.
    static std::vector<std::string> journal;
    return journal;
}

class Probe : public engine::Behaviour {
public:
    Probe() = default;
    explicit Probe(std::string tagValue, int order = 0) : label(std::move(tagValue)), order(order) {}

    std::string label;
    int order = 0;
    bool recordFrames = true;

    int ExecutionOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnEnabled() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        // Turning recordFrames off silences only the frame, late and physics moments; the others
        // are still noted.
        if (recordFrames) Note("frame");
    }
    void OnLateFrame() override {
        if (recordFrames) Note("late");
    }
    void OnPhysicsStep() override {
        if (recordFrames) Note("physics");
    }
    void OnDisabled() override { Note("disable"); }
    void OnDestroyed() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }

    void Note(const std::string& moment) { Journal().push_back(label + ":" + moment); }
};

}  // namespace enginetest
