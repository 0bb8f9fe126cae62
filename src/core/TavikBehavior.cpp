/*
 * Gives components a route to the game data, timed callbacks, and creation and removal that use
 * the object pool where it applies. Creation asks ObjectPooler about the original and falls back
 * to CopyObject; removal asks it about the instance and falls back to engine::Destroy. A delayed
 * return to the pool is built on WaitDelay. The template bodies live in this source, so the two
 * explicit instantiations at the end supply the code that other translation units link against.
 */
#include "core/TavikBehavior.h"

#include "battle/match/GameManager.h"
#include "core/BaseGameData.h"
#include "core/BaseGameManager.h"
#include "core/GameData.h"
#include "util/ObjectPooler.h"
#include "util/TavikCoroutiner.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace game {

template <class Base>
game::GameData* TavikBehaviorOn<Base>::gameData() const {
    // The member hides the type of the same name here, hence the qualified game::GameData for the
    // type. Nothing is cached: while the member is empty, each call looks up the global instance
    // again.
    if (game::GameData* own = GameData.Get()) return own;
    // Gives null when there is no global instance or when it is of another type, so callers must
    // check the result.
    return dynamic_cast<game::GameData*>(BaseGameData::Instance());
}

template <class Base>
GameManager* TavikBehaviorOn<Base>::gameManager() const {
    game::GameData* data = gameData();
    return data ? data->GetManager<GameManager>(false) : nullptr;
}

template <class Base>
void TavikBehaviorOn<Base>::Reset() {
    // The running manager is asked first, and only in play. The second test of the member lets the
    // global instance fill in when that step was skipped or found nothing; a reference that is
    // already set is kept.
    if (!GameData && engine::Application::isPlaying())
        if (BaseGameManager* manager = BaseGameManager::Instance()) GameData = engine::Ref<game::GameData>(manager->gameData());
    if (!GameData)
        if (auto* data = dynamic_cast<game::GameData*>(BaseGameData::Instance())) GameData = engine::Ref<game::GameData>(data);
}

template <class Base>
void TavikBehaviorOn<Base>::WaitFrames(int frames, std::function<void()> callback) {
    TavikCoroutiner::WaitFrames(frames, std::move(callback));
}

template <class Base>
void TavikBehaviorOn<Base>::WaitDelay(float delay, std::function<void()> callback, bool unscaledTime) {
    // The host takes the time flag before the callback, the reverse of this method's own order.
    TavikCoroutiner::WaitDelay(delay, unscaledTime, std::move(callback));
}

template <class Base>
engine::Object* TavikBehaviorOn<Base>::Instantiate(engine::Object* original) {
    // The static_cast checks nothing at run time, so this branch relies on IsPooledOriginal
    // accepting only GameObjects.
    if (ObjectPooler::IsPooledOriginal(original))
        return ObjectPooler::Instantiate(static_cast<engine::GameObject*>(original), GetOriginalPosition(original),
                                         GetOriginalRotation(original));
    return CopyObject(original, nullptr);
}

template <class Base>
engine::Object* TavikBehaviorOn<Base>::Instantiate(engine::Object* original, engine::Transform* parent) {
    if (ObjectPooler::IsPooledOriginal(original))
        return ObjectPooler::Instantiate(static_cast<engine::GameObject*>(original), GetOriginalPosition(original),
                                         GetOriginalRotation(original), parent);
    return CopyObject(original, parent);
}

template <class Base>
engine::Object* TavikBehaviorOn<Base>::Instantiate(engine::Object* original, const engine::Vector3& position,
                                           const engine::Quaternion& rotation) {
    return Instantiate(original, position, rotation, nullptr);
}

template <class Base>
engine::Object* TavikBehaviorOn<Base>::Instantiate(engine::Object* original, const engine::Vector3& position,
                                           const engine::Quaternion& rotation, engine::Transform* parent) {
    if (ObjectPooler::IsPooledOriginal(original))
        return ObjectPooler::Instantiate(static_cast<engine::GameObject*>(original), position, rotation, parent);
    return CopyObject(original, position, rotation, parent);
}

template <class Base>
void TavikBehaviorOn<Base>::Destroy(engine::Object* obj) {
    if (ObjectPooler::IsPooledInstance(obj))
        ObjectPooler::Destroy(obj);
    else
        engine::Destroy(obj);
}

template <class Base>
void TavikBehaviorOn<Base>::Destroy(engine::Object* obj, float delay) {
    if (!ObjectPooler::IsPooledInstance(obj)) {
        // Instances from outside the pool need no stamp and use the engine's own delayed
        // destruction.
        engine::Destroy(obj, delay);
        return;
    }
    // A zero delay returns the instance within this call instead of waiting for the routine host.
    if (delay == 0) {
        ObjectPooler::Destroy(obj);
        return;
    }
    // Handed out again before the delay ends, the instance belongs to its new user.
    engine::Ref<engine::Object> target(obj);
    // Identifies the current use. If the stamp is 7 now and still 7 when the wait ends, the
    // instance goes back; if it reads 8 by then, it is left alone.
    const uint64_t stamp = ObjectPooler::GetUseStamp(obj);
    // The lambda captures the target and stamp but not this component, so the return still works
    // after the component is gone.
    WaitDelay(
        delay,
        [target, stamp] {
            // The reference may have emptied during the wait, so it is tested before the stamp is
            // read from the instance.
            engine::Object* instance = target.Get();
            if (instance && ObjectPooler::GetUseStamp(instance) == stamp) ObjectPooler::Destroy(instance);
        },
        false);
}

template <class Base>
engine::Vector3 TavikBehaviorOn<Base>::GetOriginalPosition(const engine::Object* original) {
    // A null original takes the fallback too, because dynamic_cast of null yields null.
    if (auto* go = dynamic_cast<const engine::GameObject*>(original)) return go->transform()->localPosition();
    return engine::Vector3::zero();
}

template <class Base>
engine::Quaternion TavikBehaviorOn<Base>::GetOriginalRotation(const engine::Object* original) {
    if (auto* go = dynamic_cast<const engine::GameObject*>(original)) return go->transform()->localRotation();
    return engine::Quaternion(0, 0, 0, 0);
}

template <class Base>
engine::Object* TavikBehaviorOn<Base>::CopyObject(engine::Object* original, engine::Transform* parent) {
    if (auto* go = dynamic_cast<engine::GameObject*>(original)) return engine::Instantiate(go, parent);
    // The copy comes back as a plain Component; the typed Instantiate forms in the header cast it
    // to the caller's type.
    if (auto* component = dynamic_cast<engine::Component*>(original))
        return engine::Instantiate<engine::Component>(component, parent);
    // A null original returns null silently; only a real object of an unsupported kind is logged.
    if (original) engine::Log::Error("Only scene objects and components can be copied: " + original->name, original);
    return nullptr;
}

template <class Base>
engine::Object* TavikBehaviorOn<Base>::CopyObject(engine::Object* original, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, engine::Transform* parent) {
    if (auto* go = dynamic_cast<engine::GameObject*>(original)) return engine::Instantiate(go, position, rotation, parent);
    if (auto* component = dynamic_cast<engine::Component*>(original))
        return engine::Instantiate<engine::Component>(component, position, rotation, parent);
    if (original) engine::Log::Error("Only scene objects and components can be copied: " + original->name, original);
    return nullptr;
}

// The header declares these instantiations extern, so supporting another engine base takes a line
// in both places.
template class TavikBehaviorOn<engine::Behaviour>;
template class TavikBehaviorOn<engine::SerializedBehaviour>;

}  // namespace game
