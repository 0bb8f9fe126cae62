/*
 * Counts frames up to the interval, then moves the queue into a local batch, so carves added
 * during execution cannot disturb the loop.
 */
#include "carving/CarveQueue.h"

#include <utility>

namespace game {

bool CarveQueue::OnFrame(const std::function<void(const CarveData&)>& execute) {
    if (_frameCount < frameInterval) {
        ++_frameCount;
        return false;
    }
    _frameCount = 0;
    if (_carveBatches.empty()) return false;
    std::vector<CarveData> batch = std::move(_carveBatches);
    _carveBatches.clear();
    for (const CarveData& data : batch) execute(data);
    return true;
}

}  // namespace game
