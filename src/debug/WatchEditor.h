#pragma once

#include "debug/DebugTypes.h"

#include "engine/core/Ref.h"

#include <any>
#include <string>
#include <vector>

namespace game {

// Pushes every member marked with WatchAttribute of every live object into the game data's watch
// list, every second frame. Idle outside a debug build.
class WatchEditor {
public:
    struct Attribute {
        const DebugMember* member = nullptr;
        WatchAttribute mark;
    };
    struct WatchedClass {
        const DebugType* type = nullptr;
        std::vector<Attribute> attributes;
        std::vector<engine::Ref<engine::Object>> components;
    };

    static constexpr int FindObjectsTickRate = 200;
    static constexpr int RefreshTickRate = 2;

    static std::vector<WatchedClass> WatchedClasses;

    static void Init();
    static void Update();
    static void FindObjects();
    static void Refresh();

    // The text a watched value is listed with, rounded to the mark's step when it is non-zero.
    static std::string ValueText(const std::any& value, const WatchAttribute& mark);

    static void ResetForTests();

private:
    static int _findObjectsTick;
    static int _refreshTick;
};

}  // namespace game
