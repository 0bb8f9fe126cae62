/*
 * Builds game objects, links components to them and keeps each object's stored active flag in step
 * with its ancestors. Creation, activation and attach notices go through the World, while the
 * per-object state is held here. Components point back to their object and its Transform, so the
 * object owns them and frees the Transform last.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string objectName) : Object(std::move(objectName)) {
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    _transform->_gameObject = this;
    _transform->Component::_transform = _transform;
    _transform->name = name;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go last-added first; the Transform stays until the end.
    while (_components.size() > 1) _components.pop_back();
    _components.clear();
}

GameObject* GameObject::Create(std::string name) { return World::Get().CreateObject(std::move(name), false); }

GameObject* GameObject::CreateDetached(std::string name) { return World::Get().CreateObject(std::move(name), true); }

// An out-of-range or unchanged layer returns early, so the shared change counter moves only when a
// layer really changed.
void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31 || layer == _layer) return;
    _layer = layer;
    ++s_layerChanges;
    if (_transform) _transform->NoteMirroredChange();
}

// Reads the parent's stored flag, so a parent must be refreshed before its children; storing the
// own flag before recursing ensures that. Switching on a child under an inactive parent computes
// false, equals the old false and stops at once.
void GameObject::RefreshActiveInChain() {
    const Transform* parent = _transform->parent();
    const bool chain = _activeSelf && (!parent || parent->gameObject()->_activeInChain);
    // Descendants agree with the old flag: they need a look only when it changes.
    if (chain == _activeInChain) return;
    _activeInChain = chain;
    for (Transform* child : _transform->children()) child->gameObject()->RefreshActiveInChain();
}

bool GameObject::ActiveInChainWalked() const {
    for (const Transform* t = _transform; t; t = t->parent())
        if (!t->gameObject()->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) { World::Get().SetActive(this, active); }

Scene GameObject::scene() const { return Scene(_sceneId); }

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    raw->Component::_transform = _transform;
    if (raw->name.empty()) raw->name = name;
    _components.push_back(std::move(component));
    ++_componentVersion;
    // Told last, when the component is already linked, named and listed.
    World::Get().OnComponentAttached(this, raw);
    return raw;
}

void GameObject::SendMessage(const std::string& operation) const {
    // Over a copy: an operation may add or remove components.
    std::vector<Ref<Component>> targets;
    // A component destroyed by an earlier operation reads as null here and is skipped; one added
    // meanwhile is not called this time.
    for (auto& c : _components) targets.emplace_back(c.get());
    for (auto& ref : targets)
        if (Component* c = ref.Get()) Messages::Invoke(*c, operation);
}

const std::string& Component::tag() const {
    // Returned by reference, so the value for a component without an object has to outlive the
    // call.
    static const std::string none;
    return _gameObject ? _gameObject->tag() : none;
}

bool Component::CompareTag(const std::string& value) const { return _gameObject && _gameObject->CompareTag(value); }

void Component::SendMessage(const std::string& operation) const {
    if (_gameObject) _gameObject->SendMessage(operation);
}

}  // namespace engine
