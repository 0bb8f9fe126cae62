#include "feedback/Feedback.h"

#include "core/BaseGameData.h"
#include "feedback/FeedbackObject.h"

#include "engine/core/Log.h"

namespace game {

std::shared_ptr<FeedbackRuntimeObject> Feedback::Execute(const std::string& name) {
    auto runtime = std::make_shared<FeedbackRuntimeObject>();
    BaseGameData* data = BaseGameData::Instance();
    if (data)
        for (const engine::Ref<FeedbackObject>& feedback : data->feedbacks)
            if (feedback && feedback->name == name) return runtime;
    engine::Log::Error("Feedback " + name + " not found.");
    return runtime;
}

}  // namespace game
