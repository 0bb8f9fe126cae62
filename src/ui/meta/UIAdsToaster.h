#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The banner that counts down "Ads in 3...", "2...", "1..." in game time after every write of
// the game data's `ShowFS`, then asks the publisher's SDK for the interstitial of that placement.
// Keep it on an object that stays active: the banner itself is `rect`, hidden while idle.
class UIAdsToaster : public TavikBehavior {
public:
    static constexpr int kCountdownSeconds = 3;
    static constexpr float kUnrollDuration = 0.5f;

    UIAdsToaster() = default;
    UIAdsToaster(const UIAdsToaster& other) = default;
    ~UIAdsToaster() override = default;

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Text> textMesh;

    bool isCountingDown() const { return _countingDown; }

    void OnCreate() override;

protected:
    virtual void Open();
    virtual engine::Routine AnimateText();

private:
    void OnShowFS() { Open(); }
    void Hide();

    engine::Vector2 _authoredSize;
    engine::RoutineHandle _countdown;
    bool _countingDown = false;
};

}  // namespace game
