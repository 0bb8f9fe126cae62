/*
 * Runs a character: its model and body references, its named states on layers, its death and its
 * part in ending a level. SetupStates, SetState and DisableState all switch states through
 * SetStateStatus, which keeps activeStates, the slot per layer and isDead in step. OnCreate finds
 * the renderer, body and collider before SetupStates, because entering a state runs code that may
 * use them. That code may also add or destroy states, so the switching loops walk copies of the
 * list and references are tested again between steps.
 */
#include "characters/BaseCharacterController.h"

#include "battle/units/CharacterController.h"
#include "battle/units/PlayerController.h"
#include "characters/BaseCharacterState.h"
#include "characters/camera/BaseCameraManager.h"
#include "core/BaseGameManager.h"
#include "core/GameData.h"
#include "core/TavikEvent.h"
#include "util/TavikExtensions.h"

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

namespace {

// The first component of type T on the object, else on its active descendants in hierarchy order.
template <class T>
T* FindOnSelfOrActiveChildren(const engine::GameObject* object) {
    if (!object) return nullptr;
    if (T* own = object->GetComponent<T>()) return own;
    for (T* found : object->GetComponentsInChildren<T>(false))
        if (found) return found;
    return nullptr;
}

}  // namespace

engine::Renderer* BaseCharacterController::Renderer() const {
    if (rendererType == RendererType::SkinnedMesh) return _skinnedMeshRenderer.Get();
    return meshRenderer.Get();
}

void BaseCharacterController::set_Renderer(engine::Renderer* renderer) {
    // Clears both renderer slots but leaves the animator and model as they were.
    if (!renderer) {
        meshRenderer.Reset();
        _skinnedMeshRenderer.Reset();
        return;
    }
    // Only the slot of the matching kind changes. Renderer() chooses the slot by rendererType, so
    // a renderer of the other kind is stored but not returned by it.
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) _skinnedMeshRenderer = skinned;
    if (auto* plain = dynamic_cast<engine::MeshRenderer*>(renderer)) meshRenderer = plain;
    engine::Animator* previous = _animator.Get();
    engine::Animator* found = renderer->GetComponentInParent<engine::Animator>(true);
    _animator = found;
    // A swapped model carries on where the old one was.
    if (previous && found && previous != found) TavikExtensions::CopyAnimatorState(found, previous);
    // With no animator above the renderer, _animator becomes null while the previous model
    // transform is kept.
    if (found) _characters = found->transform();
}

bool BaseCharacterController::isPlayer() const { return dynamic_cast<const PlayerController*>(this) != nullptr; }

void BaseCharacterController::Reset() {
    TavikBehavior::Reset();
    // Constraints, interpolation and the state list are set up only when the object has a body.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        TavikExtensions::AddConstraints(body, engine::RigidbodyConstraints::FreezeRotation);
        body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
        RefreshStates();
    }
}

void BaseCharacterController::OnCreate() {
    if (auto* data = gameData()) {
        if (data->onLevelEnd) data->onLevelEnd->BindListener(TavikAction(this, &BaseCharacterController::OnLevelEnd));
        if (data->onLevelStart)
            data->onLevelStart->BindListener(TavikAction(this, &BaseCharacterController::OnLevelStart));
        if (data->onLevelComplete)
            data->onLevelComplete->BindListener(TavikAction(this, &BaseCharacterController::OnLevelComplete));
    }
    // An assigned plain renderer wins over the search, while a skinned one is always searched for.
    // Both go through set_Renderer, because that also finds the animator and the model transform.
    if (rendererType == RendererType::PlainMesh) {
        engine::Renderer* chosen = meshRenderer.Get();
        if (!chosen) chosen = FindOnSelfOrActiveChildren<engine::MeshRenderer>(gameObject());
        set_Renderer(chosen);
    } else {
        set_Renderer(FindOnSelfOrActiveChildren<engine::SkinnedMeshRenderer>(gameObject()));
    }
    _rigidbody = GetComponent<engine::Rigidbody>();
    if (auto* data = gameData()) _camera = data->GetManager<BaseCameraManager>();
    if (!collider) collider = FindOnSelfOrActiveChildren<engine::Collider>(gameObject());
    SetupStates();
}

// LevelFinished ignores a character that is Finished and otherwise advances from Ongoing or
// Ending, so this also readies the character for another level.
void BaseCharacterController::OnLevelStart() { _levelState = LevelState::Ongoing; }

void BaseCharacterController::OnLevelComplete() {}

void BaseCharacterController::OnLevelEnd() {
    auto* data = gameData();
    // Missing game data counts as a loss.
    if (data && data->winner.Get() == this)
        OnWin();
    else
        OnLose();
}

void BaseCharacterController::OnFrame() {
    // Keeps horizontal movement only: a body moving at (3,-9,4) gives (3,0,4). It is refreshed
    // before OnUpdate, so listeners see this frame's value; without a body the last value stays.
    if (auto* body = _rigidbody.Get()) {
        const engine::Vector3 v = body->velocity();
        velocity = engine::Vector3(v.x, 0, v.z);
    }
    OnUpdate.Invoke();
}

void BaseCharacterController::Death() {
    if (isDead) return;
    // Blocking is respected, so an active state can refuse death. SetStateStatus sets isDead when
    // "Dead" is switched on, and the next test reads that to learn the outcome.
    SetState("Dead", DefaultStateLayerName, false);
    // A refused "Dead" leaves the character alive: no notice, no failed level.
    if (!isDead) return;
    // Listeners hear of any character's death, but only the player's fails the level.
    OnDeath.Invoke();
    if (!isPlayer()) return;
    auto* data = gameData();
    BaseGameManager* manager = nullptr;
    if (data && data->TryGetManager(manager) && manager) manager->LevelFail(true);
}

// Ends the level in one or two steps. From Ongoing, a call with false moves to Ending and the
// player reports LevelComplete(false); a second call moves to Finished and reports
// LevelComplete(true). A call with true goes straight to Finished, and calls after that do
// nothing.
void BaseCharacterController::LevelFinished(bool endLevel) {
    if (_levelState == LevelState::Finished) return;
    if (endLevel || _levelState == LevelState::Ending)
        _levelState = LevelState::Finished;
    else if (_levelState == LevelState::Ongoing)
        _levelState = LevelState::Ending;
    // The level state has already advanced at this point, even if no manager is found.
    auto* data = gameData();
    BaseGameManager* manager = nullptr;
    if (!data || !data->TryGetManager(manager) || !manager) return;
    // The first character to finish stays the winner. It is recorded before the manager is told,
    // so OnLevelEnd can already compare against it if the level ends during that call.
    if (!data->winner) data->winner = this;
    if (isPlayer()) {
        if (_levelState == LevelState::Finished)
            manager->LevelComplete(true);
        else if (_levelState == LevelState::Ending)
            manager->LevelComplete(false);
    } else {
        // A character other than the player finishing fails the level, at the Ending step as well
        // as at Finished.
        manager->LevelFail(true);
    }
}

void BaseCharacterController::OnDestroyed() {
    // Tweens on the object and on its model are stopped here so they do not outlive the character;
    // the model may be a different transform.
    engine::Tweens::Kill(transform());
    if (auto* model = _characters.Get()) engine::Tweens::Kill(model);
}

void BaseCharacterController::SetupStates() {
    _statesDictionary.clear();
    // A copy: switching runs state code that may change the list.
    const auto list = states;
    for (const auto& ref : list) {
        BaseCharacterState* state = ref.Get();
        if (!state) continue;
        const std::string stateName = state->stateName();
        // The first of two states sharing a name keeps the index entry.
        if (!_statesDictionary.contains(stateName) || !_statesDictionary[stateName])
            _statesDictionary[stateName] = state;
        if (!state->isActiveByDefault || state->isMuted) SetStateStatus(state, false);
    }
    // Defaults are switched on in a second pass. By then the name index is complete, and the first
    // pass can no longer erase a name that a default has added. This pass does not clear layers
    // itself: of two defaults on one layer, the later takes the slot.
    for (const auto& ref : list) {
        BaseCharacterState* state = ref.Get();
        if (state && state->isActiveByDefault && !state->isMuted) SetStateStatus(state, true);
    }
}

// Switches to a named state if nothing refuses it. A name already active on any layer returns at
// once. layerName steers the blocking test, the clearing and the layer of a recreated state, while
// the active slot is filed under the state's own layerName.
void BaseCharacterController::SetState(const std::string& stateName, const std::string& layerName,
                                       bool overrideBlocking) {
    if (HasState(stateName, layerName)) return;
    auto entry = _statesDictionary.find(stateName);
    if (entry == _statesDictionary.end()) {
        engine::Log::Error("The state " + stateName + " doesn't exists on " +
                               (gameObject() ? gameObject()->name : std::string()),
                           this);
        return;
    }
    engine::Ref<BaseCharacterState> target = entry->second;
    // A known name whose state no longer exists gets a new plain state.
    if (!target) target = AddState(stateName, layerName);
    if (!target || target->isMuted) return;
    // Every refusal comes before the first switch, so a refused call leaves the active states
    // alone. Only the state holding each layer's slot is asked. overrideBlocking skips these
    // tests, but a muted target is still refused.
    if (!overrideBlocking) {
        for (const auto& [layer, activeRef] : _activeStatesDictionary) {
            BaseCharacterState* active = activeRef.Get();
            if (!active) continue;
            if (active->blockAllStates) return;
            if (active->blockLayerStates && active->layerName == layerName) return;
            if (std::find(active->blockedStates.begin(), active->blockedStates.end(), stateName) !=
                active->blockedStates.end())
                return;
        }
    }
    const auto list = states;
    // The target is part of this pass and of the layer pass below, so it may be switched off here
    // before being switched on at the end.
    if (target->blockAllStates) {
        for (const auto& s : list)
            if (s) SetStateStatus(s.Get(), false);
    }
    if (target && target->blockLayerStates) {
        for (const auto& s : list)
            if (s && s->layerName == layerName) SetStateStatus(s.Get(), false);
    }
    if (!target) return;
    // Copied because exit code run by the loop may destroy the target that owns the list.
    const std::vector<std::string> blocked = target->blockedStates;
    for (const auto& s : list)
        if (s && std::find(blocked.begin(), blocked.end(), s->stateName()) != blocked.end())
            SetStateStatus(s.Get(), false);
    // Leaves one state per layer: entering a state switches off the active others on layerName,
    // while states on other layers stay active unless blocked above.
    for (const auto& s : list)
        if (s && s.Get() != target.Get() && s->isActive && s->layerName == layerName) SetStateStatus(s.Get(), false);
    if (!target) return;
    SetStateStatus(target.Get(), true);
    // Enter code may have destroyed the target, in which case no change is announced.
    if (target) OnStateChanged.Invoke(target.Get());
}

void BaseCharacterController::DisableState(const std::string& stateName, const std::string& layerName) {
    if (!activeStates.contains(stateName)) return;
    engine::Ref<BaseCharacterState> state = FirstStateNamed(stateName);
    if (!state) state = AddState(stateName, layerName);
    if (!state) return;
    SetStateStatus(state.Get(), false);
    if (!state) return;
    // The fallback is requested without override, so a muted or blocked one is not entered.
    if (BaseCharacterState* fallback = GetFallbackState(state.Get()))
        SetState(fallback->stateName(), DefaultStateLayerName, false);
}

// Creates a state object under the child named "States", else beside the first live state that has
// a transform, else directly under the character. It is added to both the list and the name index,
// so SetState and FirstStateNamed can find it; an existing index entry is replaced.
BaseCharacterState* BaseCharacterController::AddState(const std::string& stateName, const std::string& layerName) {
    engine::Transform* parent = nullptr;
    if (engine::Transform* own = transform()) {
        for (engine::Transform* child : own->children())
            if (child->gameObject()->name == "States") {
                parent = child;
                break;
            }
    }
    if (!parent) {
        for (const auto& s : states)
            if (s && s->transform()) {
                parent = s->transform()->parent();
                break;
            }
    }
    if (!parent) parent = transform();
    auto* object = engine::GameObject::Create(stateName);
    object->transform()->SetParent(parent, false);
    TavikExtensions::ResetTransform(object->transform());
    auto* state = object->AddComponent<BaseCharacterState>();
    state->layerName = layerName;
    states.emplace_back(state);
    _statesDictionary[stateName] = state;
    return state;
}

void BaseCharacterController::SetStateStatus(BaseCharacterState* state, bool isActive) {
    if (!state) return;
    engine::Ref<BaseCharacterState> ref(state);
    // Read first: the state's own enter or exit code may destroy it.
    const std::string stateName = state->stateName();
    const std::string layer = state->layerName;
    state->SetActive(isActive);
    if (isActive)
        activeStates.insert(stateName);
    else
        activeStates.erase(stateName);
    // The slot holds the state switched on last in this layer. Switching off a state clears it
    // only if that state still owns it: after A on, B on, A off, the slot still holds B.
    auto& slot = _activeStatesDictionary[layer];
    if (isActive)
        slot = ref;
    else if (slot.handle() == ref.handle())
        slot.Reset();
    // isDead follows the state both ways, so leaving "Dead" makes the character alive again.
    if (stateName == "Dead") isDead = isActive;
}

void BaseCharacterController::OnStateDestroyed(BaseCharacterState* state) {
    if (!state) return;
    // Also sweeps out references that are already empty. The name index is left alone, which lets
    // SetState recreate the state by name.
    std::erase_if(states, [state](const engine::Ref<BaseCharacterState>& s) { return !s || s.Get() == state; });
    // An inactive state has nothing to withdraw from the active names and slots.
    if (!state->isActive) return;
    const std::string stateName = state->stateName();
    activeStates.erase(stateName);
    const engine::ObjectHandle handle = state->GetHandle();
    for (auto& [layer, slot] : _activeStatesDictionary)
        if (slot.handle() == handle) slot.Reset();
    if (stateName == "Dead") isDead = false;
}

BaseCharacterState* BaseCharacterController::GetFallbackState(BaseCharacterState* state) {
    if (!state) return nullptr;
    // A named override is final: if no state has that name the result is null, and the layer's
    // defaults are not tried.
    if (state->overrideFallbackState && !TavikExtensions::IsNullOrEmpty(state->fallbackState))
        return FirstStateNamed(state->fallbackState);
    for (const auto& s : states)
        if (s && s.Get() != state && s->layerName == state->layerName && s->isActiveByDefault) return s.Get();
    // Reached, for example, when a layer's only default is the state being left; DisableState then
    // leaves the layer without a replacement.
    return nullptr;
}

BaseCharacterState* BaseCharacterController::GetActiveState(const std::string& layerName) {
    auto it = _activeStatesDictionary.find(layerName);
    // Null both for a layer that was never used and for one whose slot is empty.
    return it == _activeStatesDictionary.end() ? nullptr : it->second.Get();
}

// The layer is ignored: names are tracked once per character, so a state active on any layer
// counts.
bool BaseCharacterController::HasState(const std::string& stateName, const std::string& /*layerName*/) {
    return activeStates.contains(stateName);
}

bool BaseCharacterController::HasState(const std::string& stateName) { return activeStates.contains(stateName); }

// This and the five handlers below pass physics callbacks on as events, so other objects can
// subscribe to this character's contacts.
void BaseCharacterController::OnContactEnter(const engine::Collision& collision) {
    if (!OnCollisionEntered.IsEmpty()) OnCollisionEntered.Invoke(collision);
}
void BaseCharacterController::OnContactStay(const engine::Collision& collision) {
    if (!OnCollisionStayed.IsEmpty()) OnCollisionStayed.Invoke(collision);
}
void BaseCharacterController::OnContactExit(const engine::Collision& collision) {
    if (!OnCollisionExited.IsEmpty()) OnCollisionExited.Invoke(collision);
}
void BaseCharacterController::OnOverlapEnter(engine::Collider* other) {
    if (!OnTriggerEntered.IsEmpty()) OnTriggerEntered.Invoke(other);
}
void BaseCharacterController::OnOverlapStay(engine::Collider* other) {
    if (!OnTriggerStayed.IsEmpty()) OnTriggerStayed.Invoke(other);
}
void BaseCharacterController::OnOverlapExit(engine::Collider* other) {
    if (!OnTriggerExited.IsEmpty()) OnTriggerExited.Invoke(other);
}

void BaseCharacterController::RefreshStates() {
    // Skipped during play, when AddState and OnStateDestroyed maintain the list.
    if (engine::Application::isPlaying() || !gameObject()) return;
    std::vector<engine::Ref<BaseCharacterState>> collected;
    for (BaseCharacterState* s : gameObject()->GetComponentsInChildren<BaseCharacterState>(true))
        if (!s->isDestroyed) collected.emplace_back(s);
    // The stable sort groups states by layer and keeps the found order within each. That order
    // matters: SetupStates indexes the first of two equal names, and GetFallbackState takes the
    // first matching default.
    std::stable_sort(collected.begin(), collected.end(),
                     [](const auto& a, const auto& b) { return a->layerName < b->layerName; });
    states = std::move(collected);
    TavikExtensions::SetDirty(this);
}

void BaseCharacterController::LogComponentSearch(int count, const std::string& typeName) {
    if (count == 0)
        engine::Log::Warning("There are no " + typeName, this);
    else
        engine::Log::Warning("There are " + std::to_string(count) + " " + typeName, this);
}

BaseCharacterState* BaseCharacterController::FirstStateNamed(const std::string& stateName) const {
    // Searches the list instead of the name index, so it can return a later live state when the
    // indexed one is gone.
    for (const auto& s : states)
        if (s && s->stateName() == stateName) return s.Get();
    return nullptr;
}

void BaseCharacterController::set_rigidbody(engine::Rigidbody* body) { _rigidbody = body; }

engine::Rigidbody* BaseCharacterController::rigidbody() const { return _rigidbody.Get(); }

engine::Animator* BaseCharacterController::animator() const { return _animator.Get(); }

BaseCameraManager* BaseCharacterController::cameraManager() const { return _camera.Get(); }

}  // namespace game
