/*
 * Decides which gate and settings apply to an asset, and plays it through Feedback.
 */
#include "feedback/FeedbackObject.h"

#include "characters/BaseCharacterController.h"
#include "core/BaseGameData.h"
#include "feedback/Feedback.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"

namespace game {

bool FeedbackObject::PassesGate() const { return FeedbackData::GateOpen(enabled, useTavikBool, smartEnabled, reverse); }

FeedbackTween& FeedbackObject::SettingsFor(const FeedbackObject* asset, FeedbackTween& localSettings) {
    // The shared record itself is returned, not a copy, so a change made through it reaches the
    // other entries using it.
    if (asset && asset->useGlobalSettings && !localSettings.overrideGlobalSettings && asset->globalSettings)
        return *asset->globalSettings;
    return localSettings;
}

void FeedbackObject::Execute() {
    if (!engine::Application::isPlaying()) return;
    // Played by name, so of two assets sharing one, the first listed runs.
    std::shared_ptr<FeedbackRuntimeObject> runtime = Feedback::Execute(name);
    BaseGameData* data = BaseGameData::Instance();
    if (data && data->player) runtime->SetTarget(data->player->gameObject());
}

}  // namespace game
