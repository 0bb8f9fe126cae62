#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// One numbered square of the level strip and its parts (children "Background",
// "Enabled Background", "Tick", "Gift" and the first label); a missing part is none.
struct LevelSquare {
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> squareObject;
    engine::Ref<engine::GameObject> enabledBackground;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> tick;
    engine::Ref<engine::GameObject> gift;
};

// The main menu's strip of level squares for the current zone: past levels ticked, the current
// one enlarged, future ones greyed, a gift on the zone's last square, and a fill that grows to
// the current square.
class OverallProgression : public TavikBehavior {
public:
    OverallProgression() = default;
    OverallProgression(const OverallProgression& other);

    bool giftIcon = true;
    engine::Vector2 widthRange{200, 950};
    float startDelay = 0.2f;
    float delay = 0.2f;
    float animationDuration = 0.5f;
    engine::Ref<engine::RectTransform> fillRect;
    engine::Ref<engine::GameObject> levelSquareTemplate;

    void SpawnLevels();
    void GetLevelSquares();
    engine::Routine SetupLevels(int levelNumber);
    const std::vector<LevelSquare>& levels() const { return _levels; }

    void OnCreate() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    int ZoneSize() const;
    int LevelNumber() const;

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayout;
    std::vector<LevelSquare> _levels;
    bool _init = false;
};

}  // namespace game
