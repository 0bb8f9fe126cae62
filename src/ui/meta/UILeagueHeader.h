#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace game {

class UIRank;

// The row of league icons above the ladder, 256 units apart, with the current league centred
// and larger; plays the league-up when the player tops a league.
class UILeagueHeader : public engine::Behaviour {
public:
    struct LeagueData {
        engine::Ref<UIRank> sceneRank;
        // Authored beside the icon; the header reads only sceneRank.
        std::shared_ptr<engine::Sprite> icon;
        std::string name;
        float duration = 0;
        float increase = 0;
        float scale = 1;
    };

    engine::Ref<engine::ScrollRect> iconsScrollRect;
    engine::Ref<engine::Image> levelUp;
    engine::Ref<engine::Image> levelUpFlash;
    engine::Ref<engine::Button> levelUpClickable;
    std::vector<LeagueData> leaguesData;

    static constexpr float kIconSpacing = 256;
    static constexpr float kIconSize = 256;
    static constexpr float kCurrentIconSize = 384;
    static constexpr float kLevelUpIconSize = 512;

    void OnCreate() override {}
    void OnFirstFrame() override;

    // Whether a header entry follows the current league.
    bool CanLevelUp() const;
    // Raises the league index and animates the new league in; the player closes it with a tap.
    // Nothing at the last league.
    void LevelUp();
    // The same raise without the animation, for a screen that goes away before it could play.
    void LevelUpAtOnce();
    void LevelUpEnd() {}

    // The icons content's anchored x that centres league `index`.
    float Offset(int index) const;
    // The game data's league index, kept inside the header's leagues (a damaged store).
    int CurrentLeague() const;

private:
    UIRank* Rank(int index) const;
    void CloseLevelUp();
    void RaiseLeagueIndex();

    engine::Ref<engine::GameObject> _levelUpCopy;
    // The out-of-range index last reported, so that it is reported once.
    mutable std::optional<int> _warnedIndex;
};

}  // namespace game
