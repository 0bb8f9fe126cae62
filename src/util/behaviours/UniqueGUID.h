#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>

namespace game {

// Carries an id unique among the live components of this kind: a random 128-bit identifier in
// its 36-character text form, followed by "_" and the scene's name when the object lies in a
// scene. A duplicated id, or one made for another scene, is replaced at the next check (on
// creation and on enabling).
class UniqueGUID : public engine::Behaviour {
public:
    UniqueGUID() = default;
    UniqueGUID(const UniqueGUID& other) : engine::Behaviour(other), GUID(other.GUID) {}

    std::string GUID;

    // Every registered id and its owner; entries of destroyed owners are dropped when an id is made.
    static std::map<std::string, engine::Ref<UniqueGUID>>& AllGUID();

    int ExecutionOrder() const override { return -5; }

    std::string GetUniqueGUID();

    void OnCreate() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    // Authoring-tool commands and checks.
    void Reset() { CheckGUID(); }
    void OnValidate() { CheckGUID(); }
    void ForceGenerate();
    void Clear();

    // Empties the registry (tests).
    static void ResetForTests();

private:
    void CheckGUID();
    void AddGUID();
    void RemoveGUID();
    void NewGUID();
    void ResetGUID();
    // The part after the first "_"; empty when there is none.
    static std::string ScenePart(const std::string& id);
};

}  // namespace game
