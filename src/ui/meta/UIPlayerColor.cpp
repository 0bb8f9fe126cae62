/*
 * Lets the player step through the colour table's hues and moves the chosen one to the front of
 * the table's runtime order. `_index` points into `_hues`, a copy taken at creation, and is kept
 * in PlayerPrefs. A button press also flags the game instance, which makes the matchmaking screen
 * reload the level.
 */
#include "ui/meta/UIPlayerColor.h"

#include "battle/units/ColorData.h"
#include "core/GameData.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace game {

namespace {
// Compares the squared distance, so 1e-10 allows a difference of about 1e-5 and absorbs float
// rounding.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

// Leaves out the hues and the index, which OnCreate loads for each object.
UIPlayerColor::UIPlayerColor(const UIPlayerColor& other)
    : TavikBehavior(other),
      colorImage(other.colorImage),
      nextButton(other.nextButton),
      previousButton(other.previousButton) {}

ColorData* UIPlayerColor::Table() const {
    game::GameData* data = gameData();
    return data ? data->colorData.Get() : nullptr;
}

void UIPlayerColor::OnCreate() {
    _index = engine::PlayerPrefs::GetInt(IndexKey, 0);
    // The order of this copy stays fixed, so `_index` keeps naming the same hue while the runtime
    // order changes.
    if (const ColorData* table = Table()) _hues = table->hues;
    if (_index < 0 || _index >= static_cast<int>(_hues.size())) {
        // Warns only about a stored index; without one, an empty table is passed over silently.
        if (engine::PlayerPrefs::HasKey(IndexKey))
            engine::Log::Warning(std::string(IndexKey) + " " + std::to_string(_index) + " names no hue of the " +
                                     std::to_string(_hues.size()) + "; the first is used",
                                 this);
        _index = 0;
    }
    if (engine::Button* next = nextButton.Get()) next->onClick.AddListener(this, [this] { NextColor(); });
    if (engine::Button* previous = previousButton.Get())
        previous->onClick.AddListener(this, [this] { PreviousColor(); });
    RefreshColor();
}

void UIPlayerColor::RefreshColor() {
    ColorData* table = Table();
    if (!table || _hues.empty()) return;
    const engine::Color chosen = _hues[static_cast<size_t>(_index)];
    std::vector<engine::Color> order = _hues;
    // Takes the last entry equal to the chosen hue and rotates it to the front, while the others
    // keep their order: A B C D with index 2 becomes C A B D.
    for (size_t i = order.size(); i-- > 0;) {
        if (!SameColor(order[i], chosen)) continue;
        std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i),
                    order.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        break;
    }
    table->SetRuntimeHues(std::move(order));
    if (engine::Image* image = colorImage.Get()) image->set_color(chosen);
    engine::PlayerPrefs::SetInt(IndexKey, _index);
}

void UIPlayerColor::NextColor() {
    if (_hues.empty()) return;
    // Wraps at the end: with four hues, 3 is followed by 0, and PreviousColor goes from 0 to 3.
    _index = _index + 1 >= static_cast<int>(_hues.size()) ? 0 : _index + 1;
    Changed();
}

void UIPlayerColor::PreviousColor() {
    if (_hues.empty()) return;
    _index = _index - 1 < 0 ? static_cast<int>(_hues.size()) - 1 : _index - 1;
    Changed();
}

void UIPlayerColor::Changed() {
    RefreshColor();
    if (auto* instance = gameInstance()) instance->hasChangedPlayerColor = true;
}

// Gives the table its original order back, so the player's choice does not outlive this object
// there.
void UIPlayerColor::OnDestroyed() {
    if (ColorData* table = Table(); table && !_hues.empty()) table->SetRuntimeHues(_hues);
}

}  // namespace game
