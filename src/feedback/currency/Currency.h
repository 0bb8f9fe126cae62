#pragma once

#include "core/TavikInt.h"

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class UICurrencyTarget;

// A named amount kept in an int variable, with the icon its gains fly as.
class Currency : public engine::Asset {
public:
    // How a gain's icons fly into the counter.
    struct Animations {
        engine::Ref<engine::GameObject> iconTemplate;
        int maxIconsCount = 100;
        float sizeFactor = 1;
        // Seconds between two icons, read at (icon count / maxIconsCount).
        engine::AnimationCurve startDelay = engine::AnimationCurve::Linear(0, 0.01f, 1, 0.005f);
        // Half-width in screen pixels of the random spread, read likewise.
        engine::AnimationCurve spreadRandomOffset = engine::AnimationCurve::Linear(0, 150, 1, 400);
        float spreadDuration = 0.2f;
        float moveDuration = 0.3f;
        engine::Ease moveEase = engine::Ease::InQuad;
    };

    using engine::Asset::Asset;

    // A currency without it is ignored by every operation.
    engine::Ref<TavikInt> tavikVar;
    // Mirrors this amount; zeroed at every level start.
    engine::Ref<Currency> levelCurrency;
    std::shared_ptr<engine::Sprite> sprite;
    bool spawnIcons = true;
    bool overrideSettings = false;
    std::shared_ptr<Animations> animations;
    // Run time: the amount last seen by the manager, and the counter the icons fly to.
    int previousCount = 0;
    engine::Ref<UICurrencyTarget> UITarget;

    // The name contains "Level": it changes only through its main currency.
    bool IsLevelCurrency() const { return name.find("Level") != std::string::npos; }
    // The live amount (0 without a variable).
    int Amount() const { return tavikVar ? tavikVar->value() : 0; }

    // Inspector button: a new default record.
    void ResetAnimations() { animations = std::make_shared<Animations>(); }
};

}  // namespace game
