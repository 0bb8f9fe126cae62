#pragma once

#include "feedback/FeedbackRuntimeObject.h"

#include <memory>
#include <string>

namespace game {

class Feedback {
public:
    // Plays the game data's feedback asset of that name. Always returns a run-time object; a name
    // without an asset logs "Feedback <name> not found." and gives an empty one.
    static std::shared_ptr<FeedbackRuntimeObject> Execute(const std::string& name);
};

}  // namespace game
