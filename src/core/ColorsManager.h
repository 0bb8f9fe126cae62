#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace game {

// Per-zone colouring of the scene: shifts the hue of listed shared material colours, of the
// main camera's background and of the fog, at random or toward a designer colour per zone, and
// restores the authored colours at level 1 and when the application quits. Writing shared
// materials recolours every renderer that uses them; renderers with their own material copies
// follow through a BaseColorsListener.
class ColorsManager : public TavikBehavior {
public:
    // One controlled material colour.
    class ColorElement {
    public:
        // Records the material's present colour as default and current.
        explicit ColorElement(std::shared_ptr<engine::Material> material = nullptr,
                              std::string property = "_BaseColor");

        bool Enabled = true;
        std::shared_ptr<engine::Material> material;
        std::string property = "_BaseColor";
        engine::Color defaultColor{0, 0, 0, 0};
        engine::Color currentColor{0, 0, 0, 0};

        // The material has the property and its colour differs from the default (beyond 1e-5).
        bool HasColorChanged() const;
        // Default and current take the material's present colour.
        void GetColor();
        // Writes only when enabled and the material has the property.
        void SetCurrentColor(engine::Color colour);
        void ResetDefault();
        // Authoring-time undo record; nothing while playing.
        void RecordUndo(const std::shared_ptr<engine::Material>& /*material*/) {}

    private:
        bool IsWritable() const;
    };

    ColorsManager() = default;
    ColorsManager(const ColorsManager& other) = default;
    ~ColorsManager() override = default;

    // Raised after every recolouring. Listeners of every loaded scene receive it.
    static inline engine::Event<> OnColorChanged;
    static void ResetForTests() { OnColorChanged.Clear(); }

    bool overrideZoningLevelsCount = false;
    int zoningLevelsCount = 1;
    bool changeColorOnStart = true;
    bool automaticRandomHue = true;
    std::vector<engine::Color> colorHues;

    bool changeBackgroundColor = true;
    engine::Color backgroundDefaultColor{0, 0, 0, 0};
    engine::Color backgroundCurrentColor{0, 0, 0, 0};

    bool overrideFogColor = false;
    engine::Color fogDefaultColor{0, 0, 0, 0};
    engine::Color fogCurrentColor{0, 0, 0, 0};

    bool changeMaterials = true;
    std::vector<ColorElement> materials;

    // Records the present colours as the authored ones.
    virtual void GetColors();
    virtual void DefaultColors();
    virtual void RandomColors();
    virtual void NextColor();
    // Background and fog (not the materials) back to their defaults.
    virtual void SetColors();

    // The zone of the game data's level number (0 without game data).
    int ZoneIndex() const;

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDestroyed() override;
    void OnValidate() override;

protected:
    int _previousLevelNumber = 1;
    bool _awake = false;
    bool _isModified = false;

private:
    void OnGameStart();
    void StartColors();
    void CheckNextColors();
    // Hue turned by `offset` hundredths of the circle; saturation and value kept, alpha 1.
    static engine::Color ColorOffset(engine::Color colour, int offset);

    int ZoneLength() const;
    int LevelNumber() const;
    // Shifts materials, background and fog by one hue offset. `background` is the new
    // background colour, or none to derive it from the camera's present one.
    void ApplyOffset(int offset, const engine::Color* background);
    // The scene's main camera; warns when there is none.
    engine::Camera* BackgroundCamera() const;
};

}  // namespace game
