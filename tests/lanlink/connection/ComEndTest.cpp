/*
 * Checks the rules that client, server and terminal share through ComEnd: which channels they
 * accept and when their settings can change. A refused channel raises ArgumentException, while a
 * setting changed on an open end is ignored without an error. Only the last test opens an end, so
 * only that one sets up a dispatcher and looks for a free port.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lanlink/connection/ComClient.h"
#include "lanlink/connection/ComServer.h"
#include "lanlink/connection/ComTerminal.h"
#include "lanlink/connection/DataChannel.h"
#include "lanlink/connection/LoopbackSupport.h"

namespace glimmet {
namespace {

using namespace glimmet::testing;

// Makes a new object on each call, so two channels with the same id are still different objects.
// Unreliable is the default because a terminal refuses Reliable.
DataChannelPtr Channel(std::int16_t id, QosType qos = QosType::Unreliable) {
    return std::make_shared<DataChannel<std::string>>(id, qos, Compression::None, Encryption::None, nullptr);
}

// The channel table every end shares; only the link ends reserve the protocol's ids.
TEST(ComEnd, ChannelTable) {
    struct Case {
        const char* name;
        std::shared_ptr<ComEnd> end;
        bool reservesProtocolIds;
    };
    const Case cases[] = {
        {"client", std::make_shared<ComClient>(), true},
        {"server", std::make_shared<ComServer>(), true},
        {"terminal", std::make_shared<ComTerminal>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.end->AddChannel(nullptr), ArgumentException);
        const DataChannelPtr first = Channel(5);
        c.end->AddChannel(first);
        // A different object with the id already taken: it is the id that must be unique.
        EXPECT_THROW(c.end->AddChannel(Channel(5)), ArgumentException);
        c.end->RemoveChannel(first);
        // Removing the first channel has to release its id for another.
        EXPECT_NO_THROW(c.end->AddChannel(Channel(5)));
        // Walks the six ids from -2 down to -7. The client and server keep these for the protocol,
        // while a terminal treats them like any other.
        for (std::int16_t id = -2; id >= -7; --id) {
            if (c.reservesProtocolIds) {
                EXPECT_THROW(c.end->AddChannel(Channel(id)), ArgumentException) << id;
            } else {
                EXPECT_NO_THROW(c.end->AddChannel(Channel(id))) << id;
            }
        }
    }
}

TEST(ComEnd, TerminalRefusesAReliableChannelBeforeRegisteringIt) {
    ComTerminal terminal;
    try {
        terminal.AddChannel(Channel(3, QosType::Reliable));
        ADD_FAILURE() << "a Reliable channel was taken";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Qos type is not valid.");
    }
    // The same id is free, so the refused channel was not left in the table; otherwise this would
    // fail as a duplicate.
    EXPECT_NO_THROW(terminal.AddChannel(Channel(3)));
}

TEST(ComEnd, PortsAndBufferAreTakenOnlyWhileClosed) {
    // Declared before the terminal so that it is destroyed after it.
    DispatcherScope dispatcher;
    auto terminal = std::make_shared<ComTerminal>();
    const std::uint16_t port = FreePort();
    terminal->SetListenPortNumber(port);
    terminal->SetSendPortNumber(0);
    terminal->Open();
    ASSERT_TRUE(terminal->IsOpened());
    // While the terminal is open these three calls change nothing, so the values set earlier and
    // the buffer size of 8192 must remain.
    terminal->SetListenPortNumber(port + 1);
    terminal->SetSendPortNumber(7);
    terminal->SetBufferSize(64);
    EXPECT_EQ(terminal->ListenPortNumber(), port);
    EXPECT_EQ(terminal->SendPortNumber(), 0);
    EXPECT_EQ(terminal->BufferSize(), 8192);
    terminal->Close();
    // The same call that was ignored above takes effect once the terminal is closed.
    terminal->SetSendPortNumber(7);
    EXPECT_EQ(terminal->SendPortNumber(), 7);
}

}  // namespace
}  // namespace glimmet
