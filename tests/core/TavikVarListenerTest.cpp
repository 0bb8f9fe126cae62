/*
 * Checks how a TavikVarListener passes writes to its asset on to typed event lists, filtered by a
 * comparison and, for vectors, by a component. MakeListener sets everything up on an inactive
 * object and then activates it, which binds the listener and fixes the value that the first write
 * is compared with. Recorders on the lists append what they get to the fixture's members, which
 * the tests compare with the expected sequence. All listeners of a test share these members, so a
 * test with several of them reads one merged sequence or clears it in between. The later tests
 * turn to manual listeners, which stay silent until Refresh is called, with or without an
 * animation.
 */
#include "CoreTestWorld.h"

#include "core/TavikBool.h"
#include "core/TavikEvent.h"
#include "core/TavikFloat.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikSprite.h"
#include "core/TavikString.h"
#include "core/TavikTexture2D.h"
#include "core/TavikVarListener.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"

#include "engine/core/Lifetime.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using Comparison = TavikVarListener::Comparison;
using StringComparison = TavikVarListener::StringComparison;
using Parameter = TavikVarListener::Parameter;

class TavikVarListenerTest : public CoreTestWorld {
protected:
    // A listener bound to `asset` when its object becomes active, after `configure`.
    TavikVarListener* MakeListener(TavikAsset* asset, const std::function<void(TavikVarListener&)>& configure = {}) {
        auto* object = engine::GameObject::Create("Listener");
        // Activation binds the listener and, with callOnInitialization, already runs the lists.
        // The asset, the settings and the recorders must therefore be in place while the object is
        // still inactive.
        object->SetActive(false);
        auto* listener = object->AddComponent<TavikVarListener>();
        listener->tavikVar = asset;
        if (configure) configure(*listener);
        Record(*listener);
        object->SetActive(true);
        return listener;
    }

    // What the lists received, as text.
    void Record(TavikVarListener& l) {
        l.changedEvent.AddListener([this] { ++changed; });
        l.eventEvent.AddListener([this] { log.push_back("event"); });
        l.boolEvent.AddListener([this](bool v) { log.push_back(v ? "true" : "false"); });
        // Ints are kept as floats so that the int and float runs can be compared with the same
        // expected row.
        l.intEvent.AddListener([this](int v) { values.push_back(static_cast<float>(v)); });
        l.floatEvent.AddListener([this](float v) { values.push_back(v); });
        l.vector2Event.AddListener([this](engine::Vector2 v) { vectors2.push_back(v); });
        l.vector3Event.AddListener([this](engine::Vector3 v) { vectors3.push_back(v); });
        l.stringEvent.AddListener([this](const std::string& v) { log.push_back(v); });
        // The prefix tells an enumerator's text from a string value in the shared log.
        l.enumEvent.AddListener([this](const std::string& v) { log.push_back("enum:" + v); });
        // A null sprite is a valid value and leaves just the prefix in the log. The name has to be
        // read before the pointer is moved away.
        l.spriteEvent.AddListener([this](std::shared_ptr<engine::Sprite> v) {
            log.push_back("sprite:" + (v ? v->name : ""));
            sprites.push_back(std::move(v));
        });
        l.texture2DEvent.AddListener([this](std::shared_ptr<engine::Texture2D> v) {
            log.push_back("texture:" + (v ? v->name : ""));
            textures.push_back(std::move(v));
        });
        // This list hears refusals too, as false, while the value lists get accepted values only.
        l.comparisonEvent.AddListener([this](bool v) { outcomes.push_back(v); });
    }

    int changed = 0;
    std::vector<std::string> log;
    std::vector<float> values;
    std::vector<engine::Vector2> vectors2;
    std::vector<engine::Vector3> vectors3;
    std::vector<bool> outcomes;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
};

std::shared_ptr<engine::Texture2D> MakeTexture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->name = name;
    return texture;
}

// The atlas gets a name of its own, so the log cannot mistake a sprite for its texture.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(MakeTexture(name + "Atlas"), engine::Rect(0, 0, 4, 4));
    sprite->name = name;
    return sprite;
}

// Bound while the compared quantity is 1, threshold 2, then the quantities 3, 2, 2 (a repeat),
// 0 and 5 are written: every comparison over every comparable kind.
struct ComparisonRow {
    Comparison comparison;
    // One entry for each write that was compared. The repeated 2 is not, which leaves four entries
    // for five writes; Always compares nothing and reports nothing.
    std::vector<bool> outcomes;
    // The quantities passed on to the value list, in order; their number is also the expected
    // count of changedEvent.
    std::vector<float> accepted;
};

// InferiorEquals as an example: 3 is refused, 2 accepted, the repeat skipped, 0 accepted and 5
// refused. Increase and Decrease look at the previous value instead of the threshold. Decrease
// accepts the 2 although the start was 1, so the refused 3 must have been remembered as well.
const ComparisonRow ComparisonRows[] = {
    {Comparison::Always, {}, {3, 2, 0, 5}},
    {Comparison::Equals, {false, true, false, false}, {2}},
    {Comparison::Different, {true, false, true, true}, {3, 0, 5}},
    {Comparison::Inferior, {false, false, true, false}, {0}},
    {Comparison::InferiorEquals, {false, true, true, false}, {2, 0}},
    {Comparison::Superior, {true, false, false, true}, {3, 5}},
    {Comparison::SuperiorEquals, {true, true, false, true}, {3, 2, 5}},
    {Comparison::Increase, {true, false, false, true}, {3, 5}},
    {Comparison::Decrease, {false, true, true, false}, {2, 0}},
};

TEST_F(TavikVarListenerTest, ComparisonTableOverIntsFloatsAndVectors) {
    for (const ComparisonRow& row : ComparisonRows) {
        SCOPED_TRACE("comparison " + std::to_string(static_cast<int>(row.comparison)));
        // The kinds share the recorders, so what the kind before has left must go first. The
        // earlier listeners are still alive but stay silent, since their variables are no longer
        // written.
        auto reset = [&] {
            changed = 0;
            values.clear();
            vectors2.clear();
            vectors3.clear();
            outcomes.clear();
        };
        auto check = [&](const std::vector<float>& accepted, const char* kind) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(outcomes, row.outcomes);
            EXPECT_EQ(accepted, row.accepted);
            EXPECT_EQ(changed, static_cast<int>(row.accepted.size()));
        };
        auto configure = [&](TavikVarListener& l) {
            // Both thresholds are set, so one configuration serves the int listener and the ones
            // that compare floats.
            l.comparison = row.comparison;
            l.intValue = 2;
            l.floatValue = 2;
        };

        reset();
        auto* i = MakeVar<TavikInt>("int" + std::to_string(static_cast<int>(row.comparison)));
        // Written before the listener exists, so 1 is what the first write is compared with.
        i->set_value(1);
        MakeListener(i, configure);
        for (int v : {3, 2, 2, 0, 5}) i->set_value(v);
        check(values, "int");

        reset();
        auto* f = MakeVar<TavikFloat>("float" + std::to_string(static_cast<int>(row.comparison)));
        f->set_value(1);
        MakeListener(f, configure);
        for (float v : {3.f, 2.f, 2.f, 0.f, 5.f}) f->set_value(v);
        check(values, "float");

        reset();
        auto* v2 = MakeVar<TavikVector2>("vector2" + std::to_string(static_cast<int>(row.comparison)));
        v2->set_value({1, 0});
        MakeListener(v2, configure);  // magnitude
        // The lengths are 3, 2, 2, 0 and 5, the last from 3 and 4 as the sides of a right
        // triangle, so the same rows apply as for plain numbers.
        for (engine::Vector2 v : {engine::Vector2(3, 0), engine::Vector2(0, 2), engine::Vector2(0, 2),
                                  engine::Vector2(0, 0), engine::Vector2(3, 4)})
            v2->set_value(v);
        // The list passes on whole vectors; they are turned back into lengths to fit the row.
        std::vector<float> magnitudes;
        for (engine::Vector2 v : vectors2) magnitudes.push_back(v.magnitude());
        check(magnitudes, "vector2 magnitude");

        reset();
        auto* v3 = MakeVar<TavikVector3>("vector3" + std::to_string(static_cast<int>(row.comparison)));
        v3->set_value({1, 0, 0});
        MakeListener(v3, [&](TavikVarListener& l) {
            configure(l);
            l.parameter = Parameter::X;
        });
        // The other components would give the wrong result if they counted: (2, 1, 1) is about
        // 2.45 long, so Equals with 2 accepts it only when x alone is compared.
        for (engine::Vector3 v : {engine::Vector3(3, 9, 9), engine::Vector3(2, 1, 1), engine::Vector3(2, 1, 1),
                                  engine::Vector3(0, 0, 0), engine::Vector3(5, 0, 0)})
            v3->set_value(v);
        std::vector<float> xs;
        for (engine::Vector3 v : vectors3) xs.push_back(v.x);
        check(xs, "vector3 x");
    }
}

TEST_F(TavikVarListenerTest, StringComparisonTable) {
    struct Row {
        StringComparison comparison;
        std::string reference;
        std::vector<bool> outcomes;
        std::vector<std::string> accepted;
    };
    const Row rows[] = {
        {StringComparison::Always, "ab", {}, {"xaby", "ab", "q"}},
        {StringComparison::Equals, "ab", {false, true, false}, {"ab"}},
        {StringComparison::Different, "ab", {true, false, true}, {"xaby", "q"}},
        {StringComparison::Contains, "ab", {true, true, false}, {"xaby", "ab"}},
        {StringComparison::Exclude, "ab", {false, false, true}, {"q"}},
        {StringComparison::Contains, "", {true, true, true}, {"xaby", "ab", "q"}},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(n));
        log.clear();
        outcomes.clear();
        // A new variable for each row, because an old one would still hold "q" and its earlier
        // listener would write to the same log.
        auto* s = MakeVar<TavikString>("text" + std::to_string(n++));
        MakeListener(s, [&](TavikVarListener& l) {
            l.stringComparison = row.comparison;
            l.stringValue = row.reference;
        });
        // The second "ab" is a repeat and is not compared, so four writes give three outcomes.
        // Contains looks for the reference inside the written text, which is why "xaby" passes for
        // "ab"; Exclude is the reverse.
        for (const char* v : {"xaby", "ab", "ab", "q"}) s->set_value(v);
        EXPECT_EQ(outcomes, row.outcomes);
        EXPECT_EQ(log, row.accepted);
    }
}

TEST_F(TavikVarListenerTest, InitialRunComparesWithWhatWasRememberedBefore) {
    auto* zero = MakeVar<TavikFloat>("zero");
    // A float listener starts out remembering 0, so the initial run with the value 0 finds no
    // change and calls nothing.
    MakeListener(zero, [](TavikVarListener& l) { l.callOnInitialization = true; });
    EXPECT_EQ(changed, 0);

    auto* three = MakeVar<TavikFloat>("three");
    three->set_value(3);
    // Here the initial run compares 3 with the remembered 0, which counts as an increase.
    MakeListener(three, [](TavikVarListener& l) {
        l.callOnInitialization = true;
        l.comparison = Comparison::Increase;
    });
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(values, std::vector<float>{3});

    // The first vector is always new, even the zero vector.
    auto* origin = MakeVar<TavikVector2>("origin");
    MakeListener(origin, [](TavikVarListener& l) { l.callOnInitialization = true; });
    EXPECT_EQ(vectors2, std::vector<engine::Vector2>{engine::Vector2(0, 0)});
}

TEST_F(TavikVarListenerTest, RepeatsAreIgnoredForValuesButNotForBools) {
    auto* f = MakeVar<TavikFloat>("f");
    auto* b = MakeVar<TavikBool>("b");
    MakeListener(f);
    // The reversed listener reports false for true, which is why the log below holds "false"
    // twice.
    MakeListener(b, [](TavikVarListener& l) { l.reverseBool = true; });
    f->set_value(2);
    f->set_value(2);
    b->set_value(true);
    b->set_value(true);
    EXPECT_EQ(values, std::vector<float>{2});
    EXPECT_EQ(log, (std::vector<std::string>{"false", "false"}));
    // One call for the float, whose repeat is ignored, and two for the bool.
    EXPECT_EQ(changed, 3);
}

TEST_F(TavikVarListenerTest, VectorComponentsAndAlways) {
    // Always: back to the start is a change too.
    auto* always = MakeVar<TavikVector2>("always");
    MakeListener(always);
    always->set_value({1, 0});
    always->set_value({0, 0});
    EXPECT_EQ(vectors2.size(), 2u);

    // X: a move of y alone is no change at all.
    vectors2.clear();
    auto* byX = MakeVar<TavikVector2>("byX");
    // The listener starts from x = 1, so Increase has something to compare with.
    byX->set_value({1, 0});
    MakeListener(byX, [](TavikVarListener& l) {
        l.parameter = Parameter::X;
        l.comparison = Comparison::Increase;
    });
    // Not even a false is reported: with X chosen, the unchanged 1 counts as a repeat and is not
    // compared.
    byX->set_value({1, 5});
    EXPECT_TRUE(outcomes.empty());
    byX->set_value({2, 5});
    EXPECT_EQ(outcomes, std::vector<bool>{true});

    // Z on a 2-component vector compares y.
    outcomes.clear();
    vectors2.clear();
    auto* byZ = MakeVar<TavikVector2>("byZ");
    byZ->set_value({0, 1});
    MakeListener(byZ, [](TavikVarListener& l) {
        l.parameter = Parameter::Z;
        l.comparison = Comparison::Superior;
        // The threshold lies between the two values of y in use. (0, 2) is above it, (7, 2) leaves
        // y as it was and is skipped, and (7, 1) falls below, which gives true and then false.
        l.floatValue = 1.5f;
    });
    byZ->set_value({0, 2});
    byZ->set_value({7, 2});
    byZ->set_value({7, 1});
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    EXPECT_EQ(vectors2, std::vector<engine::Vector2>{engine::Vector2(0, 2)});
}

TEST_F(TavikVarListenerTest, EnumEventAndReferenceKinds) {
    auto* state = MakeVar<TavikGameState>("state");
    // Lets through one enumerator only. The second listener keeps the default, which accepts any.
    MakeListener(state, [](TavikVarListener& l) { l.enumValue = "Playing"; });
    auto* all = MakeVar<TavikGameState>("all");
    MakeListener(all);
    // The listeners log in turn. The two rounds with Playing give two entries each, since repeats
    // count for enumerations, and Menu reaches the second listener alone, which makes five.
    for (GameState s : {GameState::Playing, GameState::Playing, GameState::Menu}) {
        state->set_value(s);
        all->set_value(s);
    }
    EXPECT_EQ(log,
              (std::vector<std::string>{"enum:Playing", "enum:Playing", "enum:Playing", "enum:Playing", "enum:Menu"}));

    log.clear();
    changed = 0;
    auto* event = MakeVar<TavikEvent>("event");
    // The event fires once when the listener binds and once for the dispatch, hence two entries in
    // the log.
    MakeListener(event, [](TavikVarListener& l) { l.callOnInitialization = true; });
    event->Dispatch();
    auto* sprite = MakeVar<TavikSprite>("sprite");
    auto* texture = MakeVar<TavikTexture2D>("texture");
    MakeListener(sprite);
    MakeListener(texture);
    const auto hero = MakeSprite("Hero");
    const auto atlas = MakeTexture("Atlas");
    sprite->set_value(hero);
    sprite->set_value(hero);
    texture->set_value(atlas);
    sprite->set_value(nullptr);
    EXPECT_EQ(log,
              (std::vector<std::string>{"event", "event", "sprite:Hero", "sprite:Hero", "texture:Atlas", "sprite:"}));
    // The lists get the shared object itself.
    EXPECT_EQ(sprites, (std::vector<std::shared_ptr<engine::Sprite>>{hero, hero, nullptr}));
    EXPECT_EQ(textures, std::vector<std::shared_ptr<engine::Texture2D>>{atlas});
    // Three sprite writes, with the repeat and the null, and one texture write. The two runs of
    // the event do not count as changes.
    EXPECT_EQ(changed, 4) << "every sprite and texture write";
}

TEST_F(TavikVarListenerTest, ManualSpriteAndTextureRefreshesTakeOnlyTheirOwnKind) {
    auto* sprite = MakeVar<TavikSprite>("sprite");
    auto* texture = MakeVar<TavikTexture2D>("texture");
    // Neither listener may react to a write; values reach them only through Refresh.
    TavikVarListener* spriteListener = MakeListener(sprite, [](TavikVarListener& l) { l.callManually = true; });
    TavikVarListener* textureListener = MakeListener(texture, [](TavikVarListener& l) { l.callManually = true; });
    const auto hero = MakeSprite("Hero");
    const auto atlas = MakeTexture("Atlas");
    sprite->set_value(hero);
    EXPECT_TRUE(sprites.empty());
    // Without an argument the variable's current value is passed on.
    spriteListener->Refresh();
    spriteListener->Refresh(atlas);  // a texture is not the sprite variable's kind
    spriteListener->Refresh(hero->texture());
    // The opposite case: a sprite is not taken by a texture listener, not even for the texture it
    // holds.
    textureListener->Refresh(hero);
    textureListener->Refresh(atlas);
    EXPECT_EQ(sprites, std::vector<std::shared_ptr<engine::Sprite>>{hero});
    EXPECT_EQ(textures, std::vector<std::shared_ptr<engine::Texture2D>>{atlas});
}

TEST_F(TavikVarListenerTest, RebindingLeavesThePreviousAsset) {
    auto* first = MakeVar<TavikInt>("first");
    auto* second = MakeVar<TavikInt>("second");
    TavikVarListener* listener = MakeListener(first);
    // Rebinding must also remove the old subscription, or the 4 written to `first` would be
    // recorded.
    listener->SetTavikVar(second);
    first->set_value(4);
    second->set_value(5);
    EXPECT_EQ(values, std::vector<float>{5});
    // With null the listener leaves its asset and binds to nothing.
    listener->SetTavikVar(nullptr);
    second->set_value(6);
    EXPECT_EQ(values, std::vector<float>{5});
}

TEST_F(TavikVarListenerTest, ACopyBindsForItself) {
    auto* i = MakeVar<TavikInt>("i");
    TavikVarListener* listener = MakeListener(i);
    engine::GameObject* copy = engine::Instantiate(listener->gameObject());
    // Run-time listeners are not copied.
    Record(*copy->GetComponent<TavikVarListener>());
    i->set_value(1);
    // One write and two listeners, so both the original and its copy count it.
    EXPECT_EQ(changed, 2);
    // Takes effect at once, without a frame. The next write adds one, not two, which shows that
    // the copy's subscription does not hang on the original.
    engine::DestroyImmediate(listener->gameObject());
    i->set_value(2);
    EXPECT_EQ(changed, 3);
}

// --- manual refresh ---

TEST_F(TavikVarListenerTest, ManualListenersReactOnlyWhenRefreshed) {
    auto* amount = MakeVar<TavikInt>("amount");
    auto* refresh = MakeVar<TavikEvent>("refresh");
    TavikVarListener* manual = MakeListener(amount, [&](TavikVarListener& l) {
        l.callManually = true;
        l.refreshTavikEvent = refresh;
    });
    // Manual listeners stand on a list of their own, from which AsListener gets the component
    // back.
    ASSERT_EQ(amount->GetManualListeners().size(), 1u);
    EXPECT_EQ(TavikAsset::AsListener(amount->GetManualListeners()[0]), manual);

    amount->set_value(3);
    EXPECT_TRUE(values.empty());
    manual->Refresh();
    manual->Refresh();  // unchanged: nothing
    EXPECT_EQ(values, std::vector<float>{3});
    amount->set_value(4);
    // A dispatch of the refresh event does the same as a call of Refresh() without a value.
    refresh->Dispatch();
    EXPECT_EQ(values, (std::vector<float>{3, 4}));
    // A value given to Refresh is passed on as it is, although the variable still holds 4.
    manual->Refresh(9);
    manual->Refresh(9.0f);  // not the variable's value type
    EXPECT_EQ(values, (std::vector<float>{3, 4, 9}));

    // A subscribed listener ignores manual refreshes.
    values.clear();
    auto* other = MakeVar<TavikInt>("other");
    TavikVarListener* subscribed = MakeListener(other);
    // The subscribed listener takes values from its variable alone, so neither a given value nor
    // the plain call gets through.
    subscribed->Refresh(7);
    subscribed->Refresh();
    EXPECT_TRUE(values.empty());

    // Text values refresh text and enum listeners.
    auto* state = MakeVar<TavikGameState>("state");
    TavikVarListener* stateListener = MakeListener(state, [](TavikVarListener& l) { l.callManually = true; });
    // The text is passed on as the enumerator's name; the variable itself is not written.
    stateListener->Refresh("Menu");
    stateListener->Refresh(GameState::Playing);  // not text: only "--All--" lets it through
    EXPECT_EQ(log, (std::vector<std::string>{"enum:Menu", "enum:"}));
}

TEST_F(TavikVarListenerTest, AnimatedRefreshCountsFromTheLastShownValue) {
    auto* coins = MakeVar<TavikInt>("coins");
    TavikVarListener* counter = MakeListener(coins, [](TavikVarListener& l) { l.callManually = true; });
    coins->set_value(10);
    // A delay of 0.1 seconds, then 0.5 seconds of counting from 0 up to 10.
    counter->Refresh(0.1f, 0.5f);
    engine.StepFrames(4);  // inside the delay
    EXPECT_TRUE(values.empty());
    // At this point the delay is over and the counting is not, so the last value passed on must
    // lie below 10.
    engine.StepSeconds(0.3f);
    ASSERT_FALSE(values.empty());
    const float shown = values.back();
    EXPECT_LT(shown, 10);

    // A second refresh stops the first and goes on from the last value it passed on.
    coins->set_value(20);
    // No delay this time, and 0.7 seconds are more than the duration, so the count must have ended
    // exactly on 20.
    counter->Refresh(0, 0.5f);
    engine.StepSeconds(0.7f);
    EXPECT_EQ(values.back(), 20);
    // The values of both runs must rise strictly. A second run that began again at 0, or a first
    // one still going beside it, would break the order.
    for (size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1], values[i]);
    EXPECT_FALSE(engine::Tweens::IsTweening(counter));
}

TEST_F(TavikVarListenerTest, ADestroyedListenerLeavesTheManualListAndItsTween) {
    auto* coins = MakeVar<TavikInt>("coins");
    auto* speed = MakeVar<TavikVector3>("speed");
    TavikVarListener* counter = MakeListener(coins, [](TavikVarListener& l) { l.callManually = true; });
    TavikVarListener* gauge = MakeListener(speed, [](TavikVarListener& l) { l.callManually = true; });
    coins->set_value(100);
    speed->set_value({0, 0, 8});
    // Both animations last a full second, so they are still running after three frames when the
    // listeners are destroyed.
    counter->Refresh(0, 1);
    gauge->Refresh(0, 1);
    engine.StepFrames(3);
    // The two listeners write to different lists, so the sum covers both. It has to be above zero,
    // or the comparison at the end would prove nothing.
    const size_t shown = values.size() + vectors3.size();
    EXPECT_GT(shown, 0u);
    EXPECT_TRUE(engine::Tweens::IsTweening(counter));

    // Destroyed in the middle of its tween. The tween has to end with the listener, because its
    // next step would otherwise work on an object that is gone.
    engine::DestroyImmediate(counter->gameObject());
    engine::DestroyImmediate(gauge->gameObject());
    EXPECT_TRUE(coins->GetManualListeners().empty());
    EXPECT_TRUE(speed->GetManualListeners().empty());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    // Ten more frames give a tween left behind the chance to show itself by passing on another
    // value.
    engine.StepFrames(10);
    EXPECT_EQ(values.size() + vectors3.size(), shown);
}

}  // namespace
}  // namespace game::testing
