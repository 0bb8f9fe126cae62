#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
struct Touch;
}

namespace game {

class LANClient;

// Sends the phone's screen size and its first touch to the watched LAN server.
class InputListener : public TavikBehavior {
public:
    engine::Ref<LANClient> lanClient;

    void OnFirstFrame() override;
    void OnFrame() override;

    // "touchMoved-(512.00, 300.25)": a point and two decimals in any culture; none for a
    // cancelled touch.
    static std::string TouchCommandData(const engine::Touch& touch);
};

}  // namespace game
