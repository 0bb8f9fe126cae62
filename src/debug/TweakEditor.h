#pragma once

namespace game {

// Live tweaking of the members marked tweakable (debug builds only).
class TweakEditor {
public:
    // Nothing is marked tweakable yet, so there is nothing to create.
    static void Init() {}
};

}  // namespace game
