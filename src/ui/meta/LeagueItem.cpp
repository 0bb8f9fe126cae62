/*
 * Draws one row of a league ladder from its position and the current division. SetRank refreshes
 * number, reward, colours and scale, and hands rows before the current division to SetCompleted,
 * which swaps number and reward for an animated tick. isCompleted lets that swap happen once,
 * until Reset clears it and brings number and reward back.
 */
#include "ui/meta/LeagueItem.h"

#include "util/TavikExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {
void Show(engine::Image* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
void Show(engine::Text* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}
}  // namespace

void LeagueItem::SetRank(int index, int totalRank, int divisionIndex, int newReward) {
    // Indices count up from 0 while the shown rank counts down: of 10 rows, index 0 shows 10 and
    // index 9 shows 1.
    if (engine::Text* rank = rankNumber.Get()) rank->set_text(std::to_string(totalRank - index));
    if (newReward != -1) {
        reward = newReward;
        if (engine::Text* text = rewardText.Get()) text->set_text(TavikExtensions::ToKMBFormat(newReward));
    }
    engine::Image* front = foreground.Get();
    if (front && !materials.empty()) {
        // With three rows per colour, index 7 gives 7 / 3 = 2, the third material. A zero divisor
        // puts the row in division 0, and a division past the list leaves the material as it was.
        const int division = divisionPerColor != 0 ? index / divisionPerColor : 0;
        if (index + 1 == totalRank)
            front->set_material(materials.back());
        else if (division >= 0 && division < static_cast<int>(materials.size()))
            front->set_material(materials[static_cast<size_t>(division)]);
    }
    // Has to follow the material choice above, since the back takes its colour from the front's
    // material.
    if (engine::Image* back = background.Get(); back && front && front->material())
        back->set_color(front->material()->GetColor("_ColorB"));
    engine::Transform* t = transform();
    engine::Tweens::Kill(t, true);
    engine::TweenShortcuts::Scale(t, index == divisionIndex ? 1.2f : 1.0f, 0.2f);
    // With divisionIndex 4, row 4 is enlarged, rows from 5 on are covered and rows 0 to 3 are
    // completed.
    Show(hiddenFront.Get(), index > divisionIndex);
    if (index < divisionIndex && !isCompleted) SetCompleted(false);
    hasInit = true;
}

void LeagueItem::SetCompleted(bool) {
    if (isCompleted) return;
    isCompleted = true;
    Show(rankNumber.Get(), false);
    Show(rewardText.Get(), false);
    if (engine::Image* tick = completed.Get()) {
        Show(tick, true);
        engine::Transform* t = tick->transform();
        engine::Tweens::Kill(t, true);
        t->set_localScale(engine::Vector3::zero());
        engine::TweenShortcuts::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutElastic);
    }
    engine::Transform* row = transform();
    engine::Tweens::Kill(row, true);
    engine::TweenShortcuts::PunchScale(row, engine::Vector3::one() * 0.2f, 0.5f, 10, 1);
}

void LeagueItem::Reset() {
    isCompleted = false;
    isRewardCollected = false;
    Show(rankNumber.Get(), true);
    Show(rewardText.Get(), true);
    Show(completed.Get(), false);
}

}  // namespace game
