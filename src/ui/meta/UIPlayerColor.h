#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ColorData;

// The team-colour picker: the player steps through the colour table's hues and team 0 takes
// the chosen one, the others keeping their authored order. The choice persists; the level
// takes it at the next matchmaking screen.
class UIPlayerColor : public TavikBehavior {
public:
    UIPlayerColor() = default;
    UIPlayerColor(const UIPlayerColor& other);

    static constexpr std::string_view IndexKey = "PlayerColorIndex";

    engine::Ref<engine::Image> colorImage;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    // The chosen hue's position in the authored order.
    int _index = 0;
    std::vector<engine::Color> _hues;

    void OnCreate() override;
    void OnDestroyed() override;

    void RefreshColor();
    void NextColor();
    void PreviousColor();

private:
    ColorData* Table() const;
    void Changed();
};

}  // namespace game
