/*
 * Supplies what entries share whatever their type: a short name taken from the runtime type, and
 * the gate test.
 */
#include "feedback/FeedbackData.h"

#include "feedback/FeedbackObject.h"

#include "engine/core/TypeName.h"

#include <typeinfo>

namespace game {

namespace {
void EraseAll(std::string& text, const std::string& part) {
    // Searching from the start again also removes a match formed by the cut: "DaDatata" becomes
    // "Data", then nothing. `part` must not be empty, or the loop never ends.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}
}  // namespace

std::string FeedbackData::myName() const {
    std::string name = engine::TypeName(typeid(*this));
    EraseAll(name, "Data");
    EraseAll(name, "Feedback");
    return name;
}

void FeedbackData::Initialise(FeedbackObject* asset) { feedbackObject = asset; }

bool FeedbackData::GateOpen(bool enabled, bool useTavikBool, const engine::Ref<TavikBool>& smartEnabled, bool closedWhen) {
    if (!enabled) return false;
    // A missing switch leaves the gate open.
    return !(useTavikBool && smartEnabled && smartEnabled->value() == closedWhen);
}

bool FeedbackData::PassesGate() const { return GateOpen(enabled, useTavikBool, smartEnabled, reserve); }

}  // namespace game
