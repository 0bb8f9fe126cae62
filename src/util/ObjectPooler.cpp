/*
 * Hands out copies of templates and takes them back by moving them between two lists per template,
 * instead of creating and destroying them. OnCreate fills two static tables, one from template
 * handle to pool record and one from instance handle to PooledObject, and the static calls work
 * from these. Instantiate takes an idle copy through GetPooledObject, and Destroy finds the record
 * again through the instance's stored template. Both finish in SetPooledObjectState, which
 * switches, moves and places the object. Until OnCreate has registered a template, Instantiate
 * copies it plainly.
 */
#include "util/ObjectPooler.h"

#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "core/BaseGameData.h"
#include "core/TavikEvent.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {
namespace {

// Gives null for a null pointer and for an object of another type, so the lookups below treat both
// as not pooled.
const engine::GameObject* AsSceneObject(const engine::Object* object) {
    return dynamic_cast<const engine::GameObject*>(object);
}

}  // namespace

// The parent is ignored, so both parent refs start empty: idle copies wait under "Pools" and used
// ones get the caller's parent or none.
ObjectPooler::ObjectPool::ObjectPool(engine::GameObject* template_, engine::Transform* /*parent*/)
    : original(template_) {}

// With the default amount and a template named Coin this gives "1 - Coin".
std::string ObjectPooler::ObjectPool::foldoutName() const {
    if (!original) return "None";
    return std::to_string(initialAmount) + " - " + original->name;
}

ObjectPooler::ObjectPooler(const ObjectPooler& other)
    : engine::Behaviour(other),
      poolEnabled(other.poolEnabled),
      poolsParent(other.poolsParent),
      usedParent(other.usedParent) {
    // Null slots are kept here; OnCreate drops them. The refs inside a copied record still name
    // the same template and instances.
    for (const auto& record : other.objectPools)
        objectPools.push_back(record ? std::make_shared<ObjectPool>(*record) : nullptr);
}

// Entries are not erased one by one when an instance dies, so a reader must test the Ref as well
// as the key.
ObjectPooler::PooledObjectsMap& ObjectPooler::PooledObjectsTable() {
    static PooledObjectsMap table;
    return table;
}

// Shares ownership with objectPools, so a change made through FindPool shows in the record that
// OnLevelLoading walks.
ObjectPooler::ObjectPoolMap& ObjectPooler::ObjectPoolTable() {
    static ObjectPoolMap table;
    return table;
}

ObjectPooler* ObjectPooler::Instance() {
    if (!_hasInstance && !_isQuitting) {
        _instance = TavikUtilities::FindLoadedObjectOfType<ObjectPooler>(true);
        // Set even when the search found nothing, so a miss is not searched again; OnCreate fills
        // in the pooler later.
        _hasInstance = true;
    }
    return _instance.Get();
}

bool ObjectPooler::IsPooledOriginal(const engine::Object* object) {
    if (!engine::Application::isPlaying() || !_hasInstance) return false;
    const ObjectPooler* pooler = _instance.Get();
    if (!pooler || !pooler->poolEnabled) return false;
    const engine::GameObject* sceneObject = AsSceneObject(object);
    return sceneObject && ObjectPoolTable().contains(sceneObject->GetHandle());
}

bool ObjectPooler::IsPooledInstance(const engine::Object* object) {
    if (_isQuitting || !_hasInstance) return false;
    const ObjectPooler* pooler = _instance.Get();
    if (!pooler || !pooler->poolEnabled) return false;
    const engine::GameObject* sceneObject = AsSceneObject(object);
    if (!sceneObject) return false;
    auto it = PooledObjectsTable().find(sceneObject->GetHandle());
    return it != PooledObjectsTable().end() && it->second;
}

// A registered instance that was never handed out can also give 0. Starting there, the first
// hand-out makes it 1, the return 2 and the next hand-out 3, so a delayed return that kept 1 can
// tell its use is over.
uint64_t ObjectPooler::GetUseStamp(const engine::Object* object) {
    const engine::GameObject* sceneObject = AsSceneObject(object);
    if (!sceneObject) return 0;
    auto it = PooledObjectsTable().find(sceneObject->GetHandle());
    if (it == PooledObjectsTable().end()) return 0;
    const PooledObject* pooled = it->second.Get();
    return pooled ? pooled->_useStamp : 0;
}

ObjectPooler::ObjectPool* ObjectPooler::FindPool(const engine::GameObject* template_) {
    if (!template_) return nullptr;
    auto it = ObjectPoolTable().find(template_->GetHandle());
    return it == ObjectPoolTable().end() ? nullptr : it->second.get();
}

engine::GameObject* ObjectPooler::Instantiate(engine::GameObject* original, engine::Vector3 position,
                                              engine::Quaternion rotation, engine::Transform* parent) {
    if (!original) {
        engine::Log::Error("ArgumentException: The Object you want to instantiate is null");
        return nullptr;
    }
    PooledObject* pooled = GetPooledObject(original, parent);
    // A template without a pool (or one whose copies cannot be pooled) is copied plainly.
    if (!pooled) return engine::Instantiate(original, position, rotation, parent);
    SetPooledObjectState(pooled, true, position, rotation, parent);
    return pooled->gameObject();
}

// Idle instances are reused oldest first: from [A, B] A is taken, its return makes [B, A], and B
// goes out next. Null tells Instantiate to fall back to a plain copy.
PooledObject* ObjectPooler::GetPooledObject(engine::GameObject* template_, engine::Transform* parent) {
    ObjectPool* record = FindPool(template_);
    if (!record) return nullptr;
    // Idle instances destroyed from outside would otherwise be handed out.
    TavikExtensions::RemoveNulls(record->pool);
    if (record->pool.empty()) PopulatePool(template_, parent);
    if (record->pool.empty()) return nullptr;
    PooledObject* pooled = record->pool.front().Get();
    record->pool.erase(record->pool.begin());
    record->used.emplace_back(pooled);
    // Destroy finds the way back to the record through this ref, so it is set at every hand-out.
    pooled->original = template_;
    ++pooled->_useStamp;
    return pooled;
}

// Adds one idle copy, or none if the template has no record or the copy lacks a PooledObject;
// GetPooledObject therefore checks the list again afterwards.
void ObjectPooler::PopulatePool(engine::GameObject* template_, engine::Transform* parent) {
    ObjectPool* record = FindPool(template_);
    if (!record) return;
    engine::Transform* under = parent;
    if (!under)
        if (ObjectPooler* pooler = _instance.Get()) under = pooler->poolsParent.Get();
    engine::GameObject* copy = under ? engine::Instantiate(template_, under, false) : engine::Instantiate(template_);
    if (!copy) return;
    PooledObject* pooled = copy->GetComponent<PooledObject>();
    if (!pooled) {
        engine::Log::Error(template_->name + " has no PooledObject on its root and cannot be pooled", template_);
        engine::DestroyImmediate(copy);
        return;
    }
    record->pool.emplace_back(pooled);
    PooledObjectsTable()[copy->GetHandle()] = pooled;
    // Must precede the call below, which looks up the record, and with it the pool parent, through
    // original.
    pooled->original = template_;
    SetPooledObjectState(pooled, false, engine::Vector3::zero(), engine::Quaternion::identity(), nullptr);
}

void ObjectPooler::SetPooledObjectState(PooledObject* pooledObject, bool enable, engine::Vector3 position,
                                        engine::Quaternion rotation, engine::Transform* parent) {
    if (!pooledObject) return;
    engine::GameObject* object = pooledObject->gameObject();
    engine::Transform* transform = object->transform();
    // Switching off comes before the scale is read, so a scale restored by a reset on disabling is
    // the one carried over.
    if (!enable) object->SetActive(false);
    ObjectPool* record = FindPool(pooledObject->original.Get());
    const engine::Vector3 scale = transform->localScale();
    engine::Transform* home = nullptr;
    if (record) home = enable ? record->usedParent.Get() : record->poolParent.Get();
    // An idle instance without a pool parent waits under "Pools", out of the level scenes.
    if (!enable && !home)
        if (ObjectPooler* pooler = _instance.Get()) home = pooler->poolsParent.Get();
    transform->SetParent(home, true);
    // The caller's parent wins over the record's usedParent, which only serves when none was
    // given.
    if (enable && parent) transform->SetParent(parent, true);
    // Pose and scale are written after the last reparenting, so that they hold under the final
    // parent.
    transform->set_position(position);
    transform->set_localRotation(rotation);
    transform->set_localScale(scale);
    // Last, so that the object becomes active already placed, not at its idle position.
    if (enable) object->SetActive(true);
}

void ObjectPooler::Destroy(engine::Object* object) {
    auto* sceneObject = dynamic_cast<engine::GameObject*>(object);
    if (!sceneObject) return;
    auto it = PooledObjectsTable().find(sceneObject->GetHandle());
    PooledObject* pooled = it == PooledObjectsTable().end() ? nullptr : it->second.Get();
    ObjectPool* record = pooled ? FindPool(pooled->original.Get()) : nullptr;
    if (!record) {
        engine::Destroy(sceneObject);
        return;
    }
    const engine::Ref<PooledObject> ref(pooled);
    // A second Destroy of an idle instance must not list it twice, or two callers could be handed
    // the same object. Its stamp still moves on.
    if (std::find(record->pool.begin(), record->pool.end(), ref) == record->pool.end()) record->pool.push_back(ref);
    std::erase(record->used, ref);
    ++pooled->_useStamp;
    SetPooledObjectState(pooled, false, engine::Vector3::zero(), engine::Quaternion::identity(), nullptr);
}

void ObjectPooler::CreateParents() {
    // Parents that are already set are kept; only missing ones are created.
    if (!poolsParent) {
        engine::GameObject* pools = engine::GameObject::Create("Pools");
        pools->transform()->SetParent(transform(), false);
        // Keeps whatever is parked beneath it inactive in the hierarchy, whatever its own active
        // flag says.
        pools->SetActive(false);
        poolsParent = pools->transform();
    }
    if (!usedParent) {
        engine::GameObject* used = engine::GameObject::Create("Used");
        used->transform()->SetParent(transform(), false);
        usedParent = used->transform();
    }
}

void ObjectPooler::RuntimeInit() {
    // The flag is static and would otherwise still be set from an earlier quit, which keeps
    // Instance from searching.
    _isQuitting = false;
    // The quitting notice outlives engine restarts (tests): keep one subscription.
    static engine::Event<>::Token token = 0;
    if (token != 0) engine::Application::quitting().Unsubscribe(token);
    token = engine::Application::quitting().Subscribe([] { _isQuitting = true; });
}

void ObjectPooler::OnLevelLoading() {
    for (const auto& record : objectPools) {
        if (!record) continue;
        // Works on a copy because Destroy erases from record->used during the loop.
        const auto used = record->used;
        for (const auto& instance : used)
            if (PooledObject* pooled = instance.Get()) Destroy(pooled->gameObject());
    }
}

void ObjectPooler::OnCreate() {
    // A second pooler removes itself before it touches the tables, so the first one's
    // registrations stand.
    if (ObjectPooler* cached = _instance.Get(); cached && cached != this) {
        Destroy(gameObject());
        return;
    }
    if (BaseGameData* gameData = BaseGameData::Instance())
        if (TavikEvent* onLevelLoading = gameData->onLevelLoading.Get())
            onLevelLoading->BindListener(TavikAction(this, &ObjectPooler::OnLevelLoading));
    _instance = this;
    _hasInstance = true;
    CreateParents();
    // Runs backwards so that erasing does not shift slots still to be visited: removing index 1 of
    // 3 moves only index 2, which is already done.
    for (size_t i = objectPools.size(); i-- > 0;) {
        auto& record = objectPools[i];
        if (record) {
            TavikExtensions::RemoveNulls(record->pool);
            TavikExtensions::RemoveNulls(record->used);
        }
        // The registration loop below dereferences every record and its template unchecked, so
        // incomplete ones have to go here.
        if (!record || !record->original) {
            objectPools.erase(objectPools.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (engine::Transform* poolParent = record->poolParent.Get()) poolParent->SetParent(poolsParent.Get(), true);
    }
    for (const auto& record : objectPools) {
        ObjectPoolTable()[record->original->GetHandle()] = record;
        for (const auto& idle : record->pool) {
            if (PooledObject* pooled = idle.Get()) {
                // Idle instances already in the list get the same template ref and table entry
                // that PopulatePool gives new ones, so Destroy recognises them.
                pooled->original = record->original;
                PooledObjectsTable()[pooled->gameObject()->GetHandle()] = idle;
            }
        }
    }
}

void ObjectPooler::ResetForTests() {
    _instance.Reset();
    _hasInstance = false;
    _isQuitting = false;
    PooledObjectsTable().clear();
    ObjectPoolTable().clear();
}

}  // namespace game
