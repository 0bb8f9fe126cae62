/*
 * Paints the level into a colour buffer, uploads that to a texture, and keeps template icons above
 * it in step with their objects. Init builds texture and buffer for a generated level and then
 * calls Refresh, which clears and repaints the whole buffer. Between refreshes OnFrame moves the
 * icons and, through MoveMap, slides the map under the panel. _hasInit ties these together:
 * Refresh does nothing until Init has set it, and it is reset when the level is no longer
 * generated.
 */
#include "ui/hud/UIMinimapGenerator.h"

#include "battle/buildings/Building.h"
#include "battle/map/LevelComponents.h"
#include "battle/map/MapAssetsData.h"
#include "battle/map/MapObject.h"
#include "battle/map/Territory.h"
#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "battle/units/ColorData.h"
#include "battle/units/SoldierController.h"
#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikEvent.h"

#include "engine/core/Lifetime.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kPopDuration = 0.3f;
// Overshoot of the OutBack ease: the panel grows a little past its resting scale before it
// settles.
constexpr float kPopOvershoot = 2;

}  // namespace

// Copies the settings only. Texture, buffer, icon list and the initialised flag start afresh, so a
// copy builds its own map instead of drawing into a shared texture.
UIMinimapGenerator::UIMinimapGenerator(const UIMinimapGenerator& other)
    : engine::Behaviour(other),
      content(other.content),
      margin(other.margin),
      ground(other.ground),
      bridge(other.bridge),
      tower(other.tower),
      localPlayer(other.localPlayer),
      otherPlayers(other.otherPlayers),
      soldiers(other.soldiers),
      drawSoldier(other.drawSoldier) {}

void UIMinimapGenerator::OnCreate() {
    _image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    // The resting scale has to be read before the first Show, which sets the panel's scale to zero
    // and tweens back to this value.
    _panelScale = transform()->localScale();
    if (GameData* data = GameData::Instance()) {
        if (TavikEvent* start = data->onLevelStart.Get())
            start->BindListener(TavikAction(this, &UIMinimapGenerator::OnLevelStart));
        if (TavikBool* generated = data->isLevelGenerated.Get())
            generated->BindListener(TavikAction(this, &UIMinimapGenerator::IsLevelGenerated));
        if (TavikEvent* changed = data->onAnyBuildingTeamChanged.Get())
            changed->BindListener(TavikAction(this, &UIMinimapGenerator::Refresh));
    }
    _spawnToken = CaptainController::OnCaptainSpawn().Subscribe(this, [this](CaptainController*) { Refresh(); });
    // Starts hidden, then runs the handler by hand in case the level was generated before this
    // object was created.
    Hide();
    IsLevelGenerated();
}

void UIMinimapGenerator::OnDestroyed() {
    CaptainController::OnCaptainSpawn().Unsubscribe(_spawnToken);
}

bool UIMinimapGenerator::LevelGenerated() const {
    const GameData* data = GameData::Instance();
    return data && TavikBool::ValueOf(data->isLevelGenerated);
}

// Fills in the map's size and cell scale, or returns false without a map or with a size of zero or
// less. Callers divide by these values, so they must check the result first. A missing or
// non-positive asset scale counts as 1.
bool UIMinimapGenerator::Frame(MapFrame& frame) const {
    const GameData* data = GameData::Instance();
    const auto* instance = data ? data->gameInstance.get() : nullptr;
    const MapObject* map = instance ? instance->mapObject.Get() : nullptr;
    if (!map || map->width <= 0 || map->height <= 0) return false;
    frame.width = map->width;
    frame.height = map->height;
    const MapAssetsData* assets = instance->mapAsset.Get();
    frame.scale = assets && assets->scale > 0 ? assets->scale : 1.0f;
    return true;
}

void UIMinimapGenerator::IsLevelGenerated() {
    if (LevelGenerated()) {
        Init();
        return;
    }
    // Clearing the flag makes the next generated level go through Init again and get a texture of
    // its own size.
    _hasInit = false;
    Hide();
}

// Switches off the map object and the panel's image component, but leaves the panel's own object
// active.
void UIMinimapGenerator::Hide() {
    if (engine::Image* map = content.Get()) map->gameObject()->SetActive(false);
    if (engine::Image* frame = _image.Get()) frame->set_enabled(false);
}

void UIMinimapGenerator::Show() {
    engine::Image* map = content.Get();
    const GameData* data = GameData::Instance();
    // The map object's active state doubles as the mark for being shown already, so Refresh can
    // call this each time without restarting the pop.
    if (!map || !LevelGenerated() || map->gameObject()->activeSelf() || !data || !data->IsPlaying()) return;
    engine::Transform* panel = transform();
    // A tween still running on the panel would go on writing its scale against the new one, so it
    // is ended first.
    engine::Tweens::Kill(panel);
    panel->set_localScale(engine::Vector3::zero());
    engine::TweenShortcuts::Scale(panel, _panelScale, kPopDuration).SetEase(engine::Ease::OutBack, kPopOvershoot);
    map->gameObject()->SetActive(true);
    if (engine::Image* frame = _image.Get()) frame->set_enabled(true);
}

void UIMinimapGenerator::Init() {
    if (_hasInit) return;
    engine::Image* map = content.Get();
    if (!map) return;
    engine::Transform* holder = map->transform();
    for (int i = 0; i < holder->childCount(); ++i) engine::Destroy(holder->GetChild(i)->gameObject());
    // The icons were children of the map and go with it, so their records are dropped too. This
    // happens before the map is checked: if Frame fails, the flag stays false and a later call can
    // try again.
    worldToUI.clear();
    MapFrame frame;
    if (!Frame(frame)) return;
    texture = std::make_shared<engine::Texture2D>(frame.width, frame.height, engine::TextureFormat::RGBA32, true);
    texture->filterMode = engine::FilterMode::Point;
    // The buffer holds one colour per texture pixel, which is the size DrawOne relies on when it
    // computes an index.
    _colorArray = texture->GetPixels();
    map->set_sprite(engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)), {0, 0}, 1));
    if (auto* rect = map->GetComponent<engine::RectTransform>()) {
        const float panelWidth = _rectTransform ? _rectTransform->rect().width : rect->rect().width;
        // The map takes the panel's width less the margin, and a height in the proportion of the
        // cells: a panel 480 wide with a margin of 80 gives 400, and a map of 20 by 40 cells is
        // then 800 high.
        const float width = panelWidth - margin;
        rect->set_sizeDelta({width, static_cast<float>(frame.height) / static_cast<float>(frame.width) * width});
    }
    // Must be set before Refresh, which returns at once while it is false.
    _hasInit = true;
    Show();
    Refresh();
}

void UIMinimapGenerator::Refresh() {
    if (!_hasInit || !texture || !LevelGenerated()) return;
    Show();
    // Everything starts transparent, so cells without an object stay see-through and pixels of
    // objects that have moved or gone disappear.
    std::fill(_colorArray.begin(), _colorArray.end(), engine::Color(0, 0, 0, 0));
    GameData* data = GameData::Instance();
    auto* instance = data ? data->gameInstance.get() : nullptr;
    if (instance) {
        // The order decides what is seen: where two pixel visuals fall on one cell, the later one
        // replaces the earlier. Bridges cover ground, towers cover bridges, and the player is
        // drawn last.
        Draw(ground, instance->tiles);
        Draw(bridge, instance->bridges);
        Draw(tower, instance->buildings);
        // Soldier pixels drawn between refreshes would be wiped by the clear above: drawn here
        // too, they reach the texture at each refresh, under the captains.
        if (drawSoldier) Draw(soldiers, instance->soldiers);
        std::vector<engine::Ref<CaptainController>> bots;
        for (const auto& ref : instance->captains)
            if (CaptainController* captain = ref.Get(); captain && captain->team() > 0) bots.push_back(ref);
        Draw(otherPlayers, bots);
    }
    if (data && data->player) Draw(localPlayer, std::vector<engine::Ref<BaseCharacterController>>{data->player});
    // The drawing above changes only the buffer; the texture receives it here.
    texture->SetPixels(_colorArray);
    texture->Apply();
}

// The default colour stands unless the visual is Dynamic, a colour table exists and the object has
// a team of 0 or more.
engine::Color UIMinimapGenerator::ColorOf(const MiniMapVisualData& visual, engine::GameObject* object) const {
    engine::Color color = visual.defaultColor;
    if (visual.colorMode != ColorMode::Dynamic) return color;
    const GameData* data = GameData::Instance();
    const ColorData* table = data ? data->colorData.Get() : nullptr;
    if (!table) return color;
    if (const auto* unit = object->GetComponent<Attackable>(); unit && unit->team >= 0)
        color = table->GetColor(unit->team, visual.colorVariation);
    // The territory's team wins over the unit's.
    if (const auto* territory = object->GetComponent<TerritoryData>(); territory && territory->team() >= 0)
        color = table->GetColor(territory->team(), visual.colorVariation);
    return color;
}

void UIMinimapGenerator::DrawOne(const MiniMapVisualData& visual, engine::GameObject* object) {
    const engine::Color color = ColorOf(visual, object);
    const engine::Vector3 position = object->transform()->position();
    if (visual.representation == Representation::Pixel) {
        const engine::Vector2 pixel = WorldToPixels(position);
        // Halves round to the even neighbour.
        const float x = std::nearbyint(pixel.x);
        const float y = std::nearbyint(pixel.y);
        const int width = texture->width();
        const int height = texture->height();
        // The range is checked on the floats, before the casts below: a negative value converted
        // to an unsigned index would not be a usable position. Objects off the map are skipped.
        if (x < 0 || y < 0 || x >= static_cast<float>(width) || y >= static_cast<float>(height)) return;
        // The buffer is stored row after row: with a width of 20, column 3 of row 2 is entry 2 *
        // 20 + 3 = 43.
        _colorArray[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
            color;
        return;
    }
    // An object that has an icon keeps it, so repeated draws add no duplicates; moving it is left
    // to OnFrame.
    if (IconOf(object->transform())) return;
    engine::GameObject* source = visual.iconTemplate.Get();
    engine::Image* map = content.Get();
    if (!source || !map) return;
    engine::GameObject* copy =
        engine::Instantiate(source, transform()->position(), engine::Quaternion::identity(), map->transform());
    if (!copy) return;
    copy->SetActive(true);
    auto* icon = copy->GetComponent<engine::RectTransform>();
    if (auto* image = copy->GetComponentInChildren<engine::Image>(true)) image->set_color(color);
    if (!icon) return;
    icon->set_anchoredPosition(WorldToAnchoredPosition(position));
    worldToUI.push_back(
        {engine::Ref<engine::Transform>(object->transform()), engine::Ref<engine::RectTransform>(icon)});
}

engine::RectTransform* UIMinimapGenerator::IconOf(const engine::Transform* target) const {
    for (const TrackedIcon& entry : worldToUI)
        if (entry.target.Get() == target && target) return entry.icon.Get();
    return nullptr;
}

engine::Vector2 UIMinimapGenerator::WorldToPixels(engine::Vector3 position) const {
    MapFrame frame;
    if (!Frame(frame)) return {};
    // On a map of 20 by 10 cells with scale 2, the world position x 4, z 6 becomes column 2 + 10 =
    // 12 and row 3 + (10 - 1 - 5) = 7. The halves are integer divisions, so an odd width of 21
    // also shifts by 10.
    return {position.x / frame.scale + static_cast<float>(frame.width / 2),
            position.z / frame.scale + static_cast<float>(frame.height - 1 - frame.height / 2)};
}

engine::Vector2 UIMinimapGenerator::WorldToAnchoredPosition(engine::Vector3 position) const {
    MapFrame frame;
    const engine::Image* map = content.Get();
    const auto* rect = map ? map->GetComponent<engine::RectTransform>() : nullptr;
    if (!Frame(frame) || !rect) return {};
    const engine::Vector2 size = rect->rect().size();
    const auto width = static_cast<float>(frame.width);
    const auto height = static_cast<float>(frame.height);
    // The same position on a content rectangle of 400 by 200 gives x = 12 * 400 / 20 = 240 and y =
    // (3 - 5) / 10 * 200 = -40, which is 40 below the top edge.
    return {(position.x / frame.scale + static_cast<float>(frame.width / 2)) * size.x / width,
            (position.z / frame.scale - static_cast<float>(frame.height / 2)) / height * size.y};
}

void UIMinimapGenerator::OnFrame() {
    const GameData* data = GameData::Instance();
    const engine::Transform* player = data && data->player ? data->player->transform() : nullptr;
    bool gone = false;
    for (const TrackedIcon& entry : worldToUI) {
        const engine::Transform* target = entry.target.Get();
        engine::RectTransform* icon = entry.icon.Get();
        if (!target) {
            if (icon) engine::Destroy(icon->gameObject());
            // The entry is only noted here and erased after the loop, because erasing now would
            // invalidate the iteration.
            gone = true;
            continue;
        }
        if (!icon) continue;
        icon->set_anchoredPosition(WorldToAnchoredPosition(target->position()));
        // The map slides only if the player is tracked by an icon; a player drawn as a pixel has
        // no entry in this list.
        if (target == player) MoveMap(icon);
    }
    if (gone) std::erase_if(worldToUI, [](const TrackedIcon& entry) { return !entry.target; });
    // Gives new soldiers their icon without waiting for a refresh when they use a template. It
    // runs after the loop above because drawing can append to worldToUI.
    if (drawSoldier) {
        if (auto* instance = data ? data->gameInstance.get() : nullptr) Draw(soldiers, instance->soldiers);
    }
}

void UIMinimapGenerator::MoveMap(engine::RectTransform* icon) {
    engine::Image* map = content.Get();
    if (!map || !icon) return;
    auto* rect = map->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The shift is measured in the world and applied in the panel's own units, which leaves x
    // alone; while the panel pops in from scale 0 there is no height to match yet.
    const float scale = transform()->lossyScale().y;
    if (std::abs(scale) < 1e-4f) return;
    // The icon is a child of the map and moves with it. With the panel at y 500, the icon at 440
    // and a scale of 2, the map moves up by 60 / 2 = 30, which brings the icon level with the
    // panel's position.
    const float shift = (transform()->position().y - icon->transform()->position().y) / scale;
    const engine::Vector2 at = rect->anchoredPosition();
    rect->set_anchoredPosition({at.x, at.y + shift});
}

}  // namespace game
