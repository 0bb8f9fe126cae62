/*
 * Records the addresses of handles copied during a hierarchy copy and rewrites them in one pass at
 * the end.
 */
#include "engine/core/Ref.h"

#include <unordered_set>

namespace engine::detail {
namespace {
std::unordered_set<RefBase*>& Tracked() {
    static std::unordered_set<RefBase*> tracked;
    return tracked;
}
}  // namespace

bool RefTracking::active = false;

void RefTracking::Begin() {
    Tracked().clear();
    active = true;
}

void RefTracking::Track(RefBase* ref) { Tracked().insert(ref); }

// A temporary that dies during the recording must leave the set, or End would write through its
// dangling address.
void RefTracking::Untrack(RefBase* ref) { Tracked().erase(ref); }

void RefTracking::End(const std::function<ObjectHandle(ObjectHandle)>& remap) {
    active = false;
    for (RefBase* ref : Tracked()) ref->_handle = remap(ref->_handle);
    Tracked().clear();
}

}  // namespace engine::detail
