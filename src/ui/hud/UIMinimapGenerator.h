#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Texture2D;
}  // namespace engine

namespace game {

class CaptainController;

// The match overlay's minimap: the generated level drawn one pixel per map cell (ground,
// bridges, towers in team colours), captains and optionally soldiers as pixels or as icons that
// follow their objects every frame. The texture is rebuilt per generated level and redrawn on
// tower take-overs and captain spawns; the map slides vertically to keep the player's icon at
// the panel's centre height.
class UIMinimapGenerator : public engine::Behaviour {
public:
    enum class Representation { Pixel = 0, Template = 1 };
    enum class ColorMode { Fixed = 0, Dynamic = 1 };

    struct MiniMapVisualData {
        Representation representation = Representation::Pixel;
        // An object with an image, copied per tracked object for Template.
        engine::Ref<engine::GameObject> iconTemplate;
        ColorMode colorMode = ColorMode::Fixed;
        engine::Color defaultColor{1, 1, 1, 1};
        // A team colour variation, for Dynamic.
        std::string colorVariation;
        bool boundPositionToCircle = false;
    };

    struct TrackedIcon {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::RectTransform> icon;
    };

    UIMinimapGenerator() = default;
    UIMinimapGenerator(const UIMinimapGenerator& other);
    ~UIMinimapGenerator() override = default;

    std::shared_ptr<engine::Texture2D> texture;
    // The map image: holds the texture's sprite, and the icons as children.
    engine::Ref<engine::Image> content;
    float margin = 80;
    std::vector<TrackedIcon> worldToUI;
    MiniMapVisualData ground;
    MiniMapVisualData bridge;
    MiniMapVisualData tower;
    MiniMapVisualData localPlayer;
    MiniMapVisualData otherPlayers;
    MiniMapVisualData soldiers;
    bool drawSoldier = false;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

    virtual void Show();
    virtual void Hide();
    virtual void Refresh();
    virtual void Init();
    virtual void MoveMap(engine::RectTransform* icon);
    virtual void OnLevelStart() { Show(); }
    virtual void IsLevelGenerated();

    // Draws each live object of the list as the visual says (nothing without a texture).
    template <class T>
    void Draw(const MiniMapVisualData& visual, const std::vector<engine::Ref<T>>& objects) {
        if (!texture) return;
        for (const auto& ref : objects)
            if (T* object = ref.Get(); object && object->gameObject()) DrawOne(visual, object->gameObject());
    }

    // Map texture pixel of a world position: column x from the left, row from the bottom, where
    // map row y is drawn at row height - 1 - y so the picture faces the way the world does.
    engine::Vector2 WorldToPixels(engine::Vector3 position) const;
    // Icon position in the content from its top-left corner, y growing upward.
    engine::Vector2 WorldToAnchoredPosition(engine::Vector3 position) const;

    bool hasInit() const { return _hasInit; }
    const std::vector<engine::Color>& colorArray() const { return _colorArray; }
    // The icon following `target`, none without one.
    engine::RectTransform* IconOf(const engine::Transform* target) const;

private:
    struct MapFrame {
        int width = 0;
        int height = 0;
        float scale = 1;
    };
    bool Frame(MapFrame& frame) const;
    bool LevelGenerated() const;
    void DrawOne(const MiniMapVisualData& visual, engine::GameObject* object);
    engine::Color ColorOf(const MiniMapVisualData& visual, engine::GameObject* object) const;

    engine::Ref<engine::RectTransform> _rectTransform;
    bool _hasInit = false;
    engine::Ref<engine::Image> _image;
    std::vector<engine::Color> _colorArray;
    engine::Vector3 _panelScale{1, 1, 1};
    engine::Event<CaptainController*>::Token _spawnToken = 0;
};

}  // namespace game
