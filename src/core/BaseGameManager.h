#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

namespace game {

// The game and level state machine; the game's GameManager extends it.
class BaseGameManager : public TavikBehavior {
public:
    int ExecutionOrder() const override { return -50; }

    // The last game manager created, or none.
    static BaseGameManager* Instance() { return _instance.Get(); }

    void OnCreate() override { _instance = engine::Ref<BaseGameManager>(this); }

private:
    static inline engine::Ref<BaseGameManager> _instance;
};

}  // namespace game
