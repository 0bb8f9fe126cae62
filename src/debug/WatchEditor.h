#pragma once

namespace game {

// The debug page's per-frame scan of the members marked for watching (debug builds only).
class WatchEditor {
public:
    // Nothing is marked for watching yet, so there is nothing to scan.
    static void Init() {}
};

}  // namespace game
