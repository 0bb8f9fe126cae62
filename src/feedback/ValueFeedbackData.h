#pragma once

#include "feedback/FeedbackData.h"
#include "feedback/FeedbackTween.h"

#include <memory>

namespace game {

// Base of the entries that animate one value through a start/hold/end record: field of view,
// slow motion and the post-processing parameters. Clones share the record, and with it the
// running animations it tracks.
class ValueFeedbackData : public FeedbackData {
public:
    std::shared_ptr<FeedbackTween> localSettings = std::make_shared<FeedbackTween>("Settings");

    // The record in force: this entry's own, or its asset's global settings.
    FeedbackTween& settings() const;
    // Editor hook: mirrors the asset's choice into the record for the inspector.
    void OnGlobalSettings(FeedbackObject* asset) override;
    void PreExecute() override {}
};

}  // namespace game
