/*
 * Draws arrows as a shaft ray plus V-shaped heads, each made of two further rays. The overloads
 * differ in where heads go: at a fraction of the shaft, spread along it, or at the tip in a given
 * colour.
 */
#include "debug/TavikGizmos.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Gizmos.h"

#include <cmath>

namespace game {

// The barbs are turned 180 degrees plus and minus the angle, so they point back along the shaft:
// 20 gives 200 and 160.
void TavikGizmos::DrawHead(engine::Vector3 at, engine::Vector3 direction, float arrowHeadLength,
                           float arrowHeadAngle) {
    const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
    const engine::Vector3 right = look * engine::Quaternion::Euler(0, 180 + arrowHeadAngle, 0) * engine::Vector3(0, 0, 1);
    const engine::Vector3 left = look * engine::Quaternion::Euler(0, 180 - arrowHeadAngle, 0) * engine::Vector3(0, 0, 1);
    engine::Gizmos::DrawRay(at, right * arrowHeadLength);
    engine::Gizmos::DrawRay(at, left * arrowHeadLength);
}

// arrowPosition is a fraction of the shaft: 0.5 puts the head halfway, 1 at the tip.
void TavikGizmos::DrawArrowGizmos(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength,
                                  float arrowHeadAngle, float arrowPosition) {
    engine::Gizmos::DrawRay(pos, direction);
    DrawHead(pos + direction * arrowPosition, direction, arrowHeadLength, arrowHeadAngle);
}

void TavikGizmos::DrawArrowGizmos(engine::Vector3 pos, engine::Vector3 direction, float arrowHeadLength,
                                  float arrowHeadAngle, int arrowUnit) {
    engine::Gizmos::DrawRay(pos, direction);
    const float length = direction.magnitude();
    if (arrowUnit == 0) arrowUnit = static_cast<int>(length / 2);
    // A unit of 0 left over (a shaft shorter than 2) gives no heads.
    if (arrowUnit == 0) return;
    const float units = length / static_cast<float>(arrowUnit);
    // Converting an infinite or NaN value to int is undefined.
    if (!std::isfinite(units)) return;
    const int count = static_cast<int>(units);
    // Length 10 with unit 2 gives count 5 and heads at 1/5 to 4/5, none at the tip.
    for (int i = 1; i < count; ++i)
        DrawHead(pos + direction * (static_cast<float>(i) / static_cast<float>(count)), direction, arrowHeadLength,
                 arrowHeadAngle);
}

void TavikGizmos::DrawArrowGizmos(engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                                  float arrowHeadLength, float arrowHeadAngle) {
    // The colour isn't put back afterwards.
    engine::Gizmos::set_color(color);
    engine::Gizmos::DrawRay(pos, direction);
    DrawHead(pos + direction, direction, arrowHeadLength, arrowHeadAngle);
}

}  // namespace game
