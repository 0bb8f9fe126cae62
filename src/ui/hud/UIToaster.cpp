/*
 * Announces kills and joins as a short animated message on its own HUD object. A kill event
 * reaches OnCaptainKill, which hands a template, names and colours to Show; Show formats them,
 * fills the label and starts a grow and a delayed shrink. The object starts at scale zero and
 * returns there, so it is invisible between messages without being deactivated.
 */
#include "ui/hud/UIToaster.h"

#include "battle/units/CaptainController.h"
#include "core/GameData.h"
#include "core/TavikFloat.h"

#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kGrowDuration = 0.5f;
constexpr float kShrinkDuration = 0.5f;
// How long the toast holds per space-separated piece of its text.
constexpr float kHoldPerPiece = 0.5f;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search resumes after the inserted text, so a replacement that itself contains the search
    // string cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void UIToaster::OnCreate() {
    transform()->set_localScale(engine::Vector3::zero());
}

void UIToaster::OnFirstFrame() {
    // The handler captures this, so the token is kept for OnDestroyed to remove it before the
    // object goes.
    _killToken = CaptainController::OnCaptainKill().Subscribe(
        this, [this](CaptainController* victim, CaptainController* killer) { OnCaptainKill(victim, killer); });
}

void UIToaster::OnDestroyed() {
    CaptainController::OnCaptainKill().Unsubscribe(_killToken);
}

void UIToaster::OnCaptainKill(CaptainController* victim, CaptainController* killer) {
    if (!victim || !killer) return;
    Show("%0% killed %1%", {killer->username, victim->username}, {killer->Color(), victim->Color()});
}

void UIToaster::OnCaptainJoined(CaptainController* captain) {
    const GameData* data = GameData::Instance();
    if (!captain || !data || TavikFloat::ValueOf(data->levelDuration) <= 5) return;
    Show("%0% joined", {captain->username});
}

std::string UIToaster::Format(const std::string& text, const std::vector<std::string>& values,
                              const std::vector<engine::Color>& colors) {
    std::string result = text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string value = values[i];
        std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
        if (i < colors.size()) {
            const std::string hex = engine::ColorUtility::ToHtmlStringRGB(colors[i]);
            value = "<color=#" + hex + ">" + value + "</color>";
        }
        std::string token("%");
        token += std::to_string(i);
        token += '%';
        ReplaceAll(result, token, value);
    }
    return result;
}

void UIToaster::Show(const std::string& text, const std::vector<std::string>& values,
                     const std::vector<engine::Color>& colors) {
    const std::string shown = Format(text, values, colors);
    if (engine::Text* label = textMesh.Get()) label->set_text(shown);
    engine::Transform* t = transform();
    // Without this, the shrink of an earlier message, still waiting on its delay, would close the
    // new text early.
    engine::Tweens::Kill(t, true);
    const auto pieces = 1 + std::count(shown.begin(), shown.end(), ' ');
    engine::TweenShortcuts::Scale(t, 1.0f, kGrowDuration).SetEase(engine::Ease::OutBack);
    // Both tweens are started together, so the delay includes the growth. "Ann killed Bob" has two
    // spaces, so three pieces: the shrink begins at 1.5 s, one second after the growth ends. The
    // colour tags hold no spaces and add nothing, but spaces inside a username do.
    engine::TweenShortcuts::Scale(t, 0.0f, kShrinkDuration)
        .SetEase(engine::Ease::InBack)
        .SetDelay(kHoldPerPiece * static_cast<float>(pieces));
}

}  // namespace game
