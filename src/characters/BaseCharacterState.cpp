/*
 * Runs the life of one character state. Init ties it to its controller once and fills the lists of
 * abilities and needed states that the switching code walks, so it has to come first. SetActive
 * then switches the needed states, the abilities' hooks and the object in a fixed order, and tells
 * the controller nothing itself. Enable and Disable take the other way round and ask the
 * controller by name and layer. While the state is off, the controller's OnUpdate drives
 * UpdateDisabled.
 */
#include "characters/BaseCharacterState.h"

#include "battle/units/CharacterController.h"
#include "characters/BaseAbility.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

namespace {

// Whether `object` and every object between it and `top` are switched on.
bool ActiveUpTo(const engine::GameObject* object, const engine::GameObject* top) {
    // The flags of both ends count, and parents above `top` are not looked at. An ability that is
    // on, but sits beneath a switched-off child of the state, gives false.
    for (const engine::Transform* t = object->transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        if (t->gameObject() == top) return true;
    }
    return true;
}

}  // namespace

std::string BaseCharacterState::stateName() const { return gameObject() ? gameObject()->name : std::string(); }

void BaseCharacterState::Init() {
    if (_hasInit || !engine::Application::isPlaying()) return;
    // Set before the work, so a nested call during the setup returns at once. Outside play the
    // flag stays false, and the real setup can still happen later.
    _hasInit = true;
    _characterController = GetComponentInParent<CharacterController>(true);
    abilities.clear();
    for (BaseAbility* ability : gameObject()->GetComponentsInChildren<BaseAbility>(true))
        if (ActiveUpTo(ability->gameObject(), gameObject())) abilities.emplace_back(ability);
    _neededStates.clear();
    if (CharacterController* controller = _characterController.Get()) {
        // The event belongs to the controller, so the inactive step arrives even though this
        // state's own object is off.
        _updateToken = controller->OnUpdate.Subscribe(this, [this] { UpdateDisabled(); });
        // Names are resolved once, to the first state that matches; a name the controller does not
        // list is dropped without a message.
        for (const std::string& needed : neededStates) {
            for (const auto& s : controller->states) {
                if (s && s->stateName() == needed) {
                    _neededStates.push_back(s);
                    break;
                }
            }
        }
    }
    // Abilities under a state that starts off are created only when it is first entered: give
    // them their controller and state now, so that their inactive-state hooks are in place.
    for (const auto& ability : abilities)
        if (ability) ability->Init();
    // Comes last, and matches isActive, which starts as false.
    gameObject()->SetActive(false);
}

void BaseCharacterState::Reset() { RefreshCharacterStates(); }

void BaseCharacterState::OnValidate() {
    if (engine::Application::isPlaying()) return;
    if (!_characterController) _characterController = GetComponentInParent<CharacterController>(true);
    CharacterController* controller = _characterController.Get();
    if (!controller) return;
    // A state already in the list triggers no refresh, so editing its values does not rebuild the
    // list each time.
    const auto& list = controller->states;
    const bool listed = std::any_of(list.begin(), list.end(), [this](const auto& s) { return s.Get() == this; });
    if (!listed) RefreshCharacterStates();
}

void BaseCharacterState::OnCreate() { Init(); }

void BaseCharacterState::OnDestroyed() {
    isDestroyed = true;
    if (CharacterController* controller = _characterController.Get()) {
        // Without this the controller's event would still call into a destroyed state. A token of
        // 0 means Init never subscribed.
        if (_updateToken) controller->OnUpdate.Unsubscribe(_updateToken);
        controller->OnStateDestroyed(this);
    }
}

void BaseCharacterState::RefreshCharacterStates() {
    if (!_characterController) _characterController = GetComponentInParent<CharacterController>(true);
    if (CharacterController* controller = _characterController.Get()) controller->RefreshStates();
}

void BaseCharacterState::SetActive(bool active) {
    Init();
    // A hook may destroy this state; the reference then tests false and the method leaves before
    // touching its members.
    engine::Ref<BaseCharacterState> self(this);
    if (isActive && !active) {
        SetNeededStates(false);
        OnStateExit();
        if (!self) return;
        gameObject()->SetActive(false);
    } else if (!isActive && active) {
        SetNeededStates(true);
        // The enter hooks run before the object is switched on, the exit hooks while it is still
        // on.
        OnStateEnter();
        if (!self) return;
        gameObject()->SetActive(true);
    }
    if (!self) return;
    // Changed last, so hooks and listeners still read the old value. Asking for the current value
    // changes nothing.
    isActive = active;
}

void BaseCharacterState::SetNeededStates(bool active) {
    // Walks a copy, since the hooks set off below may change the list.
    const auto needed = _neededStates;
    for (const auto& s : needed)
        if (s && s->isActive != active) s->SetActive(active);
}

void BaseCharacterState::OnStateEnter() {
    const auto list = abilities;
    for (const auto& ability : list)
        if (ability) ability->OnStateEnter();
    OnStateEntered.Invoke();
}

void BaseCharacterState::OnStateExit() {
    const auto list = abilities;
    for (const auto& ability : list)
        if (ability) ability->OnStateExit();
    OnStateExited.Invoke();
}

void BaseCharacterState::UpdateDisabled() {
    if (isActive || isMuted) return;
    Init();
    OnStateUpdateDisabled.Invoke();
}

void BaseCharacterState::Enable() {
    if (!engine::Application::isPlaying()) return;
    Init();
    // The last argument is overrideBlocking: a wired event asks to pass over blocking, which
    // BaseClimbAbility::StartClimbing does not.
    if (CharacterController* controller = _characterController.Get()) controller->SetState(stateName(), layerName, true);
}

void BaseCharacterState::Disable() {
    if (!engine::Application::isPlaying()) return;
    Init();
    if (CharacterController* controller = _characterController.Get()) controller->DisableState(stateName(), layerName);
}

void BaseCharacterState::SetActiveByDefault() { Init(); }

std::vector<std::string> BaseCharacterState::GetCharacterStates() const {
    std::vector<std::string> names;
    if (CharacterController* controller = _characterController.Get())
        for (const auto& s : controller->states)
            if (s) names.push_back(s->stateName());
    return names;
}

engine::Color BaseCharacterState::GetMutedColor() const {
    return isMuted ? engine::Color(1, 0.92156863f, 0.015686275f, 1) : engine::Color(1, 1, 1, 1);
}

bool BaseCharacterState::IsValidName() const {
    CharacterController* controller = _characterController.Get();
    if (!controller) return true;
    const std::string own = stateName();
    int count = 0;
    // The state counts itself when listed, so 1 is normal and an unlisted state gives 0. Two
    // states named "Run" give 2 and are both invalid, as lookups by name stop at the first match.
    for (const auto& s : controller->states)
        if (s && s->stateName() == own) ++count;
    return count <= 1;
}

CharacterController* BaseCharacterState::characterController() const { return _characterController.Get(); }

}  // namespace game
