/*
 * Turns a write of `ShowFS` into a short countdown and then a single interstitial request. The
 * listener bound at creation opens the banner, and the countdown routine reads the placement back
 * from `ShowFS` once it has run out. The SDK's answer goes to the ads manager only when an ad was
 * really shown.
 */
#include "ui/meta/UIAdsToaster.h"

#include "core/GameData.h"
#include "ui/meta/TavikAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace game {

void UIAdsToaster::OnCreate() {
    // Read before anything tweens the banner, because Open sets its width to zero and needs this
    // size as the unroll's target.
    if (engine::RectTransform* banner = rect.Get()) _authoredSize = banner->sizeDelta();
    Hide();
    if (game::GameData* data = gameData(); data && data->ShowFS)
        data->ShowFS->BindListener(TavikAction(this, &UIAdsToaster::OnShowFS));
}

void UIAdsToaster::Open() {
    if (engine::RectTransform* banner = rect.Get()) {
        banner->gameObject()->SetActive(true);
        engine::Tweens::Kill(banner, false);
        banner->set_sizeDelta({0, _authoredSize.y});
        engine::TweenShortcuts::SizeDelta(banner, _authoredSize, kUnrollDuration);
    }
    // One banner: a new request restarts the countdown rather than running a second one.
    StopRoutine(_countdown);
    _countdown = StartRoutine(AnimateText());
}

engine::Routine UIAdsToaster::AnimateText() {
    _countingDown = true;
    for (int i = kCountdownSeconds; i > 0; --i) {
        if (engine::Text* text = textMesh.Get()) text->set_text("Ads in " + std::to_string(i) + "...");
        co_await engine::Seconds(1);
    }
    _countingDown = false;
    // Read after the countdown, so the latest placement written is the one requested.
    game::GameData* data = gameData();
    const std::string placement = data && data->ShowFS ? data->ShowFS->value() : std::string();
    // The answer may arrive after the banner is gone, hence the Ref that is checked again. The
    // placement is captured by value, so a later write of `ShowFS` cannot change what gets
    // reported.
    engine::Ref<UIAdsToaster> self(this);
    engine::PublisherSdk::ShowInterstitial(placement, {}, this, [self, placement](bool shown) {
        UIAdsToaster* toaster = self.Get();
        if (!shown || !toaster) return;
        TavikAdsManager* ads = nullptr;
        if (game::GameData* game = toaster->gameData(); game && game->TryGetManager(ads))
            ads->OnInterstitialShown(placement);
    });
    Hide();
}

void UIAdsToaster::Hide() {
    _countingDown = false;
    if (engine::RectTransform* banner = rect.Get()) banner->gameObject()->SetActive(false);
}

}  // namespace game
