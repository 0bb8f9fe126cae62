/*
 * Keeps a map from names to callback lists, filled by BindEvent and run by DispatchEvent, which
 * animation clips can reach once the constructor has registered it with the engine. Dispatching or
 * reading an unknown name stores an entry with one empty callback, so the map grows with the names
 * asked for, and a later BindEvent appends behind that placeholder.
 */
#include "util/behaviours/AnimationEvents.h"

#include "util/utilities/InvariantText.h"

#include "engine/anim/AnimationEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// The function-local static makes the registration run once, at the first construction, however
// many components follow.
void RegisterReceiver() {
    static const bool registered = [] {
        engine::AnimationEventReceivers::Register<AnimationEvents>("DispatchEvent", &AnimationEvents::DispatchEvent);
        return true;
    }();
    (void)registered;
}

}  // namespace

AnimationEvents::AnimationEvents() {
    RegisterReceiver();
}

AnimationEvents::AnimationEvents(const AnimationEvents& other) : engine::Behaviour(other), isVerbose(other.isVerbose) {}

const TavikAction& AnimationEvents::DefaultAction() {
    static const TavikAction action = TavikAction::Static([] {});
    return action;
}

void AnimationEvents::OnCreate() {
    if (!GetComponent<engine::Animator>()) gameObject()->AddComponent<engine::Animator>();
}

void AnimationEvents::CreateIfEmpty(const std::string& name, const TavikAction& action) {
    if (_events.contains(name)) return;
    if (isVerbose) engine::Log::Info("Creating " + name, this);
    _events[name] = Action{action};
}

void AnimationEvents::DispatchEvent(const std::string& name) {
    CreateIfEmpty(name, DefaultAction());
    // A copy: a callback may bind or destroy.
    const Action action = _events[name];
    // The count includes the placeholder: a name dispatched once and then bound twice logs 3,
    // whereas one bound twice from the start logs 2.
    if (isVerbose) engine::Log::Info("Dispatching " + std::to_string(action.size()) + " " + name, this);
    for (const TavikAction& callback : action) callback();
}

// The reference points into the map and stays valid while other names are added, but a later
// BindEvent under this name changes the list behind it, so don't hold iterators across one.
const AnimationEvents::Action& AnimationEvents::GetEvent(const std::string& name) {
    CreateIfEmpty(name, DefaultAction());
    return _events[name];
}

void AnimationEvents::BindEvent(const std::string& name, const TavikAction& action) {
    if (auto entry = _events.find(name); entry != _events.end())
        entry->second.push_back(action);
    else
        CreateIfEmpty(name, action);
    if (isVerbose) {
        // No method names without reflection: the kind of callback and its target stand in.
        const std::string description = action.IsStatic() ? "static callback" : "instance callback";
        const engine::Object* target = action.Target().Managed();
        engine::Log::Info(
            "Binding " + name + " to " + description + " (" + TavikUtilities::ToStringInvariant(target) + ")", this);
    }
}

}  // namespace game
