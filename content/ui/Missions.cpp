/*
 * Builds the mission panel, the ads toaster and the long-lived service objects for missions,
 * analytics and ads. The services and the panel are not linked directly here: missions are tied to
 * counters of the game data, and the collector's saved counters live in the asset registry under
 * fixed names. BuildMetaServices needs the game data to exist already and creates nothing without
 * it. Most components are added to a switched-off object and activated once their fields are set.
 */
#include "content/ui/Missions.h"

#include "content/ui/Widgets.h"

#include "core/GameData.h"
#include "ui/analytics/CustomTavikData.h"
#include "ui/analytics/EventCollector.h"
#include "ui/analytics/TavikAnalyticsManager.h"
#include "ui/meta/MissionManager.h"
#include "ui/meta/TavikAdsManager.h"
#include "ui/meta/UIAdsToaster.h"
#include "ui/meta/UIMission.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace content {
namespace {

using ui::Label;
using ui::Panel;
using ui::Rect;

// Null when there is no game data yet or when the instance is of another type, so callers have to
// check the result.
game::GameData* Data() {
    return dynamic_cast<game::GameData*>(game::BaseGameData::Instance());
}

// The collector's own counters; they persist, and a second build of the scene finds them again.
template <class A>
engine::Ref<A> SavedVar(const std::string& name) {
    // Looking the name up first keeps a single variable per name; adding a fresh one each time
    // would split the count. A new variable is marked as saved before the registry takes
    // ownership, and the returned reference does not own it.
    if (A* found = engine::AssetRegistry::Find<A>(name)) return engine::Ref<A>(found);
    auto asset = std::make_unique<A>(name);
    asset->type = game::TavikAsset::TavikVarType::SmartSaved;
    return engine::Ref<A>(engine::AssetRegistry::Add(std::move(asset)));
}

// Each mission ties its text to the counter that measures it. Texts that say "in one match" use
// `frags` or `takeOver`, the others the matching running totals, so wording and counter must be
// changed together.
std::vector<game::MissionManager::MissionData> AuthoredMissions(game::GameData& data) {
    return {
        {"Take over %x% towers", data.takeOverTotal, {3, 5}},
        {"Defeat %x% enemies in one match", data.frags, {8, 12}},
        {"Merge %x% soldiers", data.mergeTotal, {10, 20}},
        {"Upgrade %x% towers", data.buildingUpgradeTotal, {4, 6}},
        {"Defeat %x% enemies", data.fragsTotal, {30, 50}},
        {"Take over %x% towers in one match", data.takeOver, {4, 6}},
    };
}

}  // namespace

// Copies the panel's open state onto the body's alpha in each late frame, as a hard switch without
// a fade. Other code cannot lastingly set this group's alpha, since it is overwritten here. With
// the group or the mission missing, nothing happens.
void MissionBody::OnLateFrame() {
    const game::UIMission* panel = mission.Get();
    if (auto* group = GetComponent<engine::CanvasGroup>(); group && panel) group->set_alpha(panel->isOpened ? 1.0f : 0.0f);
}

// Builds the sliding panel and hands its parts to a UIMission. There are two canvas groups: the
// panel's goes to the mission, while the body's is driven by MissionBody, so the body can vanish
// and leave the tab visible.
engine::GameObject* BuildMissionPanel(engine::Transform* parent) {
    // Open, it hangs from the left edge under the minimap; closed (slid left by the mission's
    // slide) only its tab shows, with the count left or "DONE!".
    constexpr float kWidth = 400, kHeight = 220;
    // The strip that remains on screen after the slide, which is the width of the tab and not of
    // the body.
    constexpr float kBody = kWidth - game::UIMission::kSlideDistance;
    engine::RectTransform* panel = Panel("Mission Panel", parent, {0, -740}, {kWidth, kHeight}, "Background");
    // Anchor and pivot at the top left, so the panel hangs 740 below the top edge and touches the
    // left edge on any screen width.
    panel->set_anchorMin({0, 1});
    panel->set_anchorMax({0, 1});
    panel->set_pivot({0, 1});
    engine::GameObject* object = panel->gameObject();
    object->SetActive(false);
    auto* group = object->AddComponent<engine::CanvasGroup>();
    // Positions from the panel's centre: the body on the left, the tab on the right.
    const float bodyX = (game::UIMission::kSlideDistance - kWidth) / 2, tabX = kWidth / 2 - kBody / 2;
    engine::RectTransform* body = Rect("Body", panel->transform(), {bodyX, 0}, {game::UIMission::kSlideDistance, kHeight});
    body->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Text* caption =
        Label("Caption", body->transform(), {0, 45}, {game::UIMission::kSlideDistance - 24, 110}, "", 40);
    engine::RectTransform* track =
        Panel("Track", body->transform(), {0, -60}, {game::UIMission::kSlideDistance - 24, 32}, "Outline");
    engine::RectTransform* fill = Panel("Fill", track->transform(), {}, {game::UIMission::kSlideDistance - 24, 32}, "Green");
    auto* fillImage = fill->GetComponent<engine::Image>();
    // The bar has the full size of its track and is revealed by the fill amount, so 0 shows an
    // empty track and 1 a full one.
    fillImage->set_type(engine::Image::Type::Filled);
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage->set_fillAmount(0);
    Panel("Tab", panel->transform(), {tabX, 0}, {kBody - 12, kHeight - 12}, "DarkBlue");
    engine::RectTransform* left = Rect("Left", panel->transform(), {tabX, 0}, {kBody - 24, 100});
    engine::Text* number = Label("Number Left", left->transform(), {}, {kBody - 24, 100}, "", 64);
    engine::RectTransform* done = Rect("Done", panel->transform(), {tabX, 0}, {kBody - 24, 80});
    Label("Done Label", done->transform(), {}, {kBody - 24, 80}, "DONE!", 36, "Yellow");
    // "Left" and "Done" share the same place on the tab, so only one of them may be active; the
    // count is the one shown at first.
    done->gameObject()->SetActive(false);

    auto* mission = object->AddComponent<game::UIMission>();
    body->gameObject()->AddComponent<MissionBody>()->mission = engine::Ref<game::UIMission>(mission);
    mission->textMesh = engine::Ref<engine::Text>(caption);
    mission->slider = engine::Ref<engine::Image>(fillImage);
    mission->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    mission->numberLeft = engine::Ref<engine::Text>(number);
    mission->leftContainer = engine::Ref<engine::GameObject>(left->gameObject());
    mission->validateContainer = engine::Ref<engine::GameObject>(done->gameObject());
    object->SetActive(true);
    return object;
}

// Builds a banner on a canvas of its own, so its sorting does not depend on where it sits among
// the views. Raycasts are switched off on the banner and the text separately, as each graphic
// catches touches by itself.
engine::GameObject* BuildAdsToaster(engine::Transform* canvas) {
    engine::RectTransform* holder = ui::Stretch("Ads Toaster", canvas);
    // Above every view, and never in the way of a touch.
    auto* layer = holder->gameObject()->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 30;
    engine::RectTransform* banner = Panel("Banner", holder->transform(), {0, 900}, {700, 140}, "Red");
    banner->GetComponent<engine::Image>()->raycastTarget = false;
    engine::Text* text = Label("Text", banner->transform(), {}, {660, 120}, "", 64);
    text->raycastTarget = false;
    holder->gameObject()->SetActive(false);
    auto* toaster = holder->gameObject()->AddComponent<game::UIAdsToaster>();
    toaster->rect = engine::Ref<engine::RectTransform>(banner);
    toaster->textMesh = engine::Ref<engine::Text>(text);
    holder->gameObject()->SetActive(true);
    return holder->gameObject();
}

// Creates the service objects in a set order. The collector shares `sessionPlaytime` with the game
// data, so both refer to the same running value, and takes its other counters from SavedVar.
void BuildMetaServices() {
    game::GameData* data = Data();
    if (!data) return;
    auto* missions = engine::GameObject::Create("MissionManager")->AddComponent<game::MissionManager>();
    missions->missions = AuthoredMissions(*data);

    // The collector first: it starts the session whose play time the ad pacer seeds from.
    engine::GameObject* analyticsObject = engine::GameObject::Create("TavikData");
    analyticsObject->SetActive(false);
    auto* analytics = analyticsObject->AddComponent<game::CustomTavikData>();
    // Collecting is on only where a user configured an endpoint.
    analytics->uriString = game::AnalyticsSettings::Endpoint();
    // Derived from the endpoint, so the two settings cannot disagree: no endpoint means no events.
    analytics->eventless = analytics->uriString.empty();
    analytics->sessionPlaytime = data->sessionPlaytime;
    analytics->totalPlaytime = SavedVar<game::TavikFloat>("totalPlaytime");
    analytics->sessionNumber = SavedVar<game::TavikInt>("sessionNumber");
    analytics->currentLevelAttempts = SavedVar<game::TavikInt>("currentLevelAttempts");
    analytics->levelAttempts = SavedVar<game::TavikInt>("levelAttempts");
    analytics->dayNumber = SavedVar<game::TavikInt>("dayNumber");
    analyticsObject->SetActive(true);

    engine::GameObject* adsObject = engine::GameObject::Create("TavikAdsManager");
    adsObject->SetActive(false);
    auto* ads = adsObject->AddComponent<game::TavikAdsManager>();
    // Interstitials per minute over the session's play seconds: sparse early, a little more later.
    ads->valueBasedOnSessionPlaytime.AddKey(0, 0.25f);
    ads->valueBasedOnSessionPlaytime.AddKey(600, 0.4f);
    ads->valueBasedOnSessionPlaytime.AddKey(1800, 0.5f);
    adsObject->SetActive(true);

    // Takes no settings here, so it needs no switching off and on around its creation.
    engine::GameObject::Create("TavikAnalyticsManager")->AddComponent<game::TavikAnalyticsManager>();
}

}  // namespace content
