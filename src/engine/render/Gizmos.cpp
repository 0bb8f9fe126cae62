/*
 * Keeps a current colour and a list of rays in one shared state; DrawRay stamps each ray with the
 * colour set at that moment.
 */
#include "engine/render/Gizmos.h"

namespace engine {

namespace {

struct State {
    Color color = Color::white();
    bool recording = false;
    std::vector<Gizmos::Ray> rays;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

Color Gizmos::color() { return S().color; }
void Gizmos::set_color(Color value) { S().color = value; }

void Gizmos::DrawRay(Vector3 from, Vector3 direction) {
    State& s = S();
    if (s.recording) s.rays.push_back({from, direction, s.color});
}

void Gizmos::SetRecording(bool recording) { S().recording = recording; }
// Refers to the live list, which later DrawRay calls extend and Reset empties.
const std::vector<Gizmos::Ray>& Gizmos::recordedRays() { return S().rays; }

// Leaves recording on or off as it was.
void Gizmos::Reset() {
    State& s = S();
    s.rays.clear();
    s.color = Color::white();
}

}  // namespace engine
