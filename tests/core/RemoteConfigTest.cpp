/*
 * Runs the remote variables' path from download to saved file to value against a real HTTP server
 * on a loopback port. The fixture starts that server on its own thread, points RemoteDataSettings
 * at it and creates the variable `Speed` with 1 as its value. The value read at the end then tells
 * which source was used: 3 for the download, 7 for the saved file, 5 for the built-in text and 1
 * for none. A test sets the server's answer or the file first, then creates the manager and steps
 * frames until the loaded flag rises, and last reads the log, the file and the variable. The
 * address is static state, so the tests that need none reset it before the manager exists.
 */
#include "FlowTestWorld.h"

#include "core/RemoteDataSettings.h"
#include "core/RemoteVariablesManager.h"
#include "core/TavikInt.h"

#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Http.h"
#include "engine/platform/TextResources.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace game::testing {
namespace {

using engine::FileSystem;

// Each record is itself a JSON text held in a string, hence the escaped quotes. An object in place
// of that string is refused, as the "nested object" case below shows.
constexpr const char* kSaved = R"({"Speed":"{\"values\":[7]}"})";
constexpr const char* kGood = R"({"Speed":"{\"values\":[3]}","Other":"{\"values\":[\"x\"]}"})";

// A local data server; each test says what the configuration path answers. The answer and what
// was asked are shared with the server's thread under the mutex: the socket orders them, but
// ThreadSanitizer does not see it.
class RemoteConfigTest : public FlowTestWorld {
protected:
    RemoteConfigTest() {
        engine::TextResources::Clear();
        speed = Var<TavikInt>("Speed", 1, Type::SmartRemote);
        // The handler runs on the server's thread, so it takes the mutex before it touches any of
        // the members that Answer and RequestedPath share with it.
        server.Get(R"(/data/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex);
            requestedPath = request.path;
            ++requests;
            // The wait gives up the mutex, so the destructor can still lock it and set `release`.
            // The predicate is tested first, so a request that arrives after the release is not
            // held at all; any other is held for five seconds at most.
            if (hang) released.wait_for(lock, std::chrono::seconds(5), [this] { return release; });
            response.status = status;
            response.set_content(body, "application/json");
        });
        // One request per connection: the server closes it after the answer, so stop() has no idle
        // kept connection to wait for.
        server.set_keep_alive_max_count(1);
        // The system picks a free port. Binding here, before the thread starts, makes the number
        // known in time for the base address.
        port = server.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until stop(), so it needs its own thread. The loop after it
        // waits until the server runs, so that neither a request nor the stop() of a short test
        // can come too early.
        serverThread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RemoteDataSettings::SetBaseAddress("http://127.0.0.1:" + std::to_string(port));
    }
    // The order matters: a handler still held in its wait must be let go before the server is
    // stopped and its thread joined. The join has to come before the members go, because the
    // handler uses them and because destroying a joinable std::thread ends the process.
    ~RemoteConfigTest() override {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        server.stop();
        serverThread.join();
        engine::TextResources::Clear();
    }

    // Creates the manager and steps frames until it has loaded (bounded by wall time, since the
    // download runs on a worker thread).
    void RunManager() {
        // Loading begins as soon as the component is added, so the answer, the saved file and the
        // address must all be in place before this call.
        manager = engine::GameObject::Create("Remote")->AddComponent<RemoteVariablesManager>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!data->hasLoadedRemoteVariables->value() && std::chrono::steady_clock::now() < deadline) {
            engine.StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves this helper only; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(data->hasLoadedRemoteVariables->value());
        EXPECT_FALSE(data->isLoadingRemoteVariables->value());
    }

    // The handler reads these values when a request comes in, so a call made after the manager's
    // request has no effect on it. Without a call the server answers 200 with kGood.
    void Answer(int answerStatus, std::string answerBody, bool answerHangs = false) {
        std::lock_guard lock(mutex);
        status = answerStatus;
        body = std::move(answerBody);
        hang = answerHangs;
    }
    std::string RequestedPath() {
        std::lock_guard lock(mutex);
        return requestedPath;
    }

    // The placeholder for a missing file makes a comparison fail with a readable text, where
    // reading an empty optional would be undefined.
    std::string SavedFile() const { return FileSystem::ReadAllText("config.json").value_or("<none>"); }

    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    int status = 200;
    std::string body = kGood;
    bool hang = false;
    bool release = false;
    std::mutex mutex;
    std::condition_variable released;
    std::string requestedPath;
    // Atomic because ASecondManagerWhileLoadingDoesNothing reads it without the mutex.
    std::atomic<int> requests{0};
    engine::Ref<TavikInt> speed;
    RemoteVariablesManager* manager = nullptr;
};

TEST_F(RemoteConfigTest, AGoodDownloadIsSavedAndUsedInTheSameRun) {
    RunManager();
    EXPECT_EQ(RequestedPath(), "/data/" + engine::Application::identifier() + "_" + engine::Application::version() + ".json");
    EXPECT_EQ(SavedFile(), kGood);
    EXPECT_EQ(speed->value(), 3);
    // Both records are kept, also the one for `Other`, which has no variable in this test.
    EXPECT_EQ(RemoteVariablesManager::allRemoteVariables.size(), 2u);
}

TEST_F(RemoteConfigTest, AFailedDownloadKeepsTheSavedFile) {
    struct Case {
        const char* label;
        int status;
        std::string body;
        bool hang;
        engine::LogLevel level;
        const char* message;
    };
    // The first two cases arrive with status 200 and fail on their content, which is a warning;
    // the last two are failed transfers, logged as information. The time-out case sends a good
    // body, so it passes only if the client gives up before the handler's five seconds are over.
    const std::vector<Case> cases = {
        {"not a configuration", 200, "<html>error</html>", false, engine::LogLevel::Warning,
         "Cannot fetch Remote Variables online: the answer is not a configuration"},
        {"nested object", 200, R"({"Speed":{"values":[3]}})", false, engine::LogLevel::Warning,
         "Cannot fetch Remote Variables online: the answer is not a configuration"},
        {"not found", 404, "missing", false, engine::LogLevel::Info, "Cannot fetch Remote Variables online: "},
        {"time-out", 200, kGood, true, engine::LogLevel::Info, "Cannot fetch Remote Variables online: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(FileSystem::WriteAllTextAtomic("config.json", kSaved));
        // A 7 stored by the round before would be found again as a valid candidate; without the
        // key the value has to be drawn from the saved record.
        engine::PlayerPrefs::DeleteKey("TavikVarSpeed");
        Answer(c.status, c.body, c.hang);
        // Still true from the round before, the flag would end RunManager's loop before the new
        // manager has done anything.
        data->hasLoadedRemoteVariables->set_value(false);
        engine.log().Clear();
        RunManager();
        EXPECT_TRUE(engine.log().Contains(c.level, c.message));
        EXPECT_EQ(SavedFile(), kSaved);
        EXPECT_EQ(speed->value(), 7);
        // The destruction takes effect with the next frame, so one is stepped before the next
        // round creates its own manager.
        engine::Destroy(manager->gameObject());
        engine.StepFrame();
    }
}

TEST_F(RemoteConfigTest, WithoutAnAddressTheBuiltInTextIsUsedUntilAFileExists) {
    // Takes back the address that the fixture's constructor has set, which leaves nothing to
    // download from.
    RemoteDataSettings::ResetForTests();
    engine::TextResources::Register("config", R"({"Speed":"{\"values\":[5]}"})");
    RunManager();
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Info, "Cannot fetch Remote Variables online: "));
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Info, R"(Loading Remote Variables from Resources fallback: {"Speed")"));
    EXPECT_EQ(speed->value(), 5);
    EXPECT_TRUE(RequestedPath().empty());
}

TEST_F(RemoteConfigTest, AnUnreadableSourceIsReportedAndTheFlagsStillEnd) {
    RemoteDataSettings::ResetForTests();
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic("config.json", "<html>502</html>"));
    // An entry from before the load shows that an unreadable file does not clear the map: the size
    // is still 1 afterwards.
    RemoteVariablesManager::allRemoteVariables = {{"Kept", "{}"}};
    RunManager();
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Cannot load Remote Variables: "));
    EXPECT_EQ(RemoteVariablesManager::allRemoteVariables.size(), 1u);
    EXPECT_EQ(speed->value(), 1);
}

TEST_F(RemoteConfigTest, ASavedFileLargerThanADownloadIsRefusedUnreadAndLeftAsItIs) {
    RemoteDataSettings::ResetForTests();
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic("config.json", kSaved));
    const auto path = *FileSystem::Resolve("config.json");
    // One byte more than a download may have, so the size alone is the reason for the refusal.
    const auto size = engine::Http::kMaxBodyBytes + 1;
    std::filesystem::resize_file(path, size);  // sparse: nothing that large is written
    RunManager();
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Cannot load Remote Variables: config.json is " +
                                                                   std::to_string(size) + " bytes"));
    // An unchanged size shows that the refused file was neither cut nor replaced.
    EXPECT_EQ(std::filesystem::file_size(path), size);
    EXPECT_EQ(speed->value(), 1);
    EXPECT_TRUE(RemoteVariablesManager::allRemoteVariables.empty());
}

TEST_F(RemoteConfigTest, ALongUnreadableRecordIsQuotedShortWithItsLength) {
    auto other = Var<TavikInt>("Other", 9, Type::SmartRemote);
    // 13 characters and 100000 more, so the log must give the length as 100013 and quote the first
    // 200 characters: the 13 and 187 times x. The expected text below comes to 281 characters.
    const std::string record = "not a record " + std::string(100000, 'x');
    Answer(200, R"({"Speed":"{\"values\":[3]}","Other":")" + record + R"("})");
    RunManager();
    EXPECT_EQ(other->value(), 9);
    const std::string expected = "Remote values of Other are not readable and were ignored: " + record.substr(0, 200) +
                                 "... (" + std::to_string(record.size()) + " characters)";
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, expected));
    // The limit holds for every entry, so no other message may quote the whole record or the whole
    // answer either.
    for (const auto& entry : engine.log().Entries()) EXPECT_LT(entry.message.size(), 400u);
}

TEST_F(RemoteConfigTest, AMalformedRecordFailsOnlyItsOwnVariable) {
    auto other = Var<TavikInt>("Other", 9, Type::SmartRemote);
    // The outer document is valid JSON and only the string for `Other` is not a record, so `Speed`
    // must still get its 3.
    Answer(200, R"({"Speed":"{\"values\":[3]}","Other":"not a record"})");
    RunManager();
    EXPECT_EQ(speed->value(), 3);
    EXPECT_EQ(other->value(), 9);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Remote values of Other are not readable"));
}

TEST_F(RemoteConfigTest, ASecondManagerWhileLoadingDoesNothing) {
    manager = engine::GameObject::Create("Remote")->AddComponent<RemoteVariablesManager>();
    // The flag is up before any frame has been stepped, so the second manager is certain to be
    // created during the load.
    EXPECT_TRUE(data->isLoadingRemoteVariables->value());
    engine::GameObject::Create("Second")->AddComponent<RemoteVariablesManager>();
    // RunManager would create one more manager, so its loop is repeated here for the first one.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!data->hasLoadedRemoteVariables->value() && std::chrono::steady_clock::now() < deadline) engine.StepFrame();
    EXPECT_EQ(requests.load(), 1);
    EXPECT_EQ(speed->value(), 3);
}

TEST_F(RemoteConfigTest, AManagerDestroyedWhileLoadingLeavesNothingWaiting) {
    // With the answer held back the download cannot finish before the manager is destroyed.
    Answer(200, kGood, true);
    manager = engine::GameObject::Create("Remote")->AddComponent<RemoteVariablesManager>();
    EXPECT_TRUE(data->isLoadingRemoteVariables->value());
    engine::Destroy(manager->gameObject());
    engine.StepFrame();
    // The flag has to fall with the manager: while it is up, a new manager would do nothing. The
    // other flag stays down because nothing was loaded.
    EXPECT_FALSE(data->isLoadingRemoteVariables->value());
    EXPECT_FALSE(data->hasLoadedRemoteVariables->value());
}

TEST(RemoteDataSettingsTest, AnAddressWithoutSchemeIsHttps) {
    // A bare host gets https, while a scheme that is given stays, and a slash at the end is
    // dropped.
    for (auto [given, expected] : std::vector<std::pair<std::string, std::string>>{
             {"data.example.com", "https://data.example.com"},
             {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
             {"  ", ""},
             {"", ""}}) {
        RemoteDataSettings::SetBaseAddress(given);
        EXPECT_EQ(RemoteDataSettings::BaseAddress(), expected) << given;
    }
    // The address would otherwise outlast this test and reach the ones that run after it.
    RemoteDataSettings::ResetForTests();
    EXPECT_EQ(RemoteDataSettings::ConfigurationUrl(), "");
}

}  // namespace
}  // namespace game::testing
