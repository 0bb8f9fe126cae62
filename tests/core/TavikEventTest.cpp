/*
 * Follows the subscribers of a TavikEvent: who is called, in which order, and when an entry leaves
 * the lists. A callback bound to an object counts among the callbacks and the listeners, a static
 * one among the callbacks only. The tests destroy subscribers, bind during a dispatch, bind the
 * same callback twice and let one throw. Calls are made only while the engine plays, which the
 * fixture provides; the last test goes without the fixture for that reason.
 */
#include "CoreTestWorld.h"

#include "core/TavikEvent.h"
#include "core/TavikInt.h"

#include "engine/core/Lifetime.h"

#include <stdexcept>

namespace game::testing {
namespace {

class TavikEventTest : public CoreTestWorld {};

TEST_F(TavikEventTest, DeadSubscribersLeaveBothListsAndStaticOnesStay) {
    auto* event = engine::AssetRegistry::Create<TavikEvent>("OnGo");
    EXPECT_TRUE(event->isTavikEvent);
    std::vector<std::string> log;
    auto* go = engine::GameObject::Create("go");
    auto* rec = go->AddComponent<Recorder>();
    rec->log = &log;
    rec->tag = "r";
    event->BindListener(TavikEvent::Callback(rec, &Recorder::OnPlain));
    event->BindListener(TavikEvent::Callback::Static([&] { log.push_back("static"); }));
    // Two callbacks but one listener: the static one has no object behind it.
    EXPECT_EQ(event->_dispatchText(), "Dispatch (2)");
    EXPECT_EQ(event->_listenersText(), "Listeners [1]");
    event->Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"r:plain", "static"}));

    // The destruction is complete after the next frame. The dispatch that follows skips the dead
    // subscriber and removes it from both lists, which leaves one callback and no listener.
    engine::Destroy(go);
    engine.StepFrame();
    log.clear();
    event->Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"static"}));
    EXPECT_EQ(event->Callbacks().size(), 1u);
    EXPECT_TRUE(event->Listeners().empty());
}

// An event or variable that never fires (a level never won) still drops destroyed subscribers as
// new ones bind, and keeps the live ones in order.
TEST_F(TavikEventTest, SubscribersThatComeAndGoWithoutADispatchDoNotPileUp) {
    auto* event = engine::AssetRegistry::Create<TavikEvent>("OnWin");
    auto* var = engine::AssetRegistry::Create<TavikInt>("Kills");
    std::vector<std::string> log;
    // Each call makes a new object and binds it to the event and to the variable, so both lists
    // grow together.
    auto subscribe = [&](const std::string& tag) {
        auto* rec = engine::GameObject::Create(tag)->AddComponent<Recorder>();
        rec->log = &log;
        rec->tag = tag;
        event->BindListener(TavikEvent::Callback(rec, &Recorder::OnPlain));
        var->BindListener(TavikInt::TypedCallback(rec, &Recorder::OnInt));
        return rec;
    };
    subscribe("first");
    for (int i = 0; i < 5000; ++i) {
        // A frame is stepped once in 50 rounds, so up to 50 destroyed objects wait for their end
        // at a time. The bound of 200 below leaves room for them but not for 5000 entries.
        engine::Destroy(subscribe("soldier")->gameObject());
        if (i % 50 == 0) engine.StepFrame();
    }
    engine.StepFrame();
    subscribe("last");
    EXPECT_LT(event->Callbacks().size(), 200u);
    EXPECT_LT(event->Listeners().size(), 200u);
    EXPECT_LT(var->TypedCallbacks().size(), 200u);
    event->Dispatch();
    var->set_value(3);
    // The order also shows that clearing out the dead entries between `first` and `last` did not
    // move the living ones.
    EXPECT_EQ(log, (std::vector<std::string>{"first:plain", "last:plain", "first:3", "last:3"}));
}

TEST_F(TavikEventTest, BoundDuringADispatchIsCalledFromTheNextOne) {
    auto* event = engine::AssetRegistry::Create<TavikEvent>("OnGo");
    int late = 0;
    // Kept in a variable because UnbindListener needs the same callback again to find its entry.
    TavikEvent::Callback lateCallback = TavikEvent::Callback::Static([&] { ++late; });
    bool bound = false;
    event->BindListener(TavikEvent::Callback::Static([&] {
        // The flag limits this to the first dispatch; without it every dispatch would add one more
        // entry and the counts below would not hold.
        if (!bound) event->BindListener(lateCallback);
        bound = true;
    }));
    event->Dispatch();
    EXPECT_EQ(late, 0);
    event->Dispatch();
    EXPECT_EQ(late, 1);
    // Bound twice: called twice; one unbind removes one.
    event->BindListener(lateCallback);
    event->Dispatch();
    // One call before and two now, since the callback is on the list twice. After one unbind a
    // dispatch adds a single call, which makes four.
    EXPECT_EQ(late, 3);
    event->UnbindListener(lateCallback);
    event->Dispatch();
    EXPECT_EQ(late, 4);
}

TEST_F(TavikEventTest, AThrowingSubscriberDoesNotStopTheOthers) {
    auto* event = engine::AssetRegistry::Create<TavikEvent>("OnGo");
    int calls = 0;
    // Bound first, so that the counter after it is reached only if the dispatch goes on past the
    // exception.
    event->BindListener(TavikEvent::Callback::Static([] { throw std::runtime_error("bad subscriber"); }));
    event->BindListener(TavikEvent::Callback::Static([&] { ++calls; }));
    event->Dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "bad subscriber"));
}

TEST(TavikEventOutsidePlayTest, ADispatchOutsidePlayCallsNothingAndForgetsEveryone) {
    // No fixture and so no running engine: the dispatch must call nobody and also empty the list.
    TavikEvent event("OnGo");
    int calls = 0;
    event.BindListener(TavikEvent::Callback::Static([&] { ++calls; }));
    event.Dispatch();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(event.Callbacks().empty());
}

}  // namespace
}  // namespace game::testing
