#include "CoreTestWorld.h"

#include "core/TavikEvent.h"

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
    EXPECT_EQ(event->_dispatchText(), "Dispatch (2)");
    EXPECT_EQ(event->_listenersText(), "Listeners [1]");
    event->Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"r:plain", "static"}));

    engine::Destroy(go);
    engine.StepFrame();
    log.clear();
    event->Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"static"}));
    EXPECT_EQ(event->Callbacks().size(), 1u);
    EXPECT_TRUE(event->Listeners().empty());
}

TEST_F(TavikEventTest, BoundDuringADispatchIsCalledFromTheNextOne) {
    auto* event = engine::AssetRegistry::Create<TavikEvent>("OnGo");
    int late = 0;
    TavikEvent::Callback lateCallback = TavikEvent::Callback::Static([&] { ++late; });
    bool bound = false;
    event->BindListener(TavikEvent::Callback::Static([&] {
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
    EXPECT_EQ(late, 3);
    event->UnbindListener(lateCallback);
    event->Dispatch();
    EXPECT_EQ(late, 4);
}

TEST_F(TavikEventTest, AThrowingSubscriberDoesNotStopTheOthers) {
    auto* event = engine::AssetRegistry::Create<TavikEvent>("OnGo");
    int calls = 0;
    event->BindListener(TavikEvent::Callback::Static([] { throw std::runtime_error("bad subscriber"); }));
    event->BindListener(TavikEvent::Callback::Static([&] { ++calls; }));
    event->Dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "bad subscriber"));
}

TEST(TavikEventOutsidePlayTest, ADispatchOutsidePlayCallsNothingAndForgetsEveryone) {
    TavikEvent event("OnGo");
    int calls = 0;
    event.BindListener(TavikEvent::Callback::Static([&] { ++calls; }));
    event.Dispatch();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(event.Callbacks().empty());
}

}  // namespace
}  // namespace game::testing
