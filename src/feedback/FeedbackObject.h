#pragma once

#include "core/TavikBool.h"
#include "feedback/FeedbackData.h"
#include "feedback/FeedbackTween.h"

#include "engine/core/Asset.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A named feedback asset: an ordered list of effect entries played together by
// Feedback::Execute(name). Entries of one concrete type appear at most once.
class FeedbackObject : public engine::Asset {
public:
    using engine::Asset::Asset;

    // Editor test key; nothing at run time reads it.
    engine::KeyCode executeKeyCode = engine::KeyCode::Space;
    bool enabled = true;
    bool useTavikBool = false;
    // With the gate on, the asset is skipped while `smartEnabled` equals this.
    bool reverse = false;
    engine::Ref<TavikBool> smartEnabled;
    // Seconds of game time before the same name plays again; 0 for no lock.
    float retriggerDelay = 0;
    bool useGlobalSettings = false;
    std::shared_ptr<FeedbackTween> globalSettings = std::make_shared<FeedbackTween>("Global Settings");
    std::vector<std::shared_ptr<FeedbackData>> feedbacks;

    // Adds an authored entry and returns it, for content code.
    template <class T>
    T& Add() {
        auto entry = std::make_shared<T>();
        T& added = *entry;
        feedbacks.push_back(std::move(entry));
        return added;
    }

    // The settings a value-changing entry runs on: its own record, or the asset's global one
    // when the asset asks for it and the entry's record does not override it.
    static FeedbackTween& SettingsFor(const FeedbackObject* asset, FeedbackTween& localSettings);

    // The asset's own switch gate: true when it may play now.
    bool PassesGate() const;

    // Test button: plays this asset's name, targeting the player when there is one.
    void Execute();
};

}  // namespace game
