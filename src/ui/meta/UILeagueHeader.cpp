/*
 * Keeps a row of rank icons in step with the stored league index and plays the league-up in two
 * halves. LevelUp raises the index, hides the new icon in the row and grows a copy of it over the
 * dimmed screen. CloseLevelUp, bound to the button only once that copy has grown, flies it back to
 * the row and shows the real icon again. The halves share the copy through `_levelUpCopy`, and the
 * delayed callbacks hold Refs that they check again when they run.
 */
#include "ui/meta/UILeagueHeader.h"

#include "core/GameData.h"
#include "core/TavikInt.h"
#include "feedback/Feedback.h"
#include "ui/meta/UIRank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"

#include <algorithm>

namespace game {

namespace {

engine::Vector2 Square(float side) {
    return {side, side};
}

void ResizeAtOnce(UIRank* rank, float side) {
    if (engine::RectTransform* rect = rank ? rank->rectTransform.Get() : nullptr) rect->set_sizeDelta(Square(side));
}

// Finishes a resize still under way first, so that the new tween starts from a settled size.
void Resize(UIRank* rank, float side, float duration) {
    engine::RectTransform* rect = rank ? rank->rectTransform.Get() : nullptr;
    if (!rect) return;
    engine::Tweens::Kill(rect, true);
    engine::TweenShortcuts::SizeDelta(rect, Square(side), duration);
}

engine::RectTransform* IconsContent(const engine::ScrollRect* scroll) {
    return scroll ? scroll->content.Get() : nullptr;
}

}  // namespace

// Gives null for an index outside the row as well as for an entry whose `sceneRank` is empty.
// CanLevelUp relies on this to notice the end of the row.
UIRank* UILeagueHeader::Rank(int index) const {
    if (index < 0 || index >= static_cast<int>(leaguesData.size())) return nullptr;
    return leaguesData[static_cast<size_t>(index)].sceneRank.Get();
}

// Reads the index afresh on each call and clamps only the result, not the store. With five leagues
// a stored 7 gives 4 and a stored -1 gives 0; with no leagues the result is 0, for which Rank
// returns null.
int UILeagueHeader::CurrentLeague() const {
    GameData* data = GameData::Instance();
    const int stored = data ? TavikInt::ValueOf(data->leagueIndex) : 0;
    const int last = std::max(static_cast<int>(leaguesData.size()) - 1, 0);
    if (stored < 0 || stored > last) {
        // An empty optional equals no number, so the first bad index is logged; after that only a
        // different bad index is logged again.
        if (_warnedIndex == stored) return std::clamp(stored, 0, last);
        _warnedIndex = stored;
        engine::Log::Warning("League index " + std::to_string(stored) + " is outside the " +
                                 std::to_string(leaguesData.size()) + " leagues; showing the nearest",
                             this);
        return std::clamp(stored, 0, last);
    }
    return stored;
}

// Each icon before the wanted one takes one spacing, half of the enlarged icon reaches its centre,
// and half the view's width moves that centre to the middle. For index 2 in a view 1080 wide this
// is -512 - 192 + 540 = -164.
float UILeagueHeader::Offset(int index) const {
    const engine::ScrollRect* scroll = iconsScrollRect.Get();
    const auto* view = scroll ? scroll->GetComponent<engine::RectTransform>() : nullptr;
    const float width = view ? view->rect().width : 0;
    return -kIconSpacing * static_cast<float>(index) - kCurrentIconSize / 2 + width / 2;
}

void UILeagueHeader::OnFirstFrame() {
    const int current = CurrentLeague();
    for (int i = 0; i < static_cast<int>(leaguesData.size()); ++i) {
        UIRank* rank = Rank(i);
        if (!rank) continue;
        rank->SetState(i == current ? UIRank::RankState::Shiny
                                    : (i < current ? UIRank::RankState::Visible : UIRank::RankState::Dark));
        ResizeAtOnce(rank, i == current ? kCurrentIconSize : kIconSize);
    }
    if (engine::RectTransform* icons = IconsContent(iconsScrollRect.Get())) {
        // Starting from x 0 makes the row slide in from the first league to the current one.
        icons->set_anchoredPosition({0, icons->anchoredPosition().y});
        engine::Tweens::Kill(icons, false);
        engine::TweenShortcuts::AnchorPosX(icons, Offset(current), 0.5f);
    }
}

bool UILeagueHeader::CanLevelUp() const {
    GameData* data = GameData::Instance();
    if (!data || !data->leagueIndex) return false;
    return Rank(CurrentLeague() + 1) != nullptr;
}

// Writes the clamped league plus one, so a stored -3 counts as league 0 and becomes 1. Call it
// only after CanLevelUp, since it does not check for the end of the row itself.
void UILeagueHeader::RaiseLeagueIndex() {
    GameData* data = GameData::Instance();
    const int next = CurrentLeague() + 1;
    // Every write is an occasion for the listeners of the league index ("rank_up").
    if (data && data->leagueIndex) data->leagueIndex->set_value(next);
}

void UILeagueHeader::LevelUpAtOnce() {
    if (!CanLevelUp()) return;
    // Must be read before the raise, after which CurrentLeague already returns the new league.
    const int previous = CurrentLeague();
    RaiseLeagueIndex();
    const int current = previous + 1;
    if (UIRank* old = Rank(previous)) {
        old->SetState(UIRank::RankState::Visible);
        ResizeAtOnce(old, kIconSize);
    }
    if (UIRank* now = Rank(current)) {
        now->SetState(UIRank::RankState::Shiny);
        ResizeAtOnce(now, kCurrentIconSize);
    }
    if (engine::RectTransform* icons = IconsContent(iconsScrollRect.Get())) {
        engine::Tweens::Kill(icons, false);
        icons->set_anchoredPosition({Offset(current), icons->anchoredPosition().y});
    }
}

void UILeagueHeader::LevelUp() {
    if (!CanLevelUp()) {
        engine::Log::Warning("No league follows league " + std::to_string(CurrentLeague()) + "; the player stays",
                             this);
        return;
    }
    const int previous = CurrentLeague();
    engine::Image* dim = levelUp.Get();
    if (dim) {
        dim->gameObject()->SetActive(true);
        engine::Tweens::Kill(dim, false);
        engine::TweenShortcuts::Fade(dim, 0.9f, 0.5f);
    }
    if (UIRank* old = Rank(previous)) {
        old->SetState(UIRank::RankState::Visible);
        Resize(old, kIconSize, 0.25f);
    }
    RaiseLeagueIndex();
    const int current = previous + 1;
    UIRank* now = Rank(current);
    Resize(now, kCurrentIconSize, 0.25f);
    if (engine::RectTransform* icons = IconsContent(iconsScrollRect.Get())) {
        engine::Tweens::Kill(icons, false);
        engine::TweenShortcuts::AnchorPosX(icons, Offset(current), 0.5f);
    }
    // A copy left from an earlier league-up that was not closed is destroyed before a new one
    // takes its place.
    if (_levelUpCopy) engine::Destroy(_levelUpCopy.Get());
    // Cloned before the row's icon is set to Hide, otherwise the copy would start out hidden too.
    // Using `now` without a check relies on CanLevelUp having found the next rank.
    engine::GameObject* copy = dim ? engine::Instantiate(now->gameObject(), dim->transform(), true) : nullptr;
    now->SetState(UIRank::RankState::Hide);
    if (!copy) return;
    _levelUpCopy = engine::Ref<engine::GameObject>(copy);
    auto* copyRect = copy->GetComponent<engine::RectTransform>();
    engine::TweenShortcuts::Move(copy->transform(), dim->transform()->position(), 0.5f);
    if (!copyRect) return;
    engine::Ref<UILeagueHeader> self(this);
    engine::Ref<engine::GameObject> copyRef(copy);
    // The header or the copy may be destroyed during the half second of growth, so the callback
    // goes through Refs instead of raw pointers.
    engine::TweenShortcuts::SizeDelta(copyRect, Square(kLevelUpIconSize), 0.5f).OnComplete([self, copyRef] {
        UILeagueHeader* header = self.Get();
        engine::GameObject* grown = copyRef.Get();
        if (!header || !grown) return;
        if (engine::Image* flash = header->levelUpFlash.Get()) {
            flash->gameObject()->SetActive(true);
            engine::Tweens::Kill(flash, false);
            // The flash starts fully opaque and fades out from there, whatever alpha an earlier
            // run left behind.
            engine::Color c = flash->color();
            c.a = 1;
            flash->set_color(c);
            engine::TweenShortcuts::Fade(flash, 0, 0.5f);
        }
        if (auto* rank = grown->GetComponent<UIRank>()) rank->SetState(UIRank::RankState::Shiny);
        engine::Transform* t = grown->transform();
        // Kept from before the tween below changes it. `From` plays from the given value back to
        // the present one, so a scale of 1 starts at 5 and settles at 1; the pulse that follows is
        // then a tenth of that scale.
        const engine::Vector3 scale = t->localScale();
        engine::TweenShortcuts::Scale(t, scale * 5, 0.5f).From().OnComplete([copyRef, scale] {
            if (engine::GameObject* shown = copyRef.Get())
                engine::TweenShortcuts::PunchScale(shown->transform(), scale * 0.1f, 2, 1, 1)
                    .SetLoops(-1)
                    .SetEase(engine::Ease::Linear);
        });
        engine::TweenShortcuts::LocalRotate(t, {0, 180, 0}, 0.5f).From();
        if (engine::Button* close = header->levelUpClickable.Get()) {
            close->gameObject()->SetActive(true);
            // The listener is added anew at each league-up; without the removal, the second one
            // would run CloseLevelUp twice for one tap.
            close->onClick.RemoveAllListeners();
            close->onClick.AddListener(header, [self] {
                if (UILeagueHeader* h = self.Get()) h->CloseLevelUp();
            });
        }
    });
}

void UILeagueHeader::CloseLevelUp() {
    Feedback::Execute("UI_Rank_Up");
    engine::GameObject* copy = _levelUpCopy.Get();
    if (copy) {
        // The pulse loops without end and would go on during the flight back. Tweens are killed
        // per target: movement, scale and rotation belong to the transform, the size to the
        // RectTransform.
        engine::Tweens::Kill(copy->transform(), true);
        if (auto* rect = copy->GetComponent<engine::RectTransform>()) engine::Tweens::Kill(rect, true);
    }
    if (engine::Image* flash = levelUpFlash.Get()) engine::Tweens::Kill(flash, true);
    if (engine::Button* close = levelUpClickable.Get()) close->gameObject()->SetActive(false);
    if (engine::Image* dim = levelUp.Get()) {
        engine::Tweens::Kill(dim, false);
        engine::TweenShortcuts::Fade(dim, 0, 0.5f);
    }
    // The index was raised in LevelUp, so this is the new league's icon, still hidden in the row.
    // Without a copy to fly back it is simply shown.
    UIRank* now = Rank(CurrentLeague());
    if (!copy || !now) {
        if (now) now->SetState(UIRank::RankState::Shiny);
        return;
    }
    auto* copyRect = copy->GetComponent<engine::RectTransform>();
    engine::TweenShortcuts::Move(copy->transform(), now->transform()->position(), 0.5f);
    engine::Ref<engine::GameObject> copyRef(copy);
    engine::Ref<UIRank> nowRef(now);
    // Swaps the copy for the row's icon. It runs when the size tween ends, which takes the same
    // 0.5 s as the move, so the change happens as the copy arrives.
    auto land = [copyRef, nowRef] {
        if (engine::GameObject* landed = copyRef.Get()) engine::Destroy(landed);
        if (UIRank* rank = nowRef.Get()) rank->SetState(UIRank::RankState::Shiny);
    };
    if (copyRect)
        engine::TweenShortcuts::SizeDelta(copyRect, Square(kCurrentIconSize), 0.5f).OnComplete(land);
    else
        land();
    // The copy in flight now belongs to `land`, which holds its own Ref. A new league-up no longer
    // finds it here and so does not destroy it halfway.
    _levelUpCopy = {};
}

}  // namespace game
