/*
 * Stamps a circle into the carvable areas: the frame hooks decide when, Build lays the shape out
 * around an x-y position, and CarvableArea gets the carver itself to read it from.
 */
#include "carving/SphereCarver.h"

#include "carving/CarvableArea.h"

#include "engine/core/Transform.h"

namespace game {

void SphereCarver::OnCreate() {
    _position = transform()->position();
}

void SphereCarver::OnFirstFrame() {
    if (carveExecution != CarveExecution::Manual) Carve();
}

void SphereCarver::OnFrame() {
    if (carveExecution != CarveExecution::Move) return;
    const engine::Vector3 position = transform()->position();
    if (engine::Vector3::Distance(position, _position) < distanceThreshold) return;
    Carve();
    // Set only after a Move carve, so steps below the threshold add up.
    _position = position;
}

bool SphereCarver::Build(engine::Vector2 center) {
    return _shape.BuildCircle(center, diameter, segmentCount);
}

void SphereCarver::Carve() {
    Carve(transform()->position());
}

void SphereCarver::Carve(engine::Vector3 position) {
    if (!Build(engine::Vector2(position.x, position.y))) return;
    CarvableArea::Carve(*this, clipType);
}

}  // namespace game
