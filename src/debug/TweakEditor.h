#pragma once

#include "debug/DebugTypes.h"

#include "engine/core/Ref.h"

#include <any>
#include <vector>

namespace game {

class TavikAsset;

// Turns every member marked with TweakAttribute into a memory-only variable asset listed in the
// game data's tweakable list, keeps it equal to the member of the class's first live object and
// writes its changes back into every live object. Idle outside a debug build.
class TweakEditor {
public:
    struct Attribute {
        const DebugMember* member = nullptr;
        TweakAttribute mark;
        engine::Ref<TavikAsset> variable;
    };
    struct WatchedClass {
        const DebugType* type = nullptr;
        std::vector<Attribute> attributes;
        std::vector<engine::Ref<engine::Object>> components;
        bool init = false;
    };

    static constexpr int FindObjectsTickRate = 200;
    static constexpr int RefreshTickRate = 2;

    static std::vector<WatchedClass> WatchedClasses;

    static void Init();
    // A forced search (the debug page calls it before it builds its widgets).
    static void FindObjects() { FindObjects(true); }
    static void FindObjects(bool forced);
    static void Update();
    static void Refresh();
    // Writes the record's variables into its live objects; with `only`, that variable alone.
    static void Refresh(WatchedClass* record);
    static void Refresh(WatchedClass* record, const TavikAsset* only);
    static void OnApplicationQuit();

    static TavikAsset* CreateTavikAsset(WatchedClass& record, const DebugMember& member);
    static std::any GetValue(engine::Object* object, const DebugMember& member);
    static std::any GetValue(const TavikAsset* variable);
    static void SetValue(TavikAsset* variable, const std::any& value);

    static void ResetForTests();

private:
    static int _findObjectsTick;
    static int _refreshTick;
};

}  // namespace game
