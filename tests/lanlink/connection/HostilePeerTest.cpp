/*
 * Puts a real server, then a real client, opposite a raw socket peer that builds its frames by
 * hand, and checks that wrong lengths, wrong order, bad keys and foreign senders are refused
 * without harming valid traffic. Against the server the legal order is login, UDP notification,
 * key exchange and then application frames; the helpers send one step each so that a test can
 * skip, repeat or spoil it. Bad lengths and an unusable public key end the connection, while
 * frames sent too early or failing to decrypt are dropped and the link stays up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lanlink/connection/LoopbackSupport.h"
#include "lanlink/connection/RawPeer.h"
#include "engine/core/Log.h"
#include "lanlink/connection/AesKeyPair.h"
#include "lanlink/connection/ComClient.h"
#include "lanlink/connection/ComNode.h"
#include "lanlink/connection/ComServer.h"
#include "lanlink/connection/DataChannel.h"
#include "lanlink/connection/RsaEncrypter.h"
#include "lanlink/serializer/DataSerializer.h"

namespace glimmet {
namespace {

using namespace glimmet::testing;

// A real server facing a raw TCP and UDP peer that breaks the protocol.
class HostileClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_shared<ComServer>();
        server->SetListenPortNumber(0);
        server->SetHealthIntervalMs(0);
        // Kept small so that a frame length of 2000 is already too large.
        server->SetBufferSize(1024);
        server->OnConnected.Subscribe([this](const std::shared_ptr<ComNode>&) { ++connected; });
        // The handler on channel 0 shows whether an application frame got through; an empty list
        // means it was dropped.
        server->AddChannel(std::make_shared<DataChannel<std::string>>(
            0, QosType::Reliable, Compression::None, Encryption::None,
            [this](const std::shared_ptr<ComNode>&, const std::string& text) { received.push_back(text); }));
        server->Open();
        ASSERT_TRUE(server->IsOpened());
        port = static_cast<std::uint16_t>(server->BoundPortNumber());
    }
    void TearDown() override { server->Dispose(); }

    // Login, then the public key the server answers with.
    std::shared_ptr<RsaEncrypter> LogIn(RawTcpPeer& peer, const std::string& name) {
        // The same message number, -2, carries the name to the server and the public key back.
        peer.Send(Frame(-2, TextPayload(name)));
        auto reply = peer.ReadUntil(-2);
        if (!reply) return nullptr;
        auto rsa = std::make_shared<RsaEncrypter>();
        // The first four bytes of the payload are not part of the key text, so the XML is read
        // from the fifth on.
        rsa->FromPublicKeyXmlString(std::string(reply->begin() + 4, reply->end()));
        return rsa;
    }

    // UdpNotify from a raw UDP socket on 127.0.0.1; the server acknowledges over TCP.
    bool NotifyUdp(RawTcpPeer& peer, asio::ip::udp::socket& udp, const std::string& name) {
        // The server takes the peer's UDP end point from the sender of this datagram, so the
        // caller must keep using the same socket. The name ties it to the TCP login.
        udp.send_to(asio::buffer(Frame(-4, TextPayload(name))),
                    asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        return peer.ReadUntil(-5).has_value();
    }

    // Serialises the key pair, encrypts it with the server's public key and puts the cipher's
    // length before it. The pair may be invalid on purpose, since nothing here checks the key
    // sizes.
    Bytes KeyExchange(RsaEncrypter& rsa, const AesKeyPair& pair) {
        Bytes plain(57);
        BytePacker packer(plain);
        DataSerializer::Serialize(packer, pair);
        // The buffer is larger than needed, so it is cut to the bytes written; otherwise the
        // unused tail would be encrypted as well.
        plain.resize(static_cast<std::size_t>(packer.Position()));
        const ByteArray cipher = rsa.Encrypt(plain);
        Bytes payload;
        PutInt32(payload, static_cast<std::int32_t>(cipher.size()));
        payload.insert(payload.end(), cipher.begin(), cipher.end());
        return Frame(-6, payload);
    }

    // Declared before the server so that it is destroyed after it.
    DispatcherScope dispatcher;
    std::uint16_t port = 0;
    std::shared_ptr<ComServer> server;
    int connected = 0;
    std::vector<std::string> received;
    asio::io_context context;
};

TEST_F(HostileClientFixture, BadFrameLengthsCloseTheConnection) {
    // Zero, a negative value and a value above the 1024-byte buffer are the three ways for a
    // length to be out of range.
    for (const std::int16_t length : {std::int16_t{0}, std::int16_t{-4}, std::int16_t{2000}}) {
        RawTcpPeer peer(port);
        // Each round begins with one peer and ends with none, so a connection left over from one
        // length cannot be mistaken for the next.
        ASSERT_TRUE(PumpUntil([&] { return server->PeerCount() == 1; }));
        // The third argument replaces the true length in the frame's header, while the payload
        // itself is left intact.
        peer.Send(Frame(0, TextPayload("abc"), length));
        EXPECT_TRUE(peer.WaitForClose()) << "length " << length;
        EXPECT_TRUE(PumpUntil([&] { return server->PeerCount() == 0; })) << "length " << length;
    }
    EXPECT_TRUE(received.empty());
}

TEST_F(HostileClientFixture, ApplicationFramesBeforeTheLinkIsOpenAreDropped) {
    engine::LogCapture log;
    RawTcpPeer peer(port);
    ASSERT_NE(LogIn(peer, "intruder"), nullptr);
    // The login was answered but no keys were exchanged, so the link is not open yet. The frame is
    // dropped and logged, and the peer stays connected.
    peer.Send(Frame(0, TextPayload("sneak")));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("before its link is open"); }));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(server->PeerCount(), 1u);
}

TEST_F(HostileClientFixture, KeyExchangeIsTakenOncePerPeerAfterItsUdpNotify) {
    engine::LogCapture log;
    RawTcpPeer peer(port);
    auto rsa = LogIn(peer, "raw");
    ASSERT_NE(rsa, nullptr);
    const AesKeyPair good(ByteArray(32, 7), ByteArray(16, 9));

    // A perfectly good key, but sent before the UDP notification: the order alone makes the server
    // refuse it.
    peer.Send(KeyExchange(*rsa, good));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("out of turn"); }));
    EXPECT_EQ(connected, 0);

    asio::ip::udp::socket udp(context, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    ASSERT_TRUE(NotifyUdp(peer, udp, "raw"));

    // A key of the wrong size and a ciphertext that does not decrypt are both dropped.
    peer.Send(KeyExchange(*rsa, AesKeyPair(ByteArray(10, 1), ByteArray(16, 1))));
    Bytes garbage;
    // The declared 128 bytes really follow, 4 + 128 = 132 in total, so the frame is well formed
    // and only the decryption can fail.
    PutInt32(garbage, 128);
    garbage.resize(132, 0x5A);
    peer.Send(Frame(-6, garbage));
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(connected, 0);

    // The same pair that was refused earlier is accepted now, which shows that the failed attempts
    // neither closed the connection nor used up the peer's turn.
    peer.Send(KeyExchange(*rsa, good));
    ASSERT_TRUE(peer.ReadUntil(-7).has_value());
    ASSERT_TRUE(PumpUntil([&] { return connected == 1; }));
    // A second valid key must not replace the first or raise OnConnected again, so the count stays
    // at 1.
    peer.Send(KeyExchange(*rsa, AesKeyPair(ByteArray(32, 1), ByteArray(16, 1))));
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(connected, 1);

    // Delivery on channel 0 confirms that the link is open and outlived every refused frame.
    peer.Send(Frame(0, TextPayload("now open")));
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0], "now open");
}

TEST_F(HostileClientFixture, UdpNotifyFromAnotherAddressOrBeforeLoginIsIgnored) {
    RawTcpPeer peer(port);
    asio::ip::udp::socket udp(context, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    // The name is not logged in yet, so this datagram must be forgotten and not applied when the
    // login follows.
    udp.send_to(asio::buffer(Frame(-4, TextPayload("early"))),
                asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    PumpFor(std::chrono::milliseconds(20));
    ASSERT_NE(LogIn(peer, "early"), nullptr);
    // The peer's local end point is the remote one from the server's side, which makes it the key
    // for finding the node.
    auto node = server->GetTcpNodeByEndPoint(
        asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), peer.Socket().local_endpoint().port()));
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->UdpEndPoint().has_value());
    // The same socket and name succeed once the login is done, so only the order was at fault
    // before.
    ASSERT_TRUE(NotifyUdp(peer, udp, "early"));
}

TEST_F(HostileClientFixture, SecondLoginUnderOneNameMovesItAndTheOlderCloseKeepsIt) {
    RawTcpPeer older(port);
    ASSERT_NE(LogIn(older, "same"), nullptr);
    RawTcpPeer newer(port);
    ASSERT_NE(LogIn(newer, "same"), nullptr);
    // Closing the older peer must remove the name only if it still belongs to that peer; here it
    // has already moved to the newer one.
    older.Socket().close();
    ASSERT_TRUE(PumpUntil([&] { return server->PeerCount() == 1; }));
    // The name still finds the newer peer, so its UdpNotify opens its UDP path.
    asio::ip::udp::socket udp(context, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    EXPECT_TRUE(NotifyUdp(newer, udp, "same"));
}

// A real client facing a raw TCP server.
class HostileServerFixture : public ::testing::Test {
protected:
    // The raw side listens before the client connects, so the system can complete the connection
    // while the test thread is still on its way to accept.
    void SetUp() override {
        acceptor.open(asio::ip::tcp::v4());
        acceptor.bind(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        acceptor.listen();
        port = acceptor.local_endpoint().port();
        client = std::make_shared<ComClient>();
        client->SetSendPortNumber(port);
        client->SetListenPortNumber(0);
        client->SetHealthIntervalMs(0);
        client->Open();
        // Returns without waiting for the connection, which lets the blocking accept below run on
        // the same thread.
        ASSERT_TRUE(client->Connect("127.0.0.1"));
        asio::ip::tcp::socket socket(context);
        acceptor.accept(socket);
        peer = std::make_unique<RawTcpPeer>(std::move(socket));
        ASSERT_TRUE(PumpUntil([&] { return client->IsTcpConnected(); }));
    }
    void TearDown() override { client->Close(); }

    DispatcherScope dispatcher;
    // The acceptor and the peer's socket both use this context, so it is declared before them and
    // destroyed after them.
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor{context};
    std::uint16_t port = 0;
    std::shared_ptr<ComClient> client;
    std::unique_ptr<RawTcpPeer> peer;
};

TEST_F(HostileServerFixture, RsaChannelFrameFailsAndIsDroppedWithoutEndingTheLink) {
    engine::LogCapture log;
    Bytes payload;
    // The length and size agree, 4 + 128 = 132, so the frame is refused for its channel and not
    // for its shape.
    PutInt32(payload, 128);
    payload.resize(132, 1);
    peer->Send(Frame(-6, payload));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("Client cant receive data via RSA channel."); }));
    EXPECT_TRUE(client->IsTcpConnected());
}

TEST_F(HostileServerFixture, OversizedFrameClosesTheLink) {
    bool disconnected = false;
    client->OnDisconnected.Subscribe([&](const std::shared_ptr<ComNode>&) { disconnected = true; });
    // The header claims 8193 bytes while only 16 follow. The client has to decide from the length
    // alone, not wait for data that never comes.
    peer->Send(Frame(0, Bytes(16, 0), std::int16_t{8193}));
    ASSERT_TRUE(PumpUntil([&] { return disconnected; }));
    EXPECT_FALSE(client->IsTcpConnected());
}

TEST_F(HostileServerFixture, BadPublicKeyEndsTheLink) {
    bool disconnected = false;
    client->OnDisconnected.Subscribe([&](const std::shared_ptr<ComNode>&) { disconnected = true; });
    // The XML is well formed and has both elements, so it is the key itself that must be refused.
    // The client ends the link because it cannot send its own keys without a usable one.
    peer->Send(Frame(-2, TextPayload("<RSAKeyValue><Modulus>AQAB</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>")));
    ASSERT_TRUE(PumpUntil([&] { return disconnected; }));
}

TEST_F(HostileServerFixture, UdpFramesFromAnotherPortThanTheServersAreDropped) {
    std::vector<std::string> got;
    client->AddChannel(std::make_shared<DataChannel<std::string>>(
        9, QosType::Unreliable, Compression::None, Encryption::None,
        [&](const std::shared_ptr<ComNode>&, const std::string& text) { got.push_back(text); }));
    const asio::ip::udp::endpoint clientUdp(asio::ip::make_address("127.0.0.1"),
                                            static_cast<unsigned short>(client->BoundPortNumber()));
    asio::ip::udp::socket serverUdp(context, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    asio::ip::udp::socket stranger(context, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));

    // Before the first probe the server's UDP end point is unknown: dropped.
    serverUdp.send_to(asio::buffer(Frame(9, TextPayload("too early"))), clientUdp);
    PumpFor(std::chrono::milliseconds(20));
    Bytes probe;
    PutInt32(probe, 4);
    probe.insert(probe.end(), {1, 2, 3, 4});
    // The probe tells the client which UDP end point belongs to the server; from here on, frames
    // from that end point are accepted.
    serverUdp.send_to(asio::buffer(Frame(-3, probe)), clientUdp);
    stranger.send_to(asio::buffer(Frame(9, TextPayload("stranger"))), clientUdp);
    ASSERT_TRUE(PumpUntil([&] {
        // Sent again on each turn because a datagram may be lost. The stranger's frame went out
        // earlier, so it had its chance to arrive first.
        serverUdp.send_to(asio::buffer(Frame(9, TextPayload("server"))), clientUdp);
        return !got.empty();
    }));
    // Neither the early text nor the stranger's may be in the list, even if the server's text
    // arrived more than once.
    for (const std::string& text : got) EXPECT_EQ(text, "server");
}

}  // namespace
}  // namespace glimmet
