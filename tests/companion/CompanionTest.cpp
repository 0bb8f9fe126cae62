#include "../lanlink/connection/LoopbackSupport.h"

#include "lanlink/companion/ButtonServerConnect.h"
#include "lanlink/companion/InputListener.h"
#include "lanlink/companion/LANClient.h"
#include "lanlink/companion/ScreenReceiver.h"
#include "lanlink/companion/VibrationReceiver.h"
#include "lanlink/connection/ComNode.h"
#include "lanlink/connection/ComServer.h"
#include "lanlink/connection/DataChannel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/CultureInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

// A port the system chose (bound as port 0 and read back), held for TCP and UDP while this lives,
// so no other process is given it, and handed to the ends that must know their port before they
// open: the companion dials a fixed server port and hears beacons on a fixed port. The holders let
// reusing sockets (the LAN link's, on a given port) join them; the TCP one never listens and the
// UDP one is connected to itself, so they take no connection and no datagram from anyone else.
class HeldPort {
public:
    HeldPort() : _tcp(_context), _udp(_context) {
        // Refused ports stay bound until the choice is made, or the system would offer them again.
        std::vector<asio::ip::tcp::socket> refused;
        for (int attempt = 0; attempt < 50 && _port == 0; ++attempt) {
            asio::ip::tcp::socket tcp(_context, asio::ip::tcp::v4());
            tcp.bind(asio::ip::tcp::endpoint(asio::ip::address_v4::any(), 0));
            const std::uint16_t port = tcp.local_endpoint().port();
            asio::ip::udp::socket udp(_context, asio::ip::udp::v4());
            std::error_code error;
            udp.bind(asio::ip::udp::endpoint(asio::ip::address_v4::any(), port), error);
            if (error) {
                refused.push_back(std::move(tcp));
                continue;
            }
            // Turned on after binding: the system's choice was exclusive, later binds may share it.
            tcp.set_option(asio::socket_base::reuse_address(true));
            udp.set_option(asio::socket_base::reuse_address(true));
            udp.connect(asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), port));
            _tcp = std::move(tcp);
            _udp = std::move(udp);
            _port = port;
        }
    }
    std::uint16_t port() const { return _port; }

private:
    asio::io_context _context;
    asio::ip::tcp::socket _tcp;
    asio::ip::udp::socket _udp;
    std::uint16_t _port = 0;
};

// A LAN server as the companion meets it: beacons to 127.0.0.1, its name on every connection,
// and the two channels of the companion.
class TestServer {
public:
    TestServer(std::uint16_t port, std::uint16_t beaconPort, std::string name) : _name(std::move(name)) {
        server = std::make_shared<glimmet::ComServer>();
        server->SetListenPortNumber(port);
        server->SetBeaconPortNumber(beaconPort);
        server->SetBeaconIntervalMs(20);
        server->AddBeaconList("127.0.0.1");
        server->AddChannel(std::make_shared<glimmet::DataChannel<std::string>>(
            LANClient::kCommandChannel, glimmet::QosType::Reliable, glimmet::Compression::None,
            glimmet::Encryption::None, [this](const std::shared_ptr<glimmet::ComNode>&, const std::string& text) {
                received.push_back(text);
            }));
        server->AddChannel(std::make_shared<glimmet::DataChannel<glimmet::ByteArray>>(
            LANClient::kImageChannel, glimmet::QosType::Unreliable, glimmet::Compression::LZ4,
            glimmet::Encryption::None, [](const std::shared_ptr<glimmet::ComNode>&, const glimmet::ByteArray&) {}));
        server->OnConnected.Subscribe([this](const std::shared_ptr<glimmet::ComNode>& node) {
            nodes.push_back(node);
            server->Send(node, LANClient::kCommandChannel, std::string("pn_") + _name);
        });
        server->OnDisconnected.Subscribe([this](const std::shared_ptr<glimmet::ComNode>& node) {
            std::erase(nodes, node);
        });
        server->Open();
        server->BeaconStart();
    }
    // The link tells of a disconnection later, on the main thread: by then this object is gone.
    ~TestServer() {
        server->OnConnected.Clear();
        server->OnDisconnected.Clear();
        server->Dispose();
    }

    template <class T>
    void SendToWatcher(std::int16_t channel, const T& value) {
        for (const auto& node : nodes) server->Send(node, channel, value);
    }
    bool Received(const std::string& text) const { return std::find(received.begin(), received.end(), text) != received.end(); }

    std::shared_ptr<glimmet::ComServer> server;
    std::vector<std::shared_ptr<glimmet::ComNode>> nodes;
    std::vector<std::string> received;

private:
    std::string _name;
};

std::vector<std::uint8_t> SolidImage(int width, int height, engine::Color color, bool jpeg) {
    engine::Texture2D image(width, height);
    std::vector<engine::Color> pixels(static_cast<size_t>(width * height), color);
    image.SetPixels(pixels);
    return jpeg ? image.EncodeToJPG(95) : image.EncodeToPNG();
}

class CompanionTest : public ::testing::Test {
protected:
    CompanionTest() {
        engine::Haptics::ClearRecordForTests();
        engine::Screen::SetResolution(720, 1280);
        EXPECT_NE(heldServerPort.port(), 0);
        EXPECT_NE(heldBeaconPort.port(), 0);
        port = heldServerPort.port();
        beaconPort = heldBeaconPort.port();

        listParent = engine::GameObject::Create("Server List Panel");
        auto* list = engine::GameObject::Create("Servers");
        list->transform()->SetParent(listParent->transform(), false);
        exit = engine::GameObject::Create("Exit");
        exit->SetActive(false);

        buttonTemplate = engine::GameObject::CreateDetached("Server Button");
        buttonTemplate->AddComponent<engine::RectTransform>();
        buttonTemplate->AddComponent<engine::Button>();
        auto* labelObject = engine::GameObject::CreateDetached("Label");
        labelObject->transform()->SetParent(buttonTemplate->transform(), false);
        auto* label = labelObject->AddComponent<engine::Text>();
        buttonTemplate->AddComponent<ButtonServerConnect>()->serverIPText = engine::Ref<engine::Text>(label);

        auto* imageObject = engine::GameObject::Create("Stream");
        rawImage = imageObject->AddComponent<engine::RawImage>();

        host = engine::GameObject::Create("Companion");
        host->AddComponent<ScreenReceiver>()->screenStream = engine::Ref<engine::RawImage>(rawImage);
        host->AddComponent<VibrationReceiver>();
        companion = host->AddComponent<LANClient>();
        companion->serverListParent = engine::Ref<engine::Transform>(list->transform());
        companion->serverButtonTemplate = engine::Ref<engine::GameObject>(buttonTemplate);
        companion->exitButtonParent = engine::Ref<engine::Transform>(exit->transform());
        companion->beaconPort = beaconPort;
        companion->serverPort = port;
        companion->udpPort = 0;  // the system's choice: the server learns it in the handshake
        companion->AutoRefreshList = false;
    }

    ~CompanionTest() override {
        engine::Destroy(host);
        world.StepFrame();
        server.reset();
        glimmet::testing::PumpFor(std::chrono::milliseconds(5));
    }

    // Network replies arrive in real time: frames are stepped (with their fixed frame time) until
    // the outcome shows, bounded by a generous deadline.
    template <class Predicate>
    bool StepUntil(Predicate done, std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            world.StepFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::vector<ButtonServerConnect*> Buttons() const {
        std::vector<ButtonServerConnect*> buttons;
        for (engine::Transform* child : companion->serverListParent->children())
            if (child->gameObject()->activeSelf())
                if (auto* button = child->gameObject()->GetComponent<ButtonServerConnect>()) buttons.push_back(button);
        return buttons;
    }

    std::string ButtonLabel() const {
        const auto buttons = Buttons();
        return buttons.size() == 1 && buttons[0]->serverIPText ? buttons[0]->serverIPText->text() : std::string();
    }

    // Finds the server, learns its name and watches it.
    void Watch() {
        ASSERT_TRUE(StepUntil([&] { return ButtonLabel() == "Living"; }));
        Buttons()[0]->ButtonClicked();
        ASSERT_TRUE(StepUntil([&] { return companion->IsConnected && server->Received("rs_720-1280"); }));
    }

    engine::testing::TestEngine world;
    glimmet::testing::DispatcherScope dispatcher;
    HeldPort heldServerPort;
    HeldPort heldBeaconPort;
    std::uint16_t port = 0;
    std::uint16_t beaconPort = 0;
    engine::GameObject* listParent = nullptr;
    engine::GameObject* exit = nullptr;
    engine::GameObject* buttonTemplate = nullptr;
    engine::GameObject* host = nullptr;
    engine::RawImage* rawImage = nullptr;
    LANClient* companion = nullptr;
    std::unique_ptr<TestServer> server;
};

TEST_F(CompanionTest, FindsTheServerByItsBeaconNamesItAndWatchesIt) {
    server = std::make_unique<TestServer>(port, beaconPort, "Living_Room");
    // "pn_Living_Room" names the server "Living": later pieces are dropped.
    Watch();
    EXPECT_EQ(companion->lastIp, "127.0.0.1");
    EXPECT_FALSE(companion->fetchingNames);
    EXPECT_TRUE(exit->activeSelf());
    EXPECT_FALSE(listParent->activeSelf());
}

TEST_F(CompanionTest, TouchesGoOutWithTheirPhaseAndPosition) {
    server = std::make_unique<TestServer>(port, beaconPort, "Living");
    host->AddComponent<InputListener>();
    Watch();
    world.TouchDown(0, {512, 300.25f});
    world.StepFrame();
    world.TouchMove(0, {10.5f, 20});
    world.StepFrame();
    world.StepFrame();  // held still
    world.TouchUp(0, {10.5f, 20});
    world.StepFrame();
    ASSERT_TRUE(StepUntil([&] { return server->Received("in_touchEnded-(10.50, 20.00)"); }));
    EXPECT_TRUE(server->Received("in_touchBegan-(512.00, 300.25)"));
    EXPECT_TRUE(server->Received("in_touchMoved-(10.50, 20.00)"));
    EXPECT_TRUE(server->Received("in_touchStationary-(10.50, 20.00)"));
}

TEST(CompanionTouchText, HasAPointAndTwoDecimalsInEveryCulture) {
    struct Case {
        engine::TouchPhase phase;
        engine::Vector2 position;
        const char* expected;
    };
    const Case cases[] = {
        {engine::TouchPhase::Began, {512, 300.25f}, "touchBegan-(512.00, 300.25)"},
        {engine::TouchPhase::Moved, {0.004f, 1079.996f}, "touchMoved-(0.00, 1080.00)"},
        {engine::TouchPhase::Stationary, {-3.5f, 7}, "touchStationary-(-3.50, 7.00)"},
        {engine::TouchPhase::Ended, {1, 2}, "touchEnded-(1.00, 2.00)"},
        {engine::TouchPhase::Canceled, {1, 2}, ""},
    };
    for (const char* culture : {"en-US", "de-DE", "fr-FR"}) {
        engine::CultureInfo::SetCurrent(*engine::CultureInfo::Find(culture));
        for (const Case& c : cases) {
            engine::Touch touch;
            touch.phase = c.phase;
            touch.position = c.position;
            EXPECT_EQ(InputListener::TouchCommandData(touch), c.expected) << culture;
        }
    }
    engine::CultureInfo::ResetCurrent();
}

TEST_F(CompanionTest, ScreenImagesAppearAndBadOnesAreDropped) {
    server = std::make_unique<TestServer>(port, beaconPort, "Living");
    Watch();
    auto shows = [&](int width, int height) {
        return rawImage->texture && rawImage->texture->width() == width && rawImage->texture->height() == height;
    };
    server->SendToWatcher(LANClient::kImageChannel, SolidImage(8, 6, engine::Color(1, 0, 0, 1), false));
    ASSERT_TRUE(StepUntil([&] { return shows(8, 6); }));
    auto* shown = dynamic_cast<engine::Texture2D*>(rawImage->texture.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->GetPixel(3, 2).r, 1, 0.01f);

    server->SendToWatcher(LANClient::kImageChannel, SolidImage(16, 12, engine::Color(0, 0, 1, 1), true));
    ASSERT_TRUE(StepUntil([&] { return shows(16, 12); }));
    EXPECT_NEAR(shown->GetPixel(8, 6).b, 1, 0.05f);
    EXPECT_NEAR(shown->GetPixel(8, 6).r, 0, 0.05f);

    // Corrupt bytes, and a valid header claiming more pixels than any screen: the image stays.
    world.log().Clear();
    server->SendToWatcher(LANClient::kImageChannel, glimmet::ByteArray{0x89, 'P', 'N', 'G', 1, 2, 3});
    ASSERT_TRUE(StepUntil([&] { return world.log().Contains("not a PNG or JPEG"); }));
    std::vector<std::uint8_t> huge = SolidImage(1, 1, engine::Color(0, 1, 0, 1), false);
    // Width and height of the PNG header (bytes 16..23, big-endian) set to 8000 x 8000.
    for (int i : {16, 20}) {
        huge[static_cast<size_t>(i)] = 0;
        huge[static_cast<size_t>(i + 1)] = 0;
        huge[static_cast<size_t>(i + 2)] = 0x1F;
        huge[static_cast<size_t>(i + 3)] = 0x40;
    }
    server->SendToWatcher(LANClient::kImageChannel, huge);
    ASSERT_TRUE(StepUntil([&] { return world.log().Contains("8000 x 8000"); }));
    EXPECT_TRUE(shows(16, 12));
}

TEST_F(CompanionTest, HapticCommandsReachTheHapticsLayer) {
    server = std::make_unique<TestServer>(port, beaconPort, "Living");
    Watch();
    server->SendToWatcher(LANClient::kCommandChannel, std::string("vh_Success"));
    server->SendToWatcher(LANClient::kCommandChannel, std::string("vch_0.5-0.8-1.2-HeavyImpact"));
    server->SendToWatcher(LANClient::kCommandChannel, std::string("sch_"));
    ASSERT_TRUE(StepUntil([&] { return engine::Haptics::RecordForTests().size() == 3; }));
    const auto record = engine::Haptics::RecordForTests();
    EXPECT_EQ(record[0].kind, engine::HapticRecord::Kind::Preset);
    EXPECT_EQ(record[0].preset, engine::HapticPreset::Success);
    EXPECT_EQ(record[1].kind, engine::HapticRecord::Kind::Continuous);
    EXPECT_FLOAT_EQ(record[1].intensity, 0.5f);
    EXPECT_FLOAT_EQ(record[1].sharpness, 0.8f);
    EXPECT_FLOAT_EQ(record[1].duration, 1.2f);
    EXPECT_EQ(record[1].preset, engine::HapticPreset::HeavyImpact);
    EXPECT_EQ(record[2].kind, engine::HapticRecord::Kind::StopContinuous);
}

TEST(CompanionCommands, BadCommandsAreRefusedAndLogged) {
    engine::testing::TestEngine world;
    auto* host = engine::GameObject::Create("Companion");
    host->AddComponent<VibrationReceiver>();
    auto* companion = host->AddComponent<LANClient>();
    companion->AutoStart = false;
    world.StepFrame();
    engine::Haptics::ClearRecordForTests();
    const char* refused[] = {
        "vch_abc-0.8-1.2-HeavyImpact",  // not a number
        "vch_nan-0.8-1.2-HeavyImpact",  // not finite
        "vch_1.5-0.8-1.2-HeavyImpact",  // intensity above 1
        "vch_0.5-0.8-99999-HeavyImpact",  // duration above the cap
        "vch_0.5-0.8-1.2",  // a field short
        "vch_0.5-0.8-1.2-Thud",  // unknown preset
        "vh_success",  // presets are exact-case
        "vh_42",  // no such preset number
        "sch",  // no separator: an invalid string, nothing stopped
    };
    for (const char* text : refused) companion->OnReceiveString(text);
    EXPECT_TRUE(engine::Haptics::RecordForTests().empty());
    EXPECT_TRUE(world.log().Contains("Received Invalid string -> sch"));

    companion->OnReceiveString("zz_1");
    companion->OnReceiveString("zz_2");
    int unknown = 0;
    for (const auto& entry : world.log().Entries())
        if (entry.message.find("Type not known") != std::string::npos) ++unknown;
    EXPECT_EQ(unknown, 1);

    // A device that writes decimals with a comma reads them so.
    engine::CultureInfo::SetCurrent(*engine::CultureInfo::Find("de-DE"));
    companion->OnReceiveString("vch_0,5-1-0,2-LightImpact");
    engine::CultureInfo::ResetCurrent();
    ASSERT_EQ(engine::Haptics::RecordForTests().size(), 1u);
    EXPECT_FLOAT_EQ(engine::Haptics::RecordForTests()[0].intensity, 0.5f);
}

TEST_F(CompanionTest, ReconnectsByItselfWhenALostServerComesBack) {
    server = std::make_unique<TestServer>(port, beaconPort, "Living");
    Watch();
    server.reset();
    ASSERT_TRUE(StepUntil([&] { return !companion->IsConnected; }));
    EXPECT_TRUE(listParent->activeSelf());
    server = std::make_unique<TestServer>(port, beaconPort, "Living");
    ASSERT_TRUE(StepUntil([&] { return companion->IsConnected && server->Received("rs_720-1280"); }));
    EXPECT_EQ(companion->lastIp, "127.0.0.1");
}

TEST_F(CompanionTest, AServerLeftByTheUserIsNotReconnected) {
    server = std::make_unique<TestServer>(port, beaconPort, "Living");
    Watch();
    companion->ShowServerList();
    ASSERT_TRUE(StepUntil([&] { return !companion->IsConnected && ButtonLabel() == "Living"; }));
    EXPECT_TRUE(companion->lastIp.empty());
    glimmet::testing::PumpFor(std::chrono::milliseconds(100));
    world.StepFrames(5);
    EXPECT_FALSE(companion->IsConnected);
}

TEST_F(CompanionTest, WithInputsOffNothingGoesOut) {
    server = std::make_unique<TestServer>(port, beaconPort, "Living");
    companion->SendInputs = false;
    host->AddComponent<InputListener>();
    ASSERT_TRUE(StepUntil([&] { return ButtonLabel() == "Living"; }));
    Buttons()[0]->ButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return companion->IsConnected; }));
    world.TouchDown(0, {1, 1});
    world.StepFrames(3);
    glimmet::testing::PumpFor(std::chrono::milliseconds(50));
    world.StepFrame();
    EXPECT_TRUE(server->received.empty());
}

}  // namespace
}  // namespace game
