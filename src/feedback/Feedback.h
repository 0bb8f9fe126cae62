#pragma once

#include "feedback/FeedbackRuntimeObject.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class FeedbackObject;

// Plays the game data's feedback assets by name.
class Feedback {
public:
    // Plays the asset of that name and returns its occurrence at once (never null): every entry
    // that passes its gates gets PreExecute inside this call and Execute at the end of the
    // frame, so setters called on the result in the same frame reach the entries first. A name
    // without an asset logs "Feedback <name> not found." and gives an empty occurrence.
    static std::shared_ptr<FeedbackRuntimeObject> Execute(const std::string& name);

    // Rebuilds the name table from the game data's list; the first asset of a name wins.
    // Retrigger locks are kept: a miss on one name must not release the others.
    static void BuildDictionary();

    // Names of the non-empty assets of the game data's list at first use (none without game
    // data then); for pickers, not read at run time.
    static const std::optional<std::vector<std::string>>& FeedbackNames();

    // True while the name is under its retrigger lock.
    static bool IsLocked(const std::string& name);

    // Forgets the name table and every lock (tests).
    static void ResetForTests();

private:
    static engine::Routine LockRoutine(std::string name, float delay);
    static engine::Routine EndOfFrameRoutine(std::shared_ptr<FeedbackRuntimeObject> runtime);

    static inline std::unordered_map<std::string, engine::Ref<FeedbackObject>> feedbacks;
    // The names under a retrigger lock, each with the routine that releases it. A lock whose
    // routine no longer runs (its host went) counts as released.
    static inline std::unordered_map<std::string, engine::RoutineHandle> delayedFeedbacks;
    static inline std::optional<std::vector<std::string>> _feedbackNames;
    static inline bool _namesRead = false;
};

// The same player under a second name; both are used.
class FeedbackDispatcher {
public:
    static std::shared_ptr<FeedbackRuntimeObject> Execute(const std::string& name) { return Feedback::Execute(name); }
};

}  // namespace game
