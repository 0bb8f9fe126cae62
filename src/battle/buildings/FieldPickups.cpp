/*
 * Turns a chest into a set of gates, and a gate into soldiers and merge levels for one captain.
 * Touching a Chest creates the set, and Gates::Init binds it to that captain and draws each gate's
 * factor and addition. Init has to come before a gate's first frame, where the label is written
 * once from those values. When the bound captain enters a gate, onTriggered closes the whole set
 * before the gifts are handed out. Bump is independent of the rest and only throws its own body.
 */
#include "battle/buildings/FieldPickups.h"

#include "battle/units/Attackable.h"
#include "battle/units/CaptainController.h"
#include "battle/units/SoldierController.h"
#include "feedback/Feedback.h"
#include "feedback/FeedbackRuntimeObject.h"
#include "feedback/effects/TextEffectsData.h"

#include "core/GameData.h"
#include "core/TavikInt.h"
#include "util/extensions/SceneExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

namespace {

CaptainController* CaptainOn(engine::GameObject* object) {
    return object ? object->GetComponentInParent<CaptainController>(true) : nullptr;
}

}  // namespace

std::string NumberText(float value) {
    char text[32];
    // Writes the shortest text that reads back as the same value, whatever the locale. The
    // fallback, std::to_string, would write 2 as "2.000000".
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::to_string(value);
}

// A copy serves its own captains.
Gate::Gate(const Gate& other)
    : TavikBehavior(other), factor(other.factor), addition(other.addition), onTriggered(other.onTriggered) {}

void Gate::OnFirstFrame() {
    std::string label(addition > 0 ? "+" : "X");
    // An addition takes precedence: addition 5 reads "+5", while addition 0 with factor 3 reads
    // "X3".
    label += addition > 0 ? NumberText(addition) : NumberText(factor);
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) text->set_text(label);
}

void Gate::OnOverlapEnter(engine::Collider* other) {
    Gates* set = gates.Get();
    CaptainController* captain = CaptainOn(other ? other->gameObject() : nullptr);
    // Only the captain the set was opened for can use it, and only until one of its gates has
    // closed it.
    if (!set || !set->active || !captain || set->captain.Get() != captain) return;
    const engine::Ref<CaptainController> captainRef(captain);
    if (std::find(blacklist.begin(), blacklist.end(), captainRef) != blacklist.end()) return;
    blacklist.push_back(captainRef);
    // Listeners may destroy this gate or the captain, so both are tested through a Ref before any
    // member is read again.
    const engine::Ref<Gate> self(this);
    onTriggered.Invoke();
    if (!self || !(captain = captainRef.Get())) return;

    // Soldiers, copied from the pack in turn (from the captain itself without a pack).
    game::GameData* data = gameData();
    // Copied because SetCaptain may change the live pack during the loop, while n and the indexes
    // must keep matching.
    const std::vector<engine::Ref<SoldierController>> pack = captain->soldiersPack;
    const int n = static_cast<int>(pack.size());
    const float soldiers = SoldiersFor(n);
    engine::GameObject* soldierTemplate = data ? data->soldierTemplate.Get() : nullptr;
    // With factor 3, no addition and a pack of 4, (3 - 1) * 4 = 8 soldiers appear, two beside each
    // member. A fraction rounds up: 2.5 gives three.
    for (int i = 0; soldierTemplate && static_cast<float>(i) < soldiers; ++i) {
        const engine::Transform* source = captain->transform();
        if (n > 0)
            if (SoldierController* from = pack[static_cast<size_t>(i % n)].Get()) source = from->transform();
        // Only x and z are used, so copies spread up to one unit around the source but stay at its
        // height.
        const engine::Vector3 offset = engine::Random::insideUnitSphere();
        engine::GameObject* copy = engine::Instantiate(
            soldierTemplate, source->position() + engine::Vector3(offset.x, 0, offset.z), source->rotation());
        TavikExtensions::SetGlobalParent(copy->transform(), "Soldiers/Team " + std::to_string(captain->team()), true);
        copy->transform()->set_localScale(soldierTemplate->transform()->localScale());
        auto* soldier = copy->GetComponent<SoldierController>();
        if (soldier) soldier->SetTeam(captain->team());
        // Needs no check of data itself, since a template can only have come from it.
        if (captain->team() == 0 && data->soldiers) data->soldiers->SetValue(TavikInt::ValueOf(data->soldiers) + 1);
        if (soldier) soldier->SetCaptain(captain);
        if (!(captain = captainRef.Get())) return;
    }

    const float merges = MergesFor(captain->mergeLevel);
    if (merges > 0) {
        // Rounded up, so 1.5 merge levels become two AddMerge calls, none of which uses up a
        // soldier.
        const int times = std::max(1, static_cast<int>(std::ceil(merges)));
        for (int i = 0; i < times && captainRef; ++i) captainRef->AddMerge(nullptr);
    }
    if (!(captain = captainRef.Get())) return;

    auto feedback = Feedback::Execute("Gate");
    feedback->SetTarget(captain->gameObject());
    if (auto text = feedback->GetFeedbackData<TextEffectsData>()) {
        if (Attackable* unit = captain->Attackable()) text->SetPosition(unit->GetCenter());
        std::string label("+");
        // Shows both gifts together: a "+5" gate gives 5 soldiers and 5 merge levels, so the text
        // reads "+10".
        label += NumberText(soldiers + merges);
        text->SetText(label);
    }
    if (self) engine::Destroy(gameObject());
}

void Gates::Init(CaptainController* opener) {
    captain = engine::Ref<CaptainController>(opener);
    const float s = opener ? opener->strength() : 0.0f;
    for (Gate* gate : gameObject()->GetComponentsInChildren<Gate>(true)) {
        gate->gates = engine::Ref<Gates>(this);
        const engine::Ref<Gates> self(this);
        // Using any one gate closes the whole set. The listener holds a Ref because the set may be
        // gone when the event fires.
        gate->onTriggered.AddListener([self] {
            if (Gates* set = self.Get()) set->Close();
        });
        const float k = engine::Random::value() < 0.1f ? 1.0f : 0.1f;
        // Above a strength of 200 a gate is always an addition and k plays no part: a draw of 4
        // gives 20.
        if (s > 200) {
            gate->factor = 1;
            gate->addition = 5.0f * static_cast<float>(engine::Random::Range(1, 10));
        } else if (engine::Random::value() < 0.5f) {
            gate->factor = 1;
            // Weaker captains get a wider range: strength 100 gives (400 - 100) / 5 = 60. A draw
            // of 20 then adds 100, or 10 when k is 0.1. Strength is at most 200 here, so the top
            // is at least 40.
            const int top = static_cast<int>(std::floor((400 - s) / 5));
            gate->addition = k * 5.0f * static_cast<float>(engine::Random::Range(1, top));
        } else {
            // A captain of no strength draws from the widest range instead of dividing by zero.
            const int top = static_cast<int>(std::floor(400 / std::max(s, 1.0f)));
            gate->factor = k * static_cast<float>(engine::Random::Range(2, top));
        }
    }
}

void Gates::Close() {
    // Cleared before the half-second shrink, during which the other gates still exist and must
    // refuse the captain.
    active = false;
    engine::Tweens::Kill(transform(), true);
    const engine::Ref<engine::GameObject> object(gameObject());
    engine::TweenShortcuts::ScaleY(transform(), 0, 0.5f).OnComplete([object] {
        if (engine::GameObject* set = object.Get()) engine::Destroy(set);
    });
}

void Chest::OnContactEnter(const engine::Collision& collision) {
    CaptainController* captain = CaptainOn(collision.gameObject());
    engine::GameObject* source = gates.Get();
    // Once destruction is requested, a further contact must not open a second set.
    if (!captain || !source || IsDestroyRequested()) return;
    engine::GameObject* copy = engine::Instantiate(source, transform()->position(), transform()->rotation());
    if (auto* set = copy->GetComponent<Gates>()) set->Init(captain);
    Feedback::Execute("Chest")->SetPosition(transform()->position());
    engine::Destroy(gameObject());
}

void Bump::OnEnabled() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    const float angle = engine::Random::Range(0.0f, 360.0f);
    // Turning about the up axis changes only the heading: the upward part stays 1 and the sideways
    // part 0.75. The length is 1.25, so a force of 1 changes the speed by 1.25 whatever the body's
    // mass.
    const engine::Vector3 direction =
        engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * engine::Vector3(0.75f, 1, 0);
    body->AddForce(direction * force, engine::ForceMode::VelocityChange);
}

}  // namespace game
