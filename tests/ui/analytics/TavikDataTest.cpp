/*
 * Runs the analytics components inside a stepped engine world and checks what the game's signals
 * turn into. Level, league and focus signals reach the collector, which builds JSON texts with a
 * fixed clock and puts them in its event buffer; most tests read that buffer, and two let it go
 * out to a local HTTP endpoint. Counters live in shared variables and the identity and deferred
 * completion in PlayerPrefs, so stored values must be in place before a collector is activated.
 * The last test checks a second component that reports the level flow to two SDK recorders.
 */
#include "ui/MetaTestWorld.h"

#include "core/RemoteVariablesManager.h"
#include "ui/analytics/CustomTavikData.h"
#include "ui/analytics/TavikAnalyticsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonCodec.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game::testing {
namespace {

using engine::PlayerPrefs;

// Exactly 72 hours after the date that Installed() stores, so the day number is 3 with nothing to
// spare: an earlier time would give 2.
constexpr const char* kNow = "2026-03-04T05:06:07.1234567+01:00";

// The collector with a fixed clock, so its texts are exact.
class FixedClockTavikData : public CustomTavikData {
protected:
    std::string now() const override { return kNow; }
};

// A collector endpoint on 127.0.0.1 that records every posted body.
class LocalEndpoint {
public:
    LocalEndpoint() {
        _server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            _bodies.push_back(request.body);
            response.status = 200;
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LocalEndpoint() {
        // Ends open requests before the server they talk to is stopped. The collector belongs to
        // the fixture's world and outlives an endpoint declared in a test body.
        engine::Http::Shutdown();
        _server.stop();
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/events"; }
    // Returns a copy made under the lock, since the server thread may add a body while the caller
    // looks at the list.
    std::vector<std::string> Bodies() {
        std::lock_guard lock(_mutex);
        return _bodies;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<std::string> _bodies;
    int _port = 0;
};

class TavikDataTest : public MetaTestWorld {
protected:
    TavikDataTest() {
        engine::DeviceFacts facts;
        facts.deviceModel = "Caf\xC3\xA9 Phone";
        facts.operatingSystem = "Android OS 14";
        facts.systemLanguage = engine::SystemLanguage::French;
        facts.region.twoLetterCode = "FR";
        engine::DeviceInfo::SetFactsForTests(facts);
        RemoteVariablesManager::myRemoteVariables = {{"shopPriceFactor", "1.5"}, {"speed", "2"}};
        Set(data->levelNumber, 3);
    }
    ~TavikDataTest() override {
        // The facts and the remote variables are static and would otherwise carry over into the
        // next test.
        engine::DeviceInfo::ResetFactsForTests();
        RemoteVariablesManager::myRemoteVariables.clear();
    }

    FixedClockTavikData* AddCollector(bool eventless = false, const std::string& uri = {}) {
        engine::GameObject* object = engine::GameObject::Create("TavikData");
        // The object stays inactive while the component is added and filled in. Start-up on
        // activation resets the session time and writes the counters, so the variables must be
        // assigned by then.
        object->SetActive(false);
        auto* collector = object->AddComponent<FixedClockTavikData>();
        collector->eventless = eventless;
        collector->debug = true;
        collector->uriString = uri;
        collector->totalPlaytime = Var<TavikFloat>("totalPlaytime", 0.0f);
        // This one is the world's own variable, so tests can read the session time through data as
        // well.
        collector->sessionPlaytime = data->sessionPlaytime;
        collector->sessionNumber = Var<TavikInt>("sessionNumber", 0);
        collector->currentLevelAttempts = Var<TavikInt>("currentLevelAttempts", 0);
        collector->levelAttempts = Var<TavikInt>("levelAttempts", 0);
        collector->dayNumber = Var<TavikInt>("dayNumber", 0);
        object->SetActive(true);
        // One frame has already passed when a test gets the collector, which is why exact play
        // times are compared in whole seconds.
        engine.StepFrame();
        return collector;
    }
    // An install three days old.
    static void Installed() {
        PlayerPrefs::SetString("anonymous_id", "0123456789abcdef0123456789abcdef");
        PlayerPrefs::SetString("install_version", "0.0.9");
        PlayerPrefs::SetString("install_date", "2026-03-01T05:06:07.1234567+01:00");
    }

    static std::vector<std::string> Names(const TavikData* collector) {
        std::vector<std::string> names;
        for (const std::string& text : collector->events().buffer()) names.push_back(Field(text, "event_name"));
        return names;
    }
    // One field of an event text, as JSON.
    static std::string Field(const std::string& text, const std::string& key) {
        const auto parsed = engine::Json::Parse(text);
        if (!parsed || !parsed.value->contains(key)) return "<none>";
        const nlohmann::json& value = (*parsed.value)[key];
        // Texts come back without quotes and other values as JSON, so a double keeps its form: 2.0
        // is compared as "2.0" and an integer as "2".
        return value.is_string() ? value.get<std::string>() : value.dump();
    }

    // Frames until `done` holds: an answer comes from a worker and is handed back in a frame.
    template <class F>
    bool FramesUntil(F done) {
        // The deadline is real time, because the answer comes from a real socket while game time
        // moves by one frame per pass.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so a condition met in the very last frame still counts.
        return done();
    }

    void Start() { data->onLevelStart->Dispatch(); }
    void Fail() { data->onLevelFail->Dispatch(); }
    // As the game flow does it: the notice first, then the level number advances.
    void Complete() {
        data->onLevelComplete->Dispatch();
        Add(data->levelNumber, 1);
    }
};

TEST_F(TavikDataTest, LevelStartsAfterACompletionOpenTheLevelWithTheDeferredCompletion) {
    FixedClockTavikData* collector = AddCollector();
    Start();
    // First launch: no completion to send yet.
    EXPECT_EQ(Names(collector), (std::vector<std::string>{"attempt_start", "level_start"}));
    // The second start on the same level adds just an attempt_start; level_start is sent when a
    // level is opened, not for a retry.
    Fail();
    Start();
    EXPECT_EQ(Names(collector),
              (std::vector<std::string>{"attempt_start", "level_start", "attempt_fail", "attempt_start"}));
    EXPECT_EQ(collector->currentLevelAttempts->value(), 2);
    Complete();
    EXPECT_EQ(Names(collector).back(), "attempt_complete");
    // The per-level count is back at zero, but the deferred text was built with the two attempts
    // it took, hence its completion_rate of 2.0.
    EXPECT_EQ(collector->currentLevelAttempts->value(), 0);
    const std::string deferred = PlayerPrefs::GetString(TavikData::PreviousLevelCompletionKey);
    EXPECT_EQ(Field(deferred, "event_name"), "level_complete");
    EXPECT_EQ(Field(deferred, "completion_rate"), "2.0");

    Start();
    const auto& buffer = collector->events().buffer();
    // Five events from the first level and three from this start. The assertion stops the test
    // before the indexes below could run past the end.
    ASSERT_EQ(buffer.size(), 8u);
    EXPECT_EQ(Names(collector)[5], "attempt_start");
    // The stored text is forwarded unchanged, with the values it had at the completion, and the
    // key is removed so that it goes out once.
    EXPECT_EQ(buffer[6], deferred);
    EXPECT_EQ(Names(collector)[7], "level_start");
    EXPECT_FALSE(PlayerPrefs::HasKey(TavikData::PreviousLevelCompletionKey));
    // The completion notice comes before the level number advances: the completion events of
    // level 3 carry 2, as the receiving side has always counted them.
    EXPECT_EQ(Field(buffer[3], "total_level_number"), "3");
    EXPECT_EQ(Field(buffer[4], "total_level_number"), "2");
    EXPECT_EQ(Field(buffer[6], "total_level_number"), "2");
    EXPECT_EQ(Field(buffer[7], "total_level_number"), "4");
    // The total over the whole game goes on to 3, while the count for the new level starts again
    // at 1.
    EXPECT_EQ(Field(buffer[7], "level_attempts"), "3");
    EXPECT_EQ(Field(buffer[7], "current_level_attempts"), "1");
    // The whole buffer is stored as it grows.
    EXPECT_EQ(PlayerPrefs::GetString(EventCollector::BufferKey), collector->events().BufferJson());
}

TEST_F(TavikDataTest, ALevelEndEventCarriesTheMatchSnapshotAndTheCommonFields) {
    // Must come before AddCollector: the identity is loaded at start-up, and without stored keys
    // it would be created anew with day 0.
    Installed();
    FixedClockTavikData* collector = AddCollector();
    EXPECT_EQ(collector->dayNumber->value(), 3);
    Start();
    // Set before the failure, because the event takes the values as they are when it is built.
    // Writing the league index also sends a rank_up.
    Set(data->frags, 4);
    Set(data->merge, 2);
    Set(data->takeOver, 1);
    Set(data->buildingUpgrade, 1);
    Set(data->soldiers, 30);
    Set(data->leagueIndex, 2);
    data->levelDuration->set_value(12.3f);
    Fail();
    // The whole text is compared, so a change in field order or number form fails here. The
    // duration is a float widened to double, so 12.3 shows as 12.3000001907349, and the settings
    // follow from the remote variables set in the fixture.
    const std::string expected =
        std::string(R"({"duration":12.3000001907349,)") +
        R"("level_data":{"frags":4,"merge":2,"takeOver":1,"buildingUpgrade":1,"soldiers":30,"trophies":0,"rankIndex":2},)" +
        R"("win_rate":0.0,"levelName":"Level 12","loop_number":0,"total_level_number":3,"current_level_attempts":1,)" +
        R"("level_attempts":1,"anonymized_id":"0123456789abcdef0123456789abcdef","date":")" + kNow +
        R"(","install_date":"2026-03-01T05:06:07.1234567+01:00","platform":"LinuxPlayer","language":"French",)" +
        R"("country":"FR","model":"Caf\u00E9 Phone","os_version":"Android OS 14","build_version":")" +
        engine::Application::version() + R"(","bundle_id":")" + engine::Application::identifier() +
        R"(","session_number":1,"install_version":"0.0.9","session_playtime":0.0,"total_playtime":0.0,)" +
        R"("settings":{"shopPriceFactor":"1.5","speed":"2"},"event_name":"attempt_fail"})";
    // The rank_up of the league write comes before it.
    ASSERT_EQ(Names(collector).back(), "attempt_fail");
    EXPECT_EQ(collector->events().buffer().back(), expected);
}

TEST_F(TavikDataTest, EveryWriteOfTheLeagueIndexSendsARankUp) {
    FixedClockTavikData* collector = AddCollector();
    Set(data->winCount, 3);
    Set(data->failCount, 1);
    // The repeated 1 and the step down to 0 each send an event, so neither a change nor a rise is
    // needed.
    for (int league : {1, 1, 0}) Set(data->leagueIndex, league);
    const auto& buffer = collector->events().buffer();
    ASSERT_EQ(buffer.size(), 3u);
    EXPECT_EQ(Field(buffer[0], "rank_index"), "1");
    EXPECT_EQ(Field(buffer[1], "rank_index"), "1");
    EXPECT_EQ(Field(buffer[2], "rank_index"), "0");
    // Its own fields lead.
    EXPECT_EQ(buffer[2].substr(0, 40), R"({"rank_index":0,"win":3.0,"fail":1.0,"an)");
}

TEST_F(TavikDataTest, EventlessStoresNothingButKeepsCounting) {
    // Frames whose times add up exactly, so whole seconds fall where they are expected.
    engine.set_frameTime(0.25f);
    // A leftover value from before, to show that start-up sets the session time back to zero.
    data->sessionPlaytime->set_value(50);
    FixedClockTavikData* collector = AddCollector(true);
    EXPECT_EQ(collector->sessionNumber->value(), 1);
    EXPECT_EQ(data->sessionPlaytime->value(), 0.0f);
    Start();
    Fail();
    Set(data->leagueIndex, 1);
    engine.StepSeconds(2.5f);
    EXPECT_TRUE(collector->events().buffer().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(EventCollector::BufferKey));
    EXPECT_EQ(collector->currentLevelAttempts->value(), 1);
    EXPECT_EQ(collector->levelAttempts->value(), 1);
    // The frame in AddCollector and the ten here make 2.75 s at most, so two whole seconds are
    // counted.
    EXPECT_EQ(data->sessionPlaytime->value(), 2.0f);
}

TEST_F(TavikDataTest, PlayTimeCountsWholeSecondsOfRealTime) {
    FixedClockTavikData* collector = AddCollector();
    engine.set_frameTime(0.3f);
    // Taken after the collector's first frame, so the checks below look at the increase and not at
    // an absolute value.
    const float total = collector->totalPlaytime->value();
    // 0.3 s frames: a second is reached in the fourth frame and its overshoot is dropped.
    engine::Time::set_timeScale(0);
    engine.StepFrames(4);
    EXPECT_EQ(collector->totalPlaytime->value(), total + 1);
    // If the overshoot of 0.2 s were kept, three more frames would reach 1.1 s and count a second
    // here. Dropped, they reach 0.9 s, and the next frame completes it.
    engine.StepFrames(3);
    EXPECT_EQ(collector->totalPlaytime->value(), total + 1);
    engine.StepFrame();
    // The time scale is static and is put back at once. With it at zero, scaled time stands still,
    // so the seconds counted here come from real time.
    engine::Time::set_timeScale(1);
    EXPECT_EQ(collector->totalPlaytime->value(), total + 2);
    EXPECT_EQ(data->sessionPlaytime->value(), 2.0f);
}

TEST_F(TavikDataTest, FocusLostPausesTheSessionAndALongAbsenceStartsANewOne) {
    engine.set_frameTime(0.25f);
    FixedClockTavikData* collector = AddCollector();
    engine.StepSeconds(5);
    engine::Application::focusChanged().Invoke(false);
    EXPECT_EQ(Names(collector), std::vector<std::string>{"session_paused"});
    engine.StepSeconds(20);
    engine::Application::focusChanged().Invoke(true);
    EXPECT_EQ(collector->sessionNumber->value(), 1) << "back within 30 s";
    // The 5 s before and the 20 s of the absence: frames that run without focus still count while
    // the session goes on.
    EXPECT_EQ(data->sessionPlaytime->value(), 25.0f);

    engine::Application::focusChanged().Invoke(false);
    engine.StepSeconds(31);
    engine::Application::focusChanged().Invoke(true);
    EXPECT_EQ(collector->sessionNumber->value(), 2);
    EXPECT_EQ(data->sessionPlaytime->value(), 0.0f);
    // The last event is the second session_paused, written when focus was lost. It still carries
    // session 1, and the return adds no event of its own.
    EXPECT_EQ(Field(collector->events().buffer().back(), "session_number"), "1");
}

TEST_F(TavikDataTest, ADestroyedCollectorHearsNothing) {
    FixedClockTavikData* collector = AddCollector();
    engine::Destroy(collector->gameObject());
    // Destroy takes effect in a frame, so one has to pass before the signals are sent.
    engine.StepFrame();
    Start();
    Set(data->leagueIndex, 1);
    engine::Application::focusChanged().Invoke(false);
    // The buffer is stored with each recorded event, so a missing key shows that none of the three
    // signals was heard.
    EXPECT_FALSE(PlayerPrefs::HasKey(EventCollector::BufferKey));
}

TEST_F(TavikDataTest, TheSenderPostsTheBufferAfterSixQuietSeconds) {
    LocalEndpoint endpoint;
    FixedClockTavikData* collector = AddCollector(false, endpoint.Url());
    Start();
    // Taken before sending, since a success empties the buffer. The posted body is the same text
    // as the stored one.
    const std::string sent = collector->events().BufferJson();
    engine.StepSeconds(5.9f);
    EXPECT_TRUE(endpoint.Bodies().empty());
    EXPECT_TRUE(FramesUntil([&] { return collector->events().buffer().empty(); }));
    EXPECT_EQ(endpoint.Bodies(), std::vector<std::string>{sent});
}

TEST_F(TavikDataTest, LosingFocusSendsAtOnceAndTheSenderComesBackWithTheObject) {
    LocalEndpoint endpoint;
    FixedClockTavikData* collector = AddCollector(false, endpoint.Url());
    Start();
    // No quiet time: the paused session goes out with what was buffered before it.
    engine::Application::focusChanged().Invoke(false);
    ASSERT_TRUE(FramesUntil([&] { return collector->events().buffer().empty(); }));
    ASSERT_EQ(endpoint.Bodies().size(), 1u);
    EXPECT_NE(endpoint.Bodies()[0].find("session_paused"), std::string::npos);

    // A deactivated collector's sender ends; reactivated, it sends again after the quiet time.
    collector->gameObject()->SetActive(false);
    engine.StepFrame();
    collector->gameObject()->SetActive(true);
    // The buffer was emptied by the first post, so the reactivated sender needs a new event to
    // have something to send.
    Fail();
    engine.StepSeconds(5.9f);
    EXPECT_EQ(endpoint.Bodies().size(), 1u);
    EXPECT_TRUE(FramesUntil([&] { return endpoint.Bodies().size() == 2; }));
}

TEST_F(TavikDataTest, AnUnreadableDeferredCompletionIsNotForwarded) {
    // An install must already exist. A first launch would write its own first_open marker over the
    // text under test, and no warning would come.
    Installed();
    // The last two are valid JSON but not objects, so parsing alone isn't enough to accept a
    // stored completion.
    for (const char* stored : {"{not json", "[1,2]", "\"level_complete\""}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(TavikData::PreviousLevelCompletionKey, stored);
        // Without this, a warning from the previous pass would satisfy the check.
        engine.log().Clear();
        FixedClockTavikData* collector = AddCollector();
        Start();
        EXPECT_EQ(Names(collector), (std::vector<std::string>{"attempt_start", "level_start"}));
        EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, TavikData::PreviousLevelCompletionKey));
        EXPECT_FALSE(PlayerPrefs::HasKey(TavikData::PreviousLevelCompletionKey));
        // Removed at once, or the old collector would hear the next start too. The stored buffer
        // goes as well, because the next collector would load it and list old events before its
        // own.
        engine::DestroyImmediate(collector->gameObject());
        PlayerPrefs::DeleteKey(EventCollector::BufferKey);
    }
}

TEST_F(TavikDataTest, TheDayNumberIsWrittenOnlyWhenItChanges) {
    Installed();
    int writes = 0;
    // Already holds the value that the three-day-old install gives.
    auto dayNumber = Var<TavikInt>("dayNumber", 3);
    // Variables notify on a write even when the value stays the same, as the league index shows,
    // so the comparison has to happen before the write.
    dayNumber->BindListener(TavikAction::Static([&] { ++writes; }));
    engine::GameObject* object = engine::GameObject::Create("TavikData");
    object->SetActive(false);
    auto* collector = object->AddComponent<FixedClockTavikData>();
    collector->dayNumber = dayNumber;
    object->SetActive(true);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(dayNumber->value(), 3);
}

class TavikAnalyticsManagerTest : public MetaTestWorld {};

TEST_F(TavikAnalyticsManagerTest, TheLevelFlowReachesThePublisherAndTheDesignEvent) {
    engine::GameObject::Create("Reporter")->AddComponent<TavikAnalyticsManager>();
    // Gives the component its first frame, so that it is listening before the level signals are
    // sent.
    engine.StepFrame();
    Set(data->levelNumber, 12);
    data->onLevelStart->Dispatch();
    Set(data->frags, 7);
    data->levelDuration->set_value(37.5f);
    data->onLevelComplete->Dispatch();
    // Sent straight after the completion, so one test covers both endings. The level number isn't
    // advanced between them, and both report level 12.
    data->onLevelFail->Dispatch();

    const auto record = engine::PublisherSdk::RecordForTests();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].kind, engine::PublisherSdkRecord::Kind::LevelStarted);
    EXPECT_EQ(record[0].levelNumber, "12");
    EXPECT_EQ(record[1].kind, engine::PublisherSdkRecord::Kind::LevelFinished);
    EXPECT_TRUE(record[1].levelCompleted);
    // The score is the frag count set above, handed over as a float.
    EXPECT_EQ(record[1].score, 7.0f);
    EXPECT_EQ(record[1].levelNumber, "12");
    EXPECT_FALSE(record[2].levelCompleted);
    const auto design = engine::AnalyticsSdk::RecordForTests();
    // Two entries against three publisher records: the start of a level has no duration and sends
    // no design event.
    ASSERT_EQ(design.size(), 2u);
    EXPECT_EQ(design[0].eventName, "LevelDuration:Testing:Level12:Complete");
    EXPECT_EQ(design[0].value, 37.5f);
    EXPECT_EQ(design[1].eventName, "LevelDuration:Testing:Level12:Fail");
}

}  // namespace
}  // namespace game::testing
