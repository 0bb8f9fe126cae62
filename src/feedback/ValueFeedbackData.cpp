/*
 * Remembers the asset and lets it pick the record; a null asset is stored too but leaves the flag
 * unchanged.
 */
#include "feedback/ValueFeedbackData.h"

#include "feedback/FeedbackObject.h"

namespace game {

FeedbackTween& ValueFeedbackData::settings() const {
    return FeedbackObject::SettingsFor(feedbackObject.Get(), *localSettings);
}

void ValueFeedbackData::OnGlobalSettings(FeedbackObject* asset) {
    feedbackObject = asset;
    if (asset) localSettings->useGlobalSettings = asset->useGlobalSettings;
}

}  // namespace game
