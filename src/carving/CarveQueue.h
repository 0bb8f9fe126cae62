#pragma once

#include "carving/CarveData.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// An area's queue of carves, worked off every frameInterval + 1 frames so that the costly
// collider rebuild happens once per batch.
class CarveQueue {
public:
    // Frames skipped between two processings; 0 works the queue off every frame.
    int frameInterval = 1;

    void AddCarve(CarveData data) { _carveBatches.push_back(std::move(data)); }

    // Called once per frame. On a processing frame executes every queued carve in arrival
    // order and returns true when there was any (the caller then refreshes its collider).
    // Carves queued by an execution wait for the next processing frame.
    bool OnFrame(const std::function<void(const CarveData&)>& execute);

    std::size_t pendingCount() const { return _carveBatches.size(); }
    int frameCount() const { return _frameCount; }

private:
    int _frameCount = 0;
    std::vector<CarveData> _carveBatches;
};

}  // namespace game
