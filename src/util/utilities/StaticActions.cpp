/*
 * Keeps two process-wide events in function-local statics, each built on its first call, and lets
 * ResetForTests empty both.
 */
#include "util/TavikUtilities.h"

namespace game::TavikUtilities {

engine::Event<>& OnApplicationUpdate() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& OnApplicationQuit() {
    static engine::Event<> event;
    return event;
}

void ResetForTests() {
    OnApplicationUpdate().Clear();
    OnApplicationQuit().Clear();
}

}  // namespace game::TavikUtilities
