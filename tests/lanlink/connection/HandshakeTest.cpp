#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lanlink/connection/LoopbackSupport.h"
#include "lanlink/connection/ComClient.h"
#include "lanlink/connection/ComGroup.h"
#include "lanlink/connection/ComNode.h"
#include "lanlink/connection/ComServer.h"
#include "lanlink/connection/DataChannel.h"

namespace glimmet {
namespace {

using testing::FreePort;
using testing::PumpFor;
using testing::PumpUntil;

// A server and a client on 127.0.0.1, linked through the whole handshake. Every port is the
// system's choice, bound at once and read back, so test processes running side by side never
// meet on one; no health timer runs (a test calls the passes itself).
class LinkFixture : public ::testing::Test {
protected:
    // Runs before the server has a port, so the client made here still has send port 0 until
    // OpenServer corrects it. The callbacks capture this, which is why TearDown shuts both ends
    // down while the fixture is still whole.
    void SetUp() override {
        server = std::make_shared<ComServer>();
        server->SetListenPortNumber(0);
        server->SetHealthIntervalMs(0);
        server->OnConnected.Subscribe([this](const std::shared_ptr<ComNode>& node) { serverNodes.push_back(node); });
        server->OnDisconnected.Subscribe([this](const std::shared_ptr<ComNode>&) { ++serverDisconnects; });
        client = MakeClient();
    }

    // Sends to the server's port once the server is open.
    std::shared_ptr<ComClient> MakeClient() {
        auto made = std::make_shared<ComClient>();
        // A client made after OpenServer gets the right port here at once; one made earlier must
        // be pointed at it later.
        made->SetSendPortNumber(port);
        made->SetListenPortNumber(0);
        made->SetHealthIntervalMs(0);
        return made;
    }

    // Opens the server and points the (closed) client at the port it was given.
    void OpenServer() {
        // The server must be open before its port is read, since BoundPortNumber is 0 while it is
        // closed.
        server->Open();
        ASSERT_TRUE(server->IsOpened());
        port = static_cast<std::uint16_t>(server->BoundPortNumber());
        ASSERT_NE(port, 0);
        client->SetSendPortNumber(port);
    }

    void Link() {
        OpenServer();
        int connected = 0;
        client->OnConnected.Subscribe([&connected](const std::shared_ptr<ComNode>&) { ++connected; });
        client->Open();
        ASSERT_TRUE(client->Connect("127.0.0.1"));
        // The two ends report the connection separately, so waiting for just one could let a test
        // use serverNodes[0] before it exists.
        ASSERT_TRUE(PumpUntil([&] { return connected == 1 && serverNodes.size() == 1; }));
    }

    void TearDown() override {
        client->Close();
        server->Dispose();
        // Lets reports queued by the shutdown run now, while the members that the callbacks write
        // to still exist.
        PumpFor(std::chrono::milliseconds(5));
    }

    // Members are destroyed in reverse order, so being declared first makes the dispatcher outlive
    // the server and the client.
    testing::DispatcherScope dispatcher;
    std::uint16_t port = 0;
    std::shared_ptr<ComServer> server;
    std::shared_ptr<ComClient> client;
    // Filled from OnConnected in the order the handshakes finish, so index 0 is the client linked
    // first.
    std::vector<std::shared_ptr<ComNode>> serverNodes;
    // Also counts peers that never finished the handshake: the silent TCP peer and the refused key
    // below both raise it without an entry in serverNodes.
    int serverDisconnects = 0;
};

// The system hands just-closed ports out again (within a few hundred calls, nearly always); a
// fixture given one port twice links its server's and client's UDP sockets to one port, and the
// handshake never completes.
TEST(FreePortTest, NoneOfTheLastPortsIsHandedOutAgain) {
    std::set<std::uint16_t> seen;
    for (size_t i = 0; i < testing::kRecentPorts; ++i) {
        const std::uint16_t port = FreePort();
        ASSERT_NE(port, 0);
        // The second member of insert's result is false when the port was already in the set, so a
        // repeat is reported with the call at which it came back.
        EXPECT_TRUE(seen.insert(port).second) << "port " << port << " again at call " << i;
    }
}

// Port 0 is the system's choice, one number for the server's UDP socket and its listener, held
// alone: no other socket can share its datagrams.
TEST_F(LinkFixture, AServerOnPortZeroHoldsOnePortForUdpAndTcp) {
    EXPECT_EQ(server->BoundPortNumber(), 0);
    OpenServer();
    // The setting stays 0 while BoundPortNumber gives the real port, so a later open can again ask
    // the system for a free one.
    EXPECT_EQ(server->ListenPortNumber(), 0);
    asio::io_context context;
    asio::ip::udp::socket rival(context);
    rival.open(asio::ip::udp::v4());
    // Address reuse is the option that could let a second socket share a UDP port on some
    // platforms. The bind must fail even with it set.
    rival.set_option(asio::socket_base::reuse_address(true));
    std::error_code error;
    rival.bind(asio::ip::udp::endpoint(asio::ip::address_v4::any(), port), error);
    EXPECT_TRUE(error) << "a second socket shared the server's UDP port";
    asio::ip::tcp::socket peer(context);
    // Connecting by TCP to the number read from the server proves that the listener shares the UDP
    // socket's port.
    peer.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), error);
    EXPECT_FALSE(error) << error.message();
    server->Close();
    EXPECT_EQ(server->BoundPortNumber(), 0);
}

TEST_F(LinkFixture, HandshakeConnectsBothEnds) {
    Link();
    EXPECT_TRUE(client->IsConnected());
    EXPECT_TRUE(serverNodes[0]->IsConnected());
    // The fixture sets no name, so this is the client's default as it arrived through the login.
    EXPECT_EQ(serverNodes[0]->UserName(), std::optional<std::string>("u001"));
    EXPECT_TRUE(serverNodes[0]->UdpEndPoint().has_value());
    // The server must have learned the very port the client listens on, or its datagrams would go
    // where nobody reads.
    EXPECT_EQ(serverNodes[0]->UdpEndPoint()->port(), client->BoundPortNumber());
}

// One combination of delivery, compression and encryption; the name becomes the suffix of the
// test's name.
struct ChannelCase {
    const char* name;
    QosType qos;
    Compression compression;
    Encryption encryption;
};

class ChannelRoundTrip : public LinkFixture, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelRoundTrip, ValuesTravelBothWays) {
    const ChannelCase& c = GetParam();
    std::vector<std::string> atServer;
    std::vector<std::string> atClient;
    // Both ends register channel 3 with identical settings before linking; a receiver that decoded
    // with other settings could not restore the text.
    server->AddChannel(std::make_shared<DataChannel<std::string>>(
        3, c.qos, c.compression, c.encryption,
        [&](const std::shared_ptr<ComNode>& node, const std::string& text) {
            EXPECT_NE(node, nullptr);
            atServer.push_back(text);
        }));
    client->AddChannel(std::make_shared<DataChannel<std::string>>(
        3, c.qos, c.compression, c.encryption,
        [&](const std::shared_ptr<ComNode>&, const std::string& text) { atClient.push_back(text); }));
    Link();

    // Three thousand equal characters shrink greatly under LZ4, so the compressed cases really
    // take the compressing path.
    const std::string longText(3000, 'x');
    // Unreliable datagrams may be lost even on loopback: resend until one arrives.
    ASSERT_TRUE(PumpUntil([&] {
        if (atServer.empty()) client->Send(3, longText);
        return !atServer.empty();
    }));
    ASSERT_TRUE(PumpUntil([&] {
        // The condition is evaluated again and again, so several copies may be sent before the
        // first arrives. That is why the checks below look at element 0 and not at the count.
        if (atClient.empty()) server->Send(serverNodes[0], 3, std::string("back"));
        return !atClient.empty();
    }));
    EXPECT_EQ(atServer[0], longText);
    EXPECT_EQ(atClient[0], "back");
}

// The last argument builds each test's name. GoogleTest accepts only letters, digits and
// underscores there and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(Channels, ChannelRoundTrip,
                         ::testing::Values(ChannelCase{"Reliable", QosType::Reliable, Compression::None, Encryption::None},
                                           ChannelCase{"Unreliable", QosType::Unreliable, Compression::None,
                                                       Encryption::None},
                                           ChannelCase{"ReliableLz4", QosType::Reliable, Compression::LZ4,
                                                       Encryption::None},
                                           ChannelCase{"UnreliableLz4Aes", QosType::Unreliable, Compression::LZ4,
                                                       Encryption::Aes},
                                           ChannelCase{"ReliableAes", QosType::Reliable, Compression::None,
                                                       Encryption::Aes}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LinkFixture, SendBeforeHandshakeIsRefused) {
    OpenServer();
    client->Open();
    // A refused Send completes with false instead of throwing, both before Connect and while the
    // handshake is still under way.
    EXPECT_FALSE(client->Send(0, std::string("early")).Get());
    ASSERT_TRUE(client->Connect("127.0.0.1"));
    // An attempt is already running, so a second one is refused instead of replacing it.
    EXPECT_FALSE(client->Connect("127.0.0.1"));
    EXPECT_FALSE(client->Send(0, std::string("early")).Get());
}

TEST_F(LinkFixture, BroadcastReachesMembersButTheException) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    // The server only sends on this channel, so it has no receive handler.
    server->AddChannel(std::make_shared<DataChannel<std::string>>(5, QosType::Reliable, Compression::None,
                                                                  Encryption::Aes, nullptr));
    client->AddChannel(std::make_shared<DataChannel<std::string>>(
        5, QosType::Reliable, Compression::None, Encryption::Aes,
        [&](const std::shared_ptr<ComNode>&, const std::string& text) { first.push_back(text); }));
    Link();
    auto other = MakeClient();
    // The name must differ from the first client's u001, because the server finds a peer by name
    // when its UDP notification arrives.
    other->SetUserName("u002");
    other->AddChannel(std::make_shared<DataChannel<std::string>>(
        5, QosType::Reliable, Compression::None, Encryption::Aes,
        [&](const std::shared_ptr<ComNode>&, const std::string& text) { second.push_back(text); }));
    other->Open();
    ASSERT_TRUE(other->Connect("127.0.0.1"));
    ASSERT_TRUE(PumpUntil([&] { return other->IsConnected() && serverNodes.size() == 2; }));

    ComGroup group("all");
    group.Add(serverNodes[0]);
    group.Add(serverNodes[1]);
    EXPECT_TRUE(server->Broadcast(group, 5, std::string("one")).Get());
    // The last argument names the member to skip. The first client therefore ends with one text
    // and the second with two, in sending order.
    EXPECT_TRUE(server->Broadcast(group, 5, std::string("two"), serverNodes[0]).Get());
    ASSERT_TRUE(PumpUntil([&] { return first.size() == 1 && second.size() == 2; }));
    EXPECT_EQ(first, std::vector<std::string>{"one"});
    EXPECT_EQ(second, (std::vector<std::string>{"one", "two"}));
    // TearDown closes only the fixture's own client, so this one is closed here.
    other->Close();
}

TEST_F(LinkFixture, BroadcastOnRsaChannelFails) {
    server->AddChannel(std::make_shared<DataChannel<std::string>>(6, QosType::Reliable, Compression::None,
                                                                  Encryption::Rsa, nullptr));
    ComGroup group("none");
    // The group is empty, so the exception comes from the channel's encryption and not from a
    // member. An unknown channel, 7 below, is a plain false instead.
    EXPECT_THROW(server->Broadcast(group, 6, std::string("x")).Get(), InvalidOperationException);
    EXPECT_FALSE(server->Broadcast(group, 7, std::string("x")).Get());
}

TEST_F(LinkFixture, ServerHealthKeepsALivePeerAndDropsASilentOne) {
    Link();
    auto node = serverNodes[0];
    // Ten passes are more than the six that drop a silent peer, so the client survives only if
    // each echo really resets its count.
    for (int pass = 0; pass < 10; ++pass) {
        server->HealthCheck();
        // The client echoes each probe; the echo is taken before the next pass.
        ASSERT_TRUE(PumpUntil([&] { return node->HealthLostCount() == 0; })) << "pass " << pass;
    }
    EXPECT_TRUE(client->IsConnected());

    // A peer that only connects by TCP never echoes: dropped at the sixth pass.
    asio::io_context context;
    asio::ip::tcp::socket silent(context);
    silent.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    // The raw socket counts as a peer as soon as it is accepted, before any login, and so the
    // health passes cover it too.
    ASSERT_TRUE(PumpUntil([&] { return server->PeerCount() == 2; }));
    for (int pass = 0; pass < 5; ++pass) {
        server->HealthCheck();
        // Waiting for the live client's echo after every pass keeps its count at zero, so only the
        // silent peer's count can reach the limit.
        ASSERT_TRUE(PumpUntil([&] { return node->HealthLostCount() == 0; }));
    }
    // After five passes the silent peer is still held. The next pass is its sixth and removes it
    // alone.
    EXPECT_EQ(server->PeerCount(), 2u);
    server->HealthCheck();
    ASSERT_TRUE(PumpUntil([&] { return server->PeerCount() == 1 && serverDisconnects == 1; }));
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(LinkFixture, ClientDropsAServerThatStopsProbing) {
    // The server's passes do not run, so only its first probe reaches the client.
    client->SetHealthIntervalMs(5);
    bool disconnected = false;
    client->OnDisconnected.Subscribe([&](const std::shared_ptr<ComNode>&) { disconnected = true; });
    OpenServer();
    client->Open();
    ASSERT_TRUE(client->Connect("127.0.0.1"));
    ASSERT_TRUE(PumpUntil([&] { return disconnected; }));
    EXPECT_FALSE(client->IsTcpConnected());
    // Nothing is closed on the server by the test; it notices the loss because the client ended
    // the TCP connection.
    EXPECT_TRUE(PumpUntil([&] { return serverDisconnects == 1; }));
}

TEST_F(LinkFixture, RefusedKeyEndsTheLinkBeforeConnecting) {
    // The function judges the server's public key during the handshake, so it has to be in place
    // before Connect.
    client->SetValidateRsaKeyFunction([](const std::string&) { return false; });
    bool connected = false;
    bool disconnected = false;
    client->OnConnected.Subscribe([&](const std::shared_ptr<ComNode>&) { connected = true; });
    client->OnDisconnected.Subscribe([&](const std::shared_ptr<ComNode>&) { disconnected = true; });
    OpenServer();
    client->Open();
    ASSERT_TRUE(client->Connect("127.0.0.1"));
    ASSERT_TRUE(PumpUntil([&] { return disconnected && serverDisconnects == 1; }));
    // Both ends report a disconnect although neither ever reported a connect, so handlers must not
    // assume that the two events come in pairs.
    EXPECT_FALSE(connected);
    EXPECT_TRUE(serverNodes.empty());
}

TEST_F(LinkFixture, ConnectToAPortWithoutListenerReportsOnce) {
    const testing::RefusingPort refusing;
    client->SetSendPortNumber(refusing.port());
    std::vector<std::string> errors;
    client->OnConnectError.Subscribe([&](const std::string& ip) { errors.push_back(ip); });
    client->Open();
    // True means only that an attempt has started. The failure comes later through OnConnectError,
    // which carries the address that was tried.
    ASSERT_TRUE(client->Connect("127.0.0.1"));
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    // Extra pumping gives a second report for the same failure time to appear before the list is
    // compared.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(errors, std::vector<std::string>{"127.0.0.1"});
    EXPECT_TRUE(client->Connect("127.0.0.1"));  // idle again
}

TEST_F(LinkFixture, CloseReportsEveryPeerAfterReturning) {
    Link();
    server->Close();
    EXPECT_FALSE(server->IsOpened());
    // The disconnect reports are waited for by pumping, since Close itself only ends the links and
    // leaves the server marked as closed.
    ASSERT_TRUE(PumpUntil([&] { return serverDisconnects == 1 && !client->IsTcpConnected(); }));
    EXPECT_EQ(server->PeerCount(), 0u);
}

TEST_F(LinkFixture, UnicastBeaconIsFoundAndConnected) {
    // The client hears beacons on a port of the system's choice; the server sends them there.
    client->SetBeaconPortNumber(0);
    client->SetAcceptBeacon(true);
    ASSERT_NE(client->BeaconBoundPortNumber(), 0);
    // Accepting beacons is what binds the client's beacon port, so the number can be read only
    // after that and must reach the server before BeaconStart.
    server->SetBeaconPortNumber(client->BeaconBoundPortNumber());
    server->SetBeaconIntervalMs(10);
    server->AddBeaconList("127.0.0.1");
    OpenServer();
    int found = 0;
    client->newServerFound.Subscribe([&] { ++found; });
    client->Open();
    server->BeaconStart();
    // The test never calls Connect: hearing the beacon makes the open client connect on its own.
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected(); }));
    ASSERT_EQ(client->FoundServers().size(), 1u);
    EXPECT_EQ(client->FoundServers()[0].server_IP, "127.0.0.1");
    EXPECT_EQ(client->FoundServers()[0].server_beaconDatas, "Glimmet");
    // At a 10 ms interval about three more beacons fall into this wait. A server already listed
    // must not be announced again.
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(found, 1);
}

TEST_F(LinkFixture, ForeignBeaconTextIsListedButNotConnected) {
    client->SetBeaconPortNumber(0);
    client->SetAcceptBeacon(true);
    server->SetBeaconPortNumber(client->BeaconBoundPortNumber());
    // The client connects by itself only to a beacon text it accepts, and this one differs from
    // the Glimmet text of the previous test.
    server->SetBeaconDataCreateFunction([] { return std::optional<std::string>("Other"); });
    OpenServer();
    server->BeaconStart();
    client->Open();
    server->SendConnectBeacon("127.0.0.1");
    ASSERT_TRUE(PumpUntil([&] { return client->FoundServers().size() == 1; }));
    // Time for an unwanted connection to show itself; without the wait the check below could pass
    // too early.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(client->IsTcpConnected());
}

}  // namespace
}  // namespace glimmet
