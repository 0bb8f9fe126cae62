#include "content/ui/Hud.h"

#include "content/UnattendedPlay.h"

#include "content/ui/Widgets.h"

#include "ui/hud/Leaderboard.h"
#include "ui/hud/PointerSeparation.h"
#include "ui/hud/PointerSpawner.h"
#include "ui/hud/UIMinimapGenerator.h"
#include "ui/hud/UIToaster.h"
#include "ui/hud/UIUpgrades.h"
#include "ui/widgets/UIPointer.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using ui::Label;
using ui::Panel;
using ui::Rect;
using ui::Stretch;

// Leaderboard geometry: the table hangs from the screen's right edge, beside the minimap; a
// bar's left edge sits at its anchored x from the table's left edge, so the leader's bar shows
// whole and a captain at strength 0 shows the part that holds its name and count.
constexpr float kBoardWidth = 640;
constexpr float kRowHeight = 64;
constexpr float kRowStep = 72;
constexpr int kRankSlots = 5;
constexpr Vector2 kBarSize{640, 60};
constexpr float kBarTextsWidth = 400;
// The band at the top that the level, its progress, the minimap, the table and the mission
// hold; the pointers keep below it.
constexpr float kTopBand = 980;

// An image whose colour the HUD sets at run time (no theme listener to override it).
engine::Image* Plain(engine::RectTransform* rect, Color color) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->set_color(color);
    image->raycastTarget = false;
    return image;
}

void AnchorTopLeft(engine::RectTransform* rect) {
    rect->set_anchorMin({0, 1});
    rect->set_anchorMax({0, 1});
    rect->set_pivot({0, 1});
}

void AnchorLeft(engine::RectTransform* rect) {
    rect->set_anchorMin({0, 0.5f});
    rect->set_anchorMax({0, 0.5f});
    rect->set_pivot({0, 0.5f});
}

engine::Text* LeftLabel(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                        const std::string& text, int fontSize) {
    engine::Text* label = Label(name, parent, position, size, text, fontSize);
    label->set_alignment(engine::TextAnchor::MiddleLeft);
    return label;
}

// A row under an inactive holder: copies are active, the template itself never runs.
engine::GameObject* ScoreRowTemplate(engine::Transform* templates) {
    // A rank beyond the slots keeps the row's own place: just below the last slot.
    engine::RectTransform* row = Rect("Score Row", templates, {}, {kBoardWidth, kRowHeight});
    AnchorTopLeft(row);
    row->set_anchoredPosition({0, -kRowStep * kRankSlots});
    engine::RectTransform* bar = Rect("Bar", row->transform(), {}, kBarSize);
    AnchorLeft(bar);
    Plain(bar, Color(1, 1, 1, 1));
    auto* outline = bar->gameObject()->AddComponent<engine::Outline>();
    outline->effectColor = Color(1, 1, 1, 1);
    outline->effectDistance = {4, -4};
    outline->set_enabled(false);
    // Both texts in the bar's first `kBarTextsWidth` units, which always show.
    LeftLabel("Name", bar->transform(), {20 + 125 - kBarSize.x / 2, 0}, {250, 56}, "Player", 34);
    LeftLabel("Count", bar->transform(), {280 + 60 - kBarSize.x / 2, 0}, {120, 56}, "0", 34);
    return row->gameObject();
}

void BuildLeaderboard(engine::Transform* root, engine::Transform* templates) {
    engine::RectTransform* board = Rect("Leaderboard", root, {}, {kBoardWidth, kRankSlots * kRowStep});
    board->set_anchorMin({1, 1});
    board->set_anchorMax({1, 1});
    board->set_pivot({1, 1});
    board->set_anchoredPosition({0, -330});
    // The rank slots: placeholder rows read and removed by the leaderboard as it is created.
    for (int i = 0; i < kRankSlots; ++i) {
        engine::RectTransform* slot = Rect("Slot " + std::to_string(i + 1), board->transform(),
                                           {0, -kRowStep * static_cast<float>(i)}, {kBoardWidth, kRowHeight});
        AnchorTopLeft(slot);
    }
    auto* leaderboard = board->gameObject()->AddComponent<game::Leaderboard>();
    leaderboard->positionRange = {0, kBoardWidth - kBarTextsWidth};
    leaderboard->scoreTemplate = engine::Ref<engine::GameObject>(ScoreRowTemplate(templates));
}

// A pointer: coloured outline, background and icon, an arrow on a pivot, and a text.
// A captain's pointer takes its team's colour on its background, icon and arrow; a tower's
// keeps `color`.
engine::GameObject* PointerTemplate(const std::string& name, engine::Transform* templates, bool manual, Color color) {
    engine::RectTransform* rect = Rect(name, templates, {}, {120, 120});
    engine::RectTransform* outline = Rect("Outline", rect->transform(), {}, {120, 120});
    Plain(outline, Color(0.05f, 0.06f, 0.10f, 1));
    engine::RectTransform* background = Rect("Background", outline->transform(), {}, {104, 104});
    Plain(background, color);
    engine::RectTransform* icon = Rect("Icon", background->transform(), {}, {56, 56});
    Plain(icon, color);
    engine::RectTransform* pivot = Rect("Arrow Pivot", rect->transform(), {}, {0, 0});
    engine::RectTransform* arrow = Rect("Arrow", pivot->transform(), {0, 82}, {44, 36});
    Plain(arrow, color);
    Label("Text", rect->transform(), {}, {110, 60}, "", 38);
    auto* pointer = rect->gameObject()->AddComponent<game::UIPointer>();
    pointer->pointerPivot = engine::Ref<engine::RectTransform>(pivot);
    // A tower's pointer is shown and hidden by its hits; a captain's while it is off screen.
    if (manual) pointer->visibilityType = game::UIPointer::VisibilityType::Manual;
    return rect->gameObject();
}

void BuildPointers(engine::Transform* root, engine::Transform* templates) {
    // Kept under the top band, so that no pointer covers what it holds.
    engine::RectTransform* holder = Stretch("Pointers", root);
    holder->set_offsetMax({0, -kTopBand});
    holder->gameObject()->AddComponent<game::PointerSeparation>();
    auto* spawner = holder->gameObject()->AddComponent<game::PointerSpawner>();
    spawner->captainPointerTemplate =
        engine::Ref<engine::GameObject>(PointerTemplate("Captain Pointer", templates, false, Color(1, 1, 1, 1)));
    // A tower under attack: an alarm red behind the health text.
    spawner->buildingPointerTemplate = engine::Ref<engine::GameObject>(
        PointerTemplate("Building Pointer", templates, true, Color(0.92f, 0.26f, 0.24f, 1)));
}

void BuildToaster(engine::Transform* root) {
    // Over the field, clear of the top band.
    engine::RectTransform* toast = Rect("Kill Toast", root, {0, 150}, {1000, 110});
    engine::Text* text = Label("Text", toast->transform(), {}, {980, 100}, "", 54);
    auto* toaster = toast->gameObject()->AddComponent<game::UIToaster>();
    toaster->textMesh = engine::Ref<engine::Text>(text);
}

game::UIUpgrade* SkillCard(engine::Transform* panel, int index) {
    const Vector2 size{300, 440};
    engine::RectTransform* rect =
        Rect("Skill Card " + std::to_string(index + 1), panel, {static_cast<float>(index - 1) * 340, 0}, size);
    engine::GameObject* object = rect->gameObject();
    object->SetActive(false);
    Panel("Card Outline", rect->transform(), {}, size, "Outline");
    Panel("Card Background", rect->transform(), {}, size - Vector2(16, 16), "Blue");
    engine::RectTransform* icon = Rect("Icon", rect->transform(), {0, 90}, {160, 160});
    auto* image = Plain(icon, Color(1, 1, 1, 1));
    engine::Text* title = Label("Title", rect->transform(), {0, -40}, {280, 70}, "", 40);
    engine::Text* description = Label("Description", rect->transform(), {0, -140}, {270, 120}, "", 28);
    auto* hit = object->AddComponent<engine::Image>();
    hit->set_color(Color(1, 1, 1, 0));
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = engine::Ref<engine::Graphic>(hit);
    auto* card = object->AddComponent<game::UIUpgrade>();
    card->image = engine::Ref<engine::Image>(image);
    card->title = engine::Ref<engine::Text>(title);
    card->description = engine::Ref<engine::Text>(description);
    card->button = engine::Ref<engine::Button>(button);
    object->SetActive(true);
    return card;
}

void BuildSkillChoice(engine::Transform* root) {
    engine::RectTransform* holder = Stretch("Skill Choice", root);
    auto* upgrades = holder->gameObject()->AddComponent<game::UIUpgrades>();
    // The panel: the cards are its direct children, so a card's click closes it.
    engine::RectTransform* panel = Stretch("Skill Panel", holder->transform());
    ui::Backdrop(panel->transform(), "Background");
    Label("Title", panel->transform(), {0, 420}, {900, 120}, "CHOOSE A SKILL", 72);
    for (int i = 0; i < game::UIUpgrades::kCards; ++i)
        upgrades->upgrades[static_cast<std::size_t>(i)] =
            engine::Ref<game::UIUpgrade>(SkillCard(panel->transform(), i));
    panel->gameObject()->SetActive(false);
    upgrades->container = engine::Ref<engine::GameObject>(panel->gameObject());
}

engine::GameObject* IconTemplate(const std::string& name, engine::Transform* templates, float size) {
    engine::RectTransform* icon = Rect(name, templates, {}, {size, size});
    icon->set_anchorMin({0, 1});
    icon->set_anchorMax({0, 1});
    Plain(icon, Color(1, 1, 1, 1));
    return icon->gameObject();
}

void BuildMinimap(engine::Transform* root, engine::Transform* templates) {
    using Visual = game::UIMinimapGenerator::MiniMapVisualData;
    using Representation = game::UIMinimapGenerator::Representation;
    using Mode = game::UIMinimapGenerator::ColorMode;
    // Hung from the top-left corner but pivoted at its centre: the map slides to keep the
    // player's icon at the pivot's height, and the panel pops in from there.
    engine::RectTransform* panel = Rect("Minimap", root, {}, {380, 380});
    panel->set_anchorMin({0, 1});
    panel->set_anchorMax({0, 1});
    panel->set_anchoredPosition({230, -520});
    panel->gameObject()->SetActive(false);
    Plain(panel, Color(0.11f, 0.13f, 0.22f, 0.85f));
    panel->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* map = Rect("Map", panel->transform(), {}, {300, 300});
    auto* mapImage = Plain(map, Color(1, 1, 1, 1));
    auto* minimap = panel->gameObject()->AddComponent<game::UIMinimapGenerator>();
    minimap->content = engine::Ref<engine::Image>(mapImage);
    minimap->ground = Visual{Representation::Pixel, {}, Mode::Dynamic, Color(0.62f, 0.66f, 0.58f, 1), "Ground", false};
    minimap->bridge = Visual{Representation::Pixel, {}, Mode::Fixed, Color(0.55f, 0.42f, 0.30f, 1), "", false};
    minimap->tower = Visual{Representation::Pixel, {}, Mode::Dynamic, Color(0.30f, 0.30f, 0.32f, 1), "Building", false};
    minimap->otherPlayers = Visual{Representation::Template,
                                   engine::Ref<engine::GameObject>(IconTemplate("Captain Icon", templates, 22)),
                                   Mode::Dynamic,
                                   Color(1, 1, 1, 1),
                                   "Score",
                                   false};
    minimap->localPlayer = Visual{Representation::Template,
                                  engine::Ref<engine::GameObject>(IconTemplate("Player Icon", templates, 28)),
                                  Mode::Fixed,
                                  Color(1, 1, 1, 1),
                                  "",
                                  false};
    minimap->soldiers = Visual{Representation::Pixel, {}, Mode::Dynamic, Color(1, 1, 1, 1), "Score", false};
    panel->gameObject()->SetActive(true);
}

// A white disc, or a ring from `inner` (a fraction of the radius) out, with smooth edges; the
// image's colour tints it.
std::shared_ptr<engine::Sprite> RoundSprite(const std::string& name, float inner) {
    constexpr int kSize = 128;
    constexpr float kEdge = 2.0f / kSize;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, engine::TextureFormat::RGBA32, false);
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / (kSize / 2.0f) - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / (kSize / 2.0f) - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float alpha = std::clamp((1 - r) / kEdge, 0.0f, 1.0f) * std::clamp((r - inner) / kEdge, 0.0f, 1.0f);
            pixels.emplace_back(1, 1, 1, alpha);
        }
    texture->SetPixels(pixels);
    texture->Apply(false);
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, kSize, kSize));
    sprite->name = name;
    return sprite;
}

void Round(engine::RectTransform* rect, Color color, std::shared_ptr<engine::Sprite> sprite) {
    Plain(rect, color)->set_sprite(std::move(sprite));
}

// The on-screen stick: hidden until a finger lands, then under it, its knob following the drag
// within the touch manager's radius (about 112 units here) and a mark turning toward it.
void BuildJoystick(engine::Transform* root) {
    const auto disc = RoundSprite("Disc", 0);
    engine::RectTransform* stick = Rect("Joystick", root, {}, {300, 300});
    // The stick places itself in screen pixels, from the lower-left corner.
    stick->set_anchorMin({0, 0});
    stick->set_anchorMax({0, 0});
    stick->gameObject()->SetActive(false);
    stick->gameObject()->AddComponent<engine::CanvasGroup>();
    Round(stick, Color(0.05f, 0.06f, 0.10f, 0.35f), disc);
    Round(Rect("Ring", stick->transform(), {}, {300, 300}), Color(1, 1, 1, 0.85f), RoundSprite("Ring", 0.9f));
    engine::RectTransform* glow = Rect("Glow", stick->transform(), {}, {300, 300});
    Round(Rect("Mark", glow->transform(), {0, 128}, {40, 40}), Color(1, 1, 1, 0.9f), disc);
    engine::RectTransform* handle = Rect("Handle", stick->transform(), {}, {130, 130});
    Round(handle, Color(1, 1, 1, 0.95f), disc);
    auto* joystick = stick->gameObject()->AddComponent<game::JoystickUI>();
    joystick->handle = engine::Ref<engine::RectTransform>(handle);
    joystick->glow = engine::Ref<engine::RectTransform>(glow);
    stick->gameObject()->SetActive(true);
}

}  // namespace

void BuildHud(engine::Transform* gameView) {
    engine::RectTransform* root = Stretch("HUD", gameView);
    engine::RectTransform* templates = Rect("HUD Templates", root->transform(), {}, {});
    templates->gameObject()->SetActive(false);
    BuildMinimap(root->transform(), templates->transform());
    BuildLeaderboard(root->transform(), templates->transform());
    BuildPointers(root->transform(), templates->transform());
    BuildToaster(root->transform());
    BuildJoystick(root->transform());
    BuildSkillChoice(root->transform());
}

void UnattendedSkillPick::OnFrame() {
    // Kept while hidden too: walking the whole match every frame for a panel that is closed cost
    // a fifth of the frame.
    if (!_panel) _panel = engine::Ref<game::UIUpgrades>(engine::FindObjectOfType<game::UIUpgrades>(true));
    game::UIUpgrades* panel = _panel.Get();
    if (!panel || !panel->isActiveAndEnabled() || !panel->isShowing() || engine::Routines::IsRunning(_tap)) return;
    _tap = StartRoutine(TapFirstCard());
}

engine::Routine UnattendedSkillPick::TapFirstCard() {
    // Counted in frames: the open panel holds game time still.
    co_await engine::Frames(2);
    game::UIUpgrades* panel = _panel.Get();
    game::UIUpgrade* card = panel && panel->isShowing() ? panel->upgrades.front().Get() : nullptr;
    auto* rect = card && card->isActiveAndEnabled() ? card->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) co_return;
    co_await TapCentreOf(*rect);
    ++_picks;
}

}  // namespace content
