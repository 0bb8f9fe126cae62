/*
 * Builds the league ladder, matchmaking, drag and colour picker screens as object trees in code,
 * and fills the game data with names and drawn flags. Each builder creates its objects, stores
 * references to them in the fields of a game component and hands over to that component. Where
 * such a component is added, its object is usually switched off first and on again last, so
 * whatever runs on activation finds the references set. The flags pass through the game data:
 * RegisterMetaContent puts them there and BuildLeagueLadder reads them back, so registration has
 * to come first.
 */
#include "content/ui/Meta.h"

#include "content/ui/Widgets.h"

#include "core/GameData.h"
#include "ui/meta/UICollectedTrophies.h"
#include "ui/meta/UILeagueHeader.h"
#include "ui/meta/UIMatchmaking.h"
#include "ui/meta/UIPlayerColor.h"
#include "ui/meta/UIPopulateLeague.h"
#include "ui/meta/UIRank.h"
#include "ui/meta/UsernamesAndFlags.h"
#include "ui/views/UIButton.h"
#include "ui/views/UIView.h"
#include "ui/widgets/UIScrollList.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

// One flag that can be drawn as three equal stripes. The display name is stored beside the
// finished flag in the game data, while the code becomes the name of the sprite.
struct Country {
    const char* displayName;
    const char* code;
    // Three bands, top to bottom (or left to right when `vertical`).
    std::array<engine::Color, 3> bands;
    bool vertical;
};

constexpr engine::Color kWhite{1, 1, 1, 1}, kRed{0.8f, 0.1f, 0.15f, 1}, kBlue{0.0f, 0.2f, 0.6f, 1},
    kBlack{0.05f, 0.05f, 0.05f, 1}, kGold{1.0f, 0.8f, 0.0f, 1}, kGreen{0.0f, 0.55f, 0.25f, 1},
    kOrange{1.0f, 0.55f, 0.1f, 1}, kSky{0.35f, 0.65f, 0.95f, 1};

// The order here is kept all the way: RegisterMetaContent appends the flags in table order and
// BuildLeagueLadder copies them in that same order.
const Country kCountries[] = {
    {"United States", "us", {kBlue, kWhite, kRed}, false}, {"France", "fr", {kBlue, kWhite, kRed}, true},
    {"Germany", "de", {kBlack, kRed, kGold}, false},       {"Italy", "it", {kGreen, kWhite, kRed}, true},
    {"Ireland", "ie", {kGreen, kWhite, kOrange}, true},    {"Netherlands", "nl", {kRed, kWhite, kBlue}, false},
    {"Belgium", "be", {kBlack, kGold, kRed}, true},        {"Russia", "ru", {kWhite, kBlue, kRed}, false},
    {"Argentina", "ar", {kSky, kWhite, kSky}, false},      {"Nigeria", "ng", {kGreen, kWhite, kGreen}, true},
    {"Austria", "at", {kRed, kWhite, kRed}, false},        {"Colombia", "co", {kGold, kBlue, kRed}, false},
};

const char* const kUserNames[] = {
    "ShadowFox",  "PixelKnight", "Blaze99",   "NovaStrike",  "IronWolf",    "LunaTide",   "CaptainMoss", "RogueByte",
    "Zephyr",     "MightyMo",    "EchoRider", "Frostbite",   "Dune_Runner", "TurboTaco",  "SilentOwl",   "QuickSilver",
    "Maverick",   "StarLance",   "Kiki_07",   "BoltBrother", "Aurora",      "GrumpyGoat", "NeonNinja",   "Sparrow",
    "ThunderPaw", "OrbitZ",      "Marlowe",   "CrimsonJay",  "Tidewalker",  "Pumpkin",    "ViperX",      "Honeybadger",
    "Sol",        "Wanderer",    "Glitch",    "Rookie42",    "Nimbus",      "Ferro",      "Bramble",     "Cobalt",
};

// A single-colour picture, for places where the colour must belong to the sprite itself and leave
// the image's own tint free. The pixel vector has to hold one entry per texel, here 2 x 2 = 4.
std::shared_ptr<engine::Sprite> PlainSprite(const std::string& name, engine::Color color) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    texture->SetPixels(std::vector<engine::Color>(4, color));
    texture->Apply(false);
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 2, 2));
    sprite->name = name;
    return sprite;
}

// Draws a flag texel by texel, turning a position into a band index from 0 to 2 by integer
// division. Across the width of 6, x = 0..5 gives 0, 0, 1, 1, 2, 2, so vertical bands are equal.
// Down the height of 4, the rows from the top give 0, 0, 1, 2, so the top band gets two rows and
// the others one each. A height divisible by 3 would make them even.
std::shared_ptr<engine::Sprite> FlagSprite(const Country& country) {
    constexpr int width = 6, height = 4;
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Texture rows run bottom-up; bands are listed top-down.
            const int band = country.vertical ? x * 3 / width : (height - 1 - y) * 3 / height;
            texture->SetPixel(x, y, country.bands[static_cast<size_t>(band)]);
        }
    texture->Apply(false);
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, width, height));
    sprite->name = country.code;
    return sprite;
}

// Things drawn in code-set colours: no theme listener repaints them.
engine::Image* PlainImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color) {
    auto* image = ui::Rect(name, parent, position, size)->gameObject()->AddComponent<engine::Image>();
    image->set_color(color);
    return image;
}

engine::Ref<engine::Text> RefTo(engine::Text* text) {
    return engine::Ref<engine::Text>(text);
}

}  // namespace

// Creates the shared asset, fills it and only then publishes it through the game data, so a reader
// that finds the reference set also finds the lists complete. Run it before BuildLeagueLadder,
// which otherwise leaves its flag list empty.
void RegisterMetaContent(game::GameData& data) {
    auto* names = engine::AssetRegistry::Create<game::UsernamesAndFlags>("UsernamesAndFlags");
    for (const char* name : kUserNames) names->userNames.emplace_back(name);
    for (const Country& country : kCountries)
        names->flagsCountries.emplace_back(country.displayName, FlagSprite(country));
    data.usernamesAndFlags = engine::Ref<game::UsernamesAndFlags>(names);
}

namespace ui {

namespace {

struct League {
    const char* name;
    engine::Color color;
    // Crowns needed to top the league.
    float crowns;
};

// Lowest league first, with rising crown counts. The position in this table is the league's index
// everywhere: BuildHeader adds icons and league entries in this order, and BuildLeagueLadder uses
// the same index as the key of the crown curve. Adding a league here extends all of them,
// including the width of the icon strip.
const League kLeagues[] = {
    {"BRONZE", {0.80f, 0.50f, 0.25f, 1}, 30},   {"SILVER", {0.75f, 0.78f, 0.82f, 1}, 60},
    {"GOLD", {1.00f, 0.80f, 0.20f, 1}, 100},    {"PLATINUM", {0.45f, 0.85f, 0.85f, 1}, 160},
    {"DIAMOND", {0.55f, 0.60f, 1.00f, 1}, 250}, {"CHAMPION", {0.90f, 0.30f, 0.45f, 1}, 400},
};

// Builds the strip of league icons inside a masked, sideways scroll area and registers each icon
// with the header twice over: as a UIRank that can restyle it, and as an entry of `leaguesData`
// holding its picture and name. The level-up fields stay unset here; BuildLevelUp fills them on
// the returned header.
game::UILeagueHeader* BuildHeader(engine::Transform* ladder) {
    // Tall enough for the current league's icon and its name under it, inside the icons' mask.
    engine::RectTransform* bar = Rect("League Header", ladder, {0, 600}, {1000, 520});
    auto* header = bar->gameObject()->AddComponent<game::UILeagueHeader>();
    engine::RectTransform* icons = Stretch("Icons", bar->transform());
    icons->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = icons->gameObject()->AddComponent<engine::ScrollRect>();
    // The header moves its icons itself.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->vertical = false;
    // Room for every icon at 256 plus 128 spare for one that grows: with six leagues, 256 * 6 +
    // 128 = 1664, wider than the 1000 of the bar, so the strip has to scroll.
    engine::RectTransform* content =
        Rect("Icons Content", icons->transform(), {}, {256.0f * std::size(kLeagues) + 128, 520});
    // Anchored and pivoted at the left middle, the strip starts at the bar's left edge at x = 0,
    // and moving it to negative x brings later leagues into view. Its width can change without
    // shifting the first icon.
    content->set_anchorMin({0, 0.5f});
    content->set_anchorMax({0, 0.5f});
    content->set_pivot({0, 0.5f});
    // Icons side by side at their own sizes, so the current (larger) one pushes the next along.
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->set_childAlignment(engine::TextAnchor::MiddleLeft);
    row->set_childForceExpandWidth(false);
    row->set_childForceExpandHeight(false);
    // With size control off, the row only places the icons and never resizes them, so a size set
    // on an icon from outside survives the next layout pass.
    row->set_childControlWidth(false);
    row->set_childControlHeight(false);
    scroll->content = engine::Ref<engine::RectTransform>(content);
    header->iconsScrollRect = engine::Ref<engine::ScrollRect>(scroll);
    for (size_t i = 0; i < std::size(kLeagues); ++i) {
        engine::RectTransform* icon =
            Rect(std::string("League ") + kLeagues[i].name, content->transform(), {}, {256, 256});
        auto* image = icon->gameObject()->AddComponent<engine::Image>();
        image->raycastTarget = false;
        // A band of light sweeping over the icon every few seconds, on in the Shiny state only.
        auto* shine = icon->gameObject()->AddComponent<engine::UIShineEffect>();
        shine->play = true;
        shine->duration = 1;
        shine->loopDelay = 2;
        shine->brightness = 0.6f;
        // The effect is fully configured but disabled; `rank->shiny` below is the handle through
        // which it can be switched on.
        shine->set_enabled(false);
        // Under the icon's bottom edge at any size (the new league's icon grows).
        engine::Text* name = Label("Name", icon->transform(), {0, -34}, {360, 60}, kLeagues[i].name, 48);
        // Anchored to the middle of the icon's bottom edge, so the offset of -34 is measured from
        // there. With a centred pivot the 60 high label covers 4 to 64 below the icon, and the
        // name follows that edge when the icon changes size.
        auto* nameRect = name->GetComponent<engine::RectTransform>();
        nameRect->set_anchorMin({0.5f, 0});
        nameRect->set_anchorMax({0.5f, 0});
        auto* rank = icon->gameObject()->AddComponent<game::UIRank>();
        rank->rectTransform = engine::Ref<engine::RectTransform>(icon);
        rank->image = engine::Ref<engine::Image>(image);
        rank->shiny = engine::Ref<engine::UIShineEffect>(shine);
        rank->name = RefTo(name);
        rank->darkColor = {0.3f, 0.3f, 0.3f, 1};
        // The league's colour is the picture's: the states tint it.
        const auto picture = PlainSprite(kLeagues[i].name, kLeagues[i].color);
        image->set_sprite(picture);
        game::UILeagueHeader::LeagueData entry;
        entry.icon = picture;
        entry.sceneRank = engine::Ref<game::UIRank>(rank);
        entry.name = kLeagues[i].name;
        // Pushed once per pass, so entry i of the header always describes league i of the table.
        header->leaguesData.push_back(entry);
    }
    return header;
}

// The ladder list: the scroll view (second child of the ladder) whose viewport holds the
// laid-out content; the list shows a copy of it.
engine::RectTransform* BuildList(engine::Transform* ladder) {
    engine::RectTransform* view = Rect("Ladder", ladder, {0, -250}, {1000, 900});
    view->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::RectTransform* viewport = Stretch("Viewport", view->transform());
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = Rect("Content", viewport->transform(), {}, {0, 0});
    // Stretched across the viewport's width and hung from its top edge with a top pivot: the zero
    // width means "as wide as the viewport", and a growing height extends downwards, so the first
    // row stays at the top.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->gameObject()->AddComponent<engine::CanvasGroup>();
    // The group takes each row's height from its layout element, and the size fitter then sets the
    // content's height to the sum. Ten rows of 100 with gaps of 8 make 10 * 100 + 9 * 8 = 1072,
    // more than the 900 of the view, so the list scrolls. Without the fitter the content would
    // keep its height of 0.
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->set_childForceExpandHeight(false);
    layout->set_childControlHeight(true);
    layout->set_spacing(8);
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->viewport = engine::Ref<engine::RectTransform>(viewport);
    scroll->content = engine::Ref<engine::RectTransform>(content);
    auto* list = view->gameObject()->AddComponent<game::UIScrollList>();
    list->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
    list->scrollTransform = engine::Ref<engine::RectTransform>(view);
    list->content = engine::Ref<engine::RectTransform>(content);
    // The two markers sit 50 inside the view's upper and lower edges (900 / 2 - 400). They are
    // children of the view and not of the content, so they stay put while the rows scroll.
    list->topAnchor = engine::Ref<engine::RectTransform>(Rect("Top Anchor", view->transform(), {0, 400}, {10, 10}));
    list->bottomAnchor =
        engine::Ref<engine::RectTransform>(Rect("Bottom Anchor", view->transform(), {0, -400}, {10, 10}));
    return content;
}

// One row with its parts already wired to a UIScrollElement, meant for copying. It is left
// inactive on purpose, so the pattern itself never shows on the ladder, and a copy has to be
// activated if it arrives inactive. The layout element's height of 100 is what the list's vertical
// group reads.
engine::GameObject* RowTemplate(engine::Transform* ladder) {
    // Faint, and solid on the player's row (the list makes a focused row's background opaque).
    engine::RectTransform* row =
        PlainImage("Row", ladder, {}, {1000, 100}, {0.16f, 0.50f, 0.96f, 0.18f})->GetComponent<engine::RectTransform>();
    row->gameObject()->SetActive(false);
    row->gameObject()->AddComponent<engine::LayoutElement>()->set_preferredHeight(100);
    auto* element = row->gameObject()->AddComponent<game::UIScrollElement>();
    element->rectTransform = engine::Ref<engine::RectTransform>(row);
    element->image = engine::Ref<engine::Image>(row->GetComponent<engine::Image>());
    // Columns are placed from the row's centre, which reaches 500 to either side. The rank covers
    // -485 to -355, the name starts at -320, and the crown ends at 488, just inside the right
    // edge.
    element->rank = RefTo(Label("Rank", row->transform(), {-420, 0}, {130, 90}, "1", 48, "Yellow"));
    engine::Text* name = Label("Name", row->transform(), {-40, 0}, {560, 90}, "", 44);
    name->set_alignment(engine::TextAnchor::MiddleLeft);
    element->name = RefTo(name);
    element->score = RefTo(Label("Score", row->transform(), {330, 0}, {200, 90}, "0", 48));
    engine::RectTransform* crown = Panel("Crown", row->transform(), {460, 0}, {56, 56}, "Yellow");
    crown->GetComponent<engine::Image>()->raycastTarget = false;
    return row->gameObject();
}

// Adds the layers for reaching a new league and hands them to the header. It runs after the other
// parts of the ladder, so these full-screen layers come later among the ladder's children than the
// list and the trophy counter.
void BuildLevelUp(game::UILeagueHeader* header, engine::Transform* ladder) {
    // Both cover the whole screen, whatever its shape.
    auto cover = [ladder](const std::string& name, engine::Color color) {
        auto* image = Stretch(name, ladder)->gameObject()->AddComponent<engine::Image>();
        image->set_color(color);
        return image;
    };
    // Both covers start with an alpha of 0 and with raycasts off: a fully transparent image would
    // otherwise still catch every touch on the screen.
    engine::Image* dim = cover("Level Up", {0, 0, 0, 0});
    dim->raycastTarget = false;
    header->levelUp = engine::Ref<engine::Image>(dim);
    engine::Image* flash = cover("Level Up Flash", {1, 1, 1, 0});
    flash->raycastTarget = false;
    header->levelUpFlash = engine::Ref<engine::Image>(flash);
    engine::RectTransform* close = Stretch("Level Up Close", ladder);
    // Here the invisible image is wanted as a touch target: it gives the button a surface the size
    // of the screen, so a tap anywhere counts.
    close->gameObject()->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
    auto* button = close->gameObject()->AddComponent<engine::Button>();
    Label("Tap", close->transform(), {0, -700}, {1100, 120}, "NEW LEAGUE! TAP TO CONTINUE", 52);
    // Left inactive until the celebration needs it; while active it would take the taps meant for
    // anything beneath it.
    close->gameObject()->SetActive(false);
    header->levelUpClickable = engine::Ref<engine::Button>(button);
}

// Adds a trophy icon and number under one canvas group, so both can fade together through a single
// alpha. The counter is kept off until its text and group references are filled in.
void BuildCollectedTrophies(engine::Transform* ladder) {
    engine::RectTransform* counter = Rect("Collected Trophies", ladder, {0, 280}, {460, 110});
    counter->gameObject()->SetActive(false);
    Panel("Trophy Icon", counter->transform(), {-150, 0}, {90, 90}, "Yellow");
    engine::Text* count = Label("Count", counter->transform(), {50, 0}, {300, 100}, "0", 72, "Yellow");
    auto* trophies = counter->gameObject()->AddComponent<game::UICollectedTrophies>();
    trophies->textMesh = RefTo(count);
    trophies->group = engine::Ref<engine::CanvasGroup>(counter->gameObject()->AddComponent<engine::CanvasGroup>());
    counter->gameObject()->SetActive(true);
}

}  // namespace

// Assembles the ladder and joins its parts in a UIPopulateLeague, which receives the header, the
// content, the row pattern and the continue button. The steps have a fixed order: the list must be
// built straight after the header to be the ladder's second child, and BuildLevelUp needs the
// finished header.
void BuildLeagueLadder(engine::Transform* endView, engine::GameObject* next) {
    engine::RectTransform* ladder = Stretch("League Ladder", endView);
    // The whole tree is built while its root is off, and the last statement switches it on.
    // Activating it earlier would start the components before the header, rows and flags are
    // attached.
    ladder->gameObject()->SetActive(false);
    game::UILeagueHeader* header = BuildHeader(ladder->transform());
    engine::RectTransform* content = BuildList(ladder->transform());
    engine::GameObject* row = RowTemplate(ladder->transform());
    BuildCollectedTrophies(ladder->transform());
    BuildLevelUp(header, ladder->transform());
    auto* populate = ladder->gameObject()->AddComponent<game::UIPopulateLeague>();
    populate->header = engine::Ref<game::UILeagueHeader>(header);
    populate->content = engine::Ref<engine::RectTransform>(content);
    populate->rowTemplate = engine::Ref<engine::GameObject>(row);
    populate->tapToContinue = engine::Ref<engine::GameObject>(next);
    // One key per league, its index against its crowns: 0 gives 30, 1 gives 60, and so on up to 5
    // with 400.
    for (size_t i = 0; i < std::size(kLeagues); ++i)
        populate->scoreRequired.AddKey(static_cast<float>(i), kLeagues[i].crowns);
    // Without game data or its names asset the flag list simply stays empty and the ladder is
    // still built.
    if (game::GameData* data = game::GameData::Instance(); data && data->usernamesAndFlags)
        for (const auto& [country, flag] : data->usernamesAndFlags->flagsCountries) populate->flags.push_back(flag);
    ladder->gameObject()->SetActive(true);
}

// Lays out the title, the counter text and an empty centred row, then gives a UIMatchmaking the
// row and one lozenge pattern to fill it from. That component sits on its own object below the
// view, switched on last.
game::UIView* BuildMatchmakingView(engine::Transform* canvas) {
    game::UIView* view = View("Matchmaking", canvas);
    engine::Transform* root = view->transform();
    Backdrop(root, "Gradient Sky");
    Label("Title", root, {0, 600}, {1000, 160}, "FINDING PLAYERS", 96);
    engine::Text* found = Label("Players Found", root, {0, 300}, {1000, 120}, "Players found 1/1", 72, "Yellow");
    engine::RectTransform* row = Rect("Lozenges", root, {0, 0}, {1000, 220});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->set_childAlignment(engine::TextAnchor::MiddleCenter);
    layout->set_spacing(40);
    layout->set_childForceExpandWidth(false);
    layout->set_childForceExpandHeight(false);
    layout->set_childControlWidth(false);
    layout->set_childControlHeight(false);
    // The template stays out of the lozenges' row: the screen clears that row each time.
    engine::RectTransform* losange = Panel("Lozenge", root, {}, {130, 130}, "Outline");
    losange->gameObject()->SetActive(false);
    // Turning the square by 45 degrees makes the diamond, and the coloured child turns with it.
    // The child is 104 inside 130, which leaves a rim of 13 on each side.
    losange->transform()->set_localEulerAngles({0, 0, 45});
    PlainImage("Colour", losange->transform(), {}, {104, 104}, kWhite);
    engine::RectTransform* screen = Rect("Matchmaking Screen", root, {}, {1125, 2436});
    screen->gameObject()->SetActive(false);
    auto* matchmaking = screen->gameObject()->AddComponent<game::UIMatchmaking>();
    // Views are addressed by name, so this has to match the name BuildDragView gives its view;
    // renaming one means renaming both.
    matchmaking->view = "Drag";
    matchmaking->durationRange = {0.1f, 0.6f};
    matchmaking->playerFoundText = RefTo(found);
    matchmaking->losangesParent = engine::Ref<engine::Transform>(row->transform());
    matchmaking->losangeTemplate = engine::Ref<engine::GameObject>(losange->gameObject());
    screen->gameObject()->SetActive(true);
    return view;
}

// Covers the view with an invisible touch area whose button plays and leads to the "Game" view.
// The image's alpha is 0, yet it is needed as the surface that receives the touch.
game::UIView* BuildDragView(engine::Transform* canvas) {
    game::UIView* view = View("Drag", canvas);
    engine::Transform* root = view->transform();
    engine::RectTransform* area = Stretch("Touch Area", root);
    area->gameObject()->SetActive(false);
    area->gameObject()->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
    auto* start = area->gameObject()->AddComponent<game::UIButton>();
    // Reacts as the finger goes down, not on release, so the same touch can carry on as the drag
    // that the hint asks for.
    start->activation = game::UIButton::Activation::Down;
    start->view = "Game";
    start->action = game::UIButton::Action::Play;
    area->gameObject()->SetActive(true);
    Label("Hint", root, {0, -700}, {1000, 140}, "DRAG TO PLAY", 96);
    return view;
}

// Puts the swatch and its two arrows on the picker view, but the component that drives them on a
// separate, empty object under the canvas. It reaches them by reference only, so the view may be
// hidden without switching the component off.
void BuildColorPicker(engine::Transform* pickerView, engine::Transform* canvas) {
    engine::Image* swatch = PlainImage("Colour", pickerView, {0, 150}, {360, 360}, kWhite);
    swatch->raycastTarget = false;
    // The arrows carry no view name to go to and no action of their own; only the plain button is
    // passed on, for the picker to listen to. At x = 380 and 200 wide, each leaves a gap of 100 to
    // the 360 wide swatch.
    auto button = [&](const char* name, float x, const char* text) {
        engine::GameObject* object =
            PushButton(name, pickerView, {x, 150}, {200, 200}, text, "Green", "None", game::UIButton::Action::None);
        return engine::Ref<engine::Button>(object->GetComponent<engine::Button>());
    };
    const auto previous = button("Previous Colour", -380, "<");
    const auto next = button("Next Colour", 380, ">");
    engine::RectTransform* chooser = Rect("Player Colour", canvas, {}, {0, 0});
    chooser->gameObject()->SetActive(false);
    auto* picker = chooser->gameObject()->AddComponent<game::UIPlayerColor>();
    picker->colorImage = engine::Ref<engine::Image>(swatch);
    picker->previousButton = previous;
    picker->nextButton = next;
    chooser->gameObject()->SetActive(true);
}

}  // namespace ui
}  // namespace content
