#pragma once

#include "core/TavikBool.h"

#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class FeedbackObject;
class FeedbackRuntimeObject;

// One effect entry of a feedback asset. The asset holds the authored entries; every play works
// on clones (`Clone`), which copy value fields and share referenced objects (settings records,
// templates, curves) with the authored entry.
class FeedbackData : public std::enable_shared_from_this<FeedbackData> {
public:
    FeedbackData() = default;
    virtual ~FeedbackData() = default;

    bool enabled = true;
    bool useTavikBool = false;
    // With the gate on, the entry is skipped while `smartEnabled` equals this.
    bool reserve = false;
    engine::Ref<TavikBool> smartEnabled;
    bool hasInit = false;
    engine::Ref<engine::GameObject> target;
    // The asset of the running occurrence, set on the clone just before PreExecute.
    engine::Ref<FeedbackObject> feedbackObject;
    // The occurrence, set on the clone just before Execute. Weak: the occurrence owns its clones.
    std::weak_ptr<FeedbackRuntimeObject> feedbackRuntimeObject;

    // The type name without "Data" and "Feedback" ("BlinkData" gives "Blink").
    std::string myName() const;

    // Stores the asset; the post-processing entries also capture the camera's values once.
    virtual void Initialise(FeedbackObject* asset);
    // Inside Feedback::Execute, before the caller's setters.
    virtual void PreExecute() = 0;
    // At the end of the frame of the play, after the caller's setters.
    virtual void Execute() = 0;
    // Editor hook; nothing at run time calls it.
    virtual void OnGlobalSettings(FeedbackObject* asset) = 0;
    virtual std::shared_ptr<FeedbackData> Clone() const = 0;
    // Ends what the play left running (a looping sound); most entries have nothing to end.
    virtual void Stop() {}

    // The entry's own switch gate: true when the entry may run now.
    bool PassesGate() const;
    // The gate shared by assets and entries: off when disabled, or when the switch is set, in
    // use and reads `closedWhen`.
    static bool GateOpen(bool enabled, bool useTavikBool, const engine::Ref<TavikBool>& smartEnabled, bool closedWhen);

protected:
    FeedbackData(const FeedbackData&) = default;
    FeedbackData& operator=(const FeedbackData&) = default;
};

// The field-by-field clone every entry type shares.
template <class Derived, class Base = FeedbackData>
class FeedbackDataClone : public Base {
public:
    std::shared_ptr<FeedbackData> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace game
