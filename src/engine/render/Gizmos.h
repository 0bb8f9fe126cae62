#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// Editor scene-view gizmos. A player shows none: rays are kept only while recording is on (the
// editor's view or a test turns it on), so calls cost nothing otherwise.
class Gizmos {
public:
    struct Ray {
        Vector3 from;
        Vector3 direction;
        Color color;
    };

    // Stays set for every later gizmo.
    static Color color();
    static void set_color(Color value);
    static void DrawRay(Vector3 from, Vector3 direction);

    static void SetRecording(bool recording);
    static const std::vector<Ray>& recordedRays();
    // Drops the recorded rays and puts the colour back to white.
    static void Reset();
};

}  // namespace engine
