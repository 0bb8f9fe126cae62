/*
 * Traces a ballistic path as a list of points, stepping time by `resolution` and testing each
 * segment with a linecast until one hits or `maxIterations` runs out.
 */
#include "util/TavikUtilities.h"

#include "core/Game.h"
#include "core/TavikLayerMask.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace game::TavikUtilities {

std::vector<engine::Vector3> GetTrajectory(engine::Vector3 origin, engine::Vector3 velocity, float mass,
                                           float resolution, float factor, int maxIterations, bool /*debug*/) {
    std::vector<engine::Vector3> points{origin};
    const GameData* data = Game::Data();
    const int mask = data ? static_cast<int>(TavikLayerMask::ValueOf(data->walkableLayerMask)) : 0;
    engine::Vector3 gravity = engine::Physics::gravity();
    // Captures gravity by reference, so the value read again in the loop reaches the next point.
    const auto pointAt = [&](float t) { return origin + (velocity / mass) * t + gravity * (0.5f * t * t * factor); };

    float t = resolution;
    engine::Vector3 a = origin;
    engine::Vector3 b = pointAt(t);
    engine::RaycastHit hit;
    bool hitSomething = false;
    for (int i = 0; i < maxIterations; ++i) {
        if (engine::Physics::Linecast(a, b, hit, mask, engine::QueryTriggerInteraction::Ignore)) {
            hitSomething = true;
            break;
        }
        points.push_back(b);
        t += resolution;
        a = b;
        gravity = engine::Physics::gravity();
        b = pointAt(t);
    }
    // The far end of the blocked segment is left out and the hit point closes the path: two clear
    // segments give three points, or four with a hit.
    if (hitSomething) points.push_back(hit.point);
    return points;
}

}  // namespace game::TavikUtilities
