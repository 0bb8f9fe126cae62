#pragma once

#include "core/TavikBehavior.h"
#include "util/events/PersistentEvent.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class Collision;
}  // namespace engine

namespace game {

class CaptainController;
class Gates;

// One bonus gate of a chest's set: soldiers and merge levels for the set's captain, once.
class Gate : public TavikBehavior {
public:
    Gate() = default;
    Gate(const Gate& other);

    std::vector<engine::Ref<CaptainController>> blacklist;
    float factor = 1;
    float addition = 0;
    engine::Ref<Gates> gates;
    PersistentEvent<> onTriggered;

    // Labels read "+addition" or "Xfactor".
    void OnFirstFrame() override;
    void OnOverlapEnter(engine::Collider* other) override;

    // What the gate shows and gives: soldiers for a pack of `packSize`, merge levels for a
    // captain at `mergeLevel`.
    float SoldiersFor(int packSize) const { return addition + (factor - 1) * static_cast<float>(packSize); }
    float MergesFor(int mergeLevel) const { return addition + (factor - 1) * static_cast<float>(mergeLevel); }
};

// The gates a chest opens, for the captain that opened it.
class Gates : public TavikBehavior {
public:
    Gates() = default;
    Gates(const Gates& other) = default;

    bool active = true;
    engine::Ref<CaptainController> captain;

    // Draws every gate's values for `opener` and closes the set when one is used.
    void Init(CaptainController* opener);
    void Close();
};

// A chest: the first captain to touch it gets a set of gates.
class Chest : public TavikBehavior {
public:
    Chest() = default;
    Chest(const Chest& other) = default;

    engine::Ref<engine::GameObject> gates;

    void OnContactEnter(const engine::Collision& collision) override;
};

// Throws its body in a random direction each time it is enabled.
class Bump : public TavikBehavior {
public:
    Bump() = default;
    Bump(const Bump& other) = default;

    float force = 1;

    void OnEnabled() override;
};

// The default text form of a number: 3.5 as "3.5", 2 as "2".
std::string NumberText(float value);

}  // namespace game
