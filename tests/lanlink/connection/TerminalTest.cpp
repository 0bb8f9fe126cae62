/*
 * Tests the terminal, which exchanges datagrams without a connection, and the compact frame it
 * uses. The frame tests compare built bytes and walk hand-written datagrams. The fixture opens a
 * receiver and a sender on loopback and collects what the receiver's two channels deliver, one in
 * Speedy mode and one in the default mode. Deliveries arrive through the dispatcher, so tests must
 * pump before they look at the collected texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lanlink/connection/LoopbackSupport.h"
#include "lanlink/connection/RawPeer.h"
#include "lanlink/connection/ComNode.h"
#include "lanlink/connection/ComTerminal.h"
#include "lanlink/connection/DataChannel.h"
#include "lanlink/connection/TerminalFrame.h"

namespace glimmet {
namespace {

using namespace glimmet::testing;

TEST(TerminalFrame, ChannelIdIsAZigzagVarint) {
    // Zigzag maps n to 2n and a negative n to -2n - 1, which keeps ids near zero short. So 5 gives
    // 10, -1 gives 1 and 64 gives 128. The varint then holds seven bits per byte, lowest first:
    // -8193 gives 16385, sent as 129, 128, 1.
    const std::pair<std::int16_t, Bytes> cases[] = {{5, {10}}, {-1, {1}}, {64, {128, 1}}, {-8193, {129, 128, 1}}};
    SimpleArrayPool<std::uint8_t> pool;
    for (const auto& [id, varint] : cases) {
        DataChannel<std::int32_t> channel(id, QosType::Unreliable, Compression::None, Encryption::None, nullptr);
        BuiltFrame frame = TerminalFrame::Build(pool, channel, std::any(std::int32_t{7}));
        // The length comes before the channel id and counts the payload alone, so it stays 4
        // however many bytes the id takes.
        Bytes expected{0, 4};
        expected.insert(expected.end(), varint.begin(), varint.end());
        expected.insert(expected.end(), {0, 0, 0, 7});
        EXPECT_EQ(Bytes(frame.buffer.begin(), frame.buffer.begin() + frame.size), expected) << id;
    }
}

TEST(TerminalFrame, DatagramWalk) {
    // 0x90, 0x03 is 16 + 3 * 128 = 400, the zigzag form of 200; the frame after it has an empty
    // payload. As with link frames, a negative length or one past the end stops the walk and keeps
    // what came before.
    const std::pair<Bytes, std::vector<std::int16_t>> cases[] = {
        {{0, 1, 0x90, 0x03, 9, 0, 0, 10}, {200, 5}},
        {{0, 1, 10, 9, 0xFF, 0xFF, 10}, {5}},
        {{0, 0, 0x80, 0x80, 0x80, 0x01}, {}},  // a four-byte channel id
        {{0, 3, 10, 1}, {}},
    };
    for (const auto& [datagram, channels] : cases) {
        std::vector<std::int16_t> seen;
        TerminalFrame::ForEachDatagramFrame(datagram, [&](std::int16_t id, std::span<const std::uint8_t>) {
            seen.push_back(id);
            return true;
        });
        EXPECT_EQ(seen, channels);
    }
}

class TerminalFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The receiver needs a real port number, as listening on port 0 means having no receiver.
        port = FreePort();
        receiver = std::make_shared<ComTerminal>();
        receiver->SetListenPortNumber(port);
        receiver->SetSendPortNumber(0);
        // A Speedy channel hands its callback no node, while the channel after it must supply one.
        receiver->AddChannel(std::make_shared<DataChannel<std::string>>(
            1, QosType::Unreliable, Compression::LZ4, Encryption::Aes,
            [this](const std::shared_ptr<ComNode>& node, const std::string& text) {
                EXPECT_EQ(node, nullptr);
                speedy.push_back(text);
            },
            CheckMode::Speedy));
        receiver->AddChannel(std::make_shared<DataChannel<std::string>>(
            200, QosType::Unreliable, Compression::None, Encryption::None,
            [this](const std::shared_ptr<ComNode>& node, const std::string& text) {
                EXPECT_NE(node, nullptr);
                sequre.push_back(text);
            }));
        receiver->Open();
        sender = std::make_shared<ComTerminal>();
        sender->SetListenPortNumber(0);
        sender->SetSendPortNumber(port);
        // Id, compression and encryption have to match the receiver's channel, because the frame
        // carries only the id. The sender receives nothing, so it needs no callback.
        sender->AddChannel(std::make_shared<DataChannel<std::string>>(1, QosType::Unreliable, Compression::LZ4,
                                                                      Encryption::Aes, nullptr, CheckMode::Speedy));
        sender->AddChannel(std::make_shared<DataChannel<std::string>>(200, QosType::Unreliable, Compression::None,
                                                                      Encryption::None, nullptr));
        sender->Open();
        target = std::make_shared<ComNode>(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    }
    void TearDown() override {
        sender->Close();
        receiver->Close();
    }

    // Declared first, so reports have their dispatcher before SetUp makes the terminals.
    DispatcherScope dispatcher;
    std::uint16_t port = 0;
    std::shared_ptr<ComTerminal> receiver;
    std::shared_ptr<ComTerminal> sender;
    std::shared_ptr<ComNode> target;
    std::vector<std::string> speedy;
    std::vector<std::string> sequre;
};

TEST_F(TerminalFixture, SpeedyFromAnyoneSequreOnlyFromTheAcceptList) {
    ASSERT_TRUE(PumpUntil([&] {
        // A datagram may be lost, so it is sent again on each turn until one arrives. Several
        // copies may be delivered, which is why only the first is compared.
        if (speedy.empty()) sender->Send(target, 1, std::string(500, 's'));
        return !speedy.empty();
    }));
    EXPECT_EQ(speedy[0], std::string(500, 's'));

    // The result tells that the datagram was sent, not that it was accepted: it is true although
    // the receiver drops the text.
    EXPECT_TRUE(sender->Send(target, 200, std::string("unlisted")).Get());
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(sequre.empty());

    // The list may change while the terminal is open; later datagrams from this address are then
    // delivered.
    receiver->AddAcceptList("127.0.0.1");
    ASSERT_TRUE(PumpUntil([&] {
        if (sequre.empty()) sender->Send(target, 200, std::string("listed"));
        return !sequre.empty();
    }));
    EXPECT_EQ(sequre[0], "listed");
}

TEST_F(TerminalFixture, RulesOfTheTerminal) {
    // A terminal has no connection to carry reliable traffic, so a Reliable channel is refused
    // when it is added.
    EXPECT_THROW(receiver->AddChannel(std::make_shared<DataChannel<std::string>>(
                     7, QosType::Reliable, Compression::None, Encryption::None, nullptr)),
                 ArgumentException);
    EXPECT_THROW(receiver->AddAcceptList("not an address"), FormatException);
    receiver->AddAcceptList("127.0.0.1");
    // Adding an address twice is an error and not a silent repeat.
    EXPECT_THROW(receiver->AddAcceptList("127.0.0.1"), ArgumentException);
    EXPECT_FALSE(receiver->Send(target, 200, std::string("x")).Get());  // send port 0
    EXPECT_FALSE(sender->Send(target, 99, std::string("x")).Get());     // no such channel
}

}  // namespace
}  // namespace glimmet
