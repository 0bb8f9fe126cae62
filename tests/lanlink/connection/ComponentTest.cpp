/*
 * Checks the component wrappers around the server, client and terminal ends, and the node list
 * that broadcasts use. A component carries public Default values that are handed to its wrapped
 * end when it opens, so the tests change those values before, during and after an open and read
 * back what took effect. Each dispatcher scope is declared before its component and so is
 * destroyed after it.
 */
#include <gtest/gtest.h>

#include "lanlink/connection/LoopbackSupport.h"
#include "lanlink/connection/Client.h"
#include "lanlink/connection/ComGroup.h"
#include "lanlink/connection/ComNode.h"
#include "lanlink/connection/Server.h"
#include "lanlink/connection/Terminal.h"

namespace glimmet {
namespace {

using namespace glimmet::testing;

TEST(ServerComponent, OpenAppliesDefaultsOnlyWhileClosed) {
    DispatcherScope dispatcher;
    Server server;
    const std::uint16_t port = FreePort();
    server.DefaultListenPort = port;
    // Interval 0 keeps the health timer from running during the test.
    server.ComServer()->SetHealthIntervalMs(0);
    server.Open();
    ASSERT_TRUE(server.IsOpened());
    EXPECT_EQ(server.ListenPort(), port);
    // The test leaves the send port and buffer size alone, so these two checks pin the component's
    // built-in defaults.
    EXPECT_EQ(server.SendPort(), 59902);
    EXPECT_EQ(server.BufferSize(), 8192);
    // Neither a changed default followed by a second Open nor a direct SetListenPort may move an
    // open server: with port P, the values P+1 and P+2 are both ignored and P is still reported.
    server.DefaultListenPort = port + 1;
    server.Open();
    server.SetListenPort(port + 2);
    EXPECT_EQ(server.ListenPort(), port);
    server.OnDestroyed();
    EXPECT_FALSE(server.IsOpened());
}

TEST(ClientComponent, SettingsWaitForTheNextOpenAndTheNameSticks) {
    DispatcherScope dispatcher;
    Client client;
    client.DefaultListenPort = FreePort();
    client.Open();
    ASSERT_TRUE(client.IsOpened());
    client.SetListenPort(1);
    // Unlike the port, the name is meant to survive Close and the next Open, so reopening must not
    // put DefaultUserName back over it.
    client.SetUserName("player");
    EXPECT_EQ(client.ListenPort(), client.DefaultListenPort);
    client.Close();
    client.Open();
    EXPECT_EQ(client.UserName(), "player");
    client.OnDestroyed();
    EXPECT_FALSE(client.IsOpened());
}

TEST(TerminalComponent, OpenAppliesDefaultsOnlyWhileClosed) {
    DispatcherScope dispatcher;
    Terminal terminal;
    const std::uint16_t port = FreePort();
    terminal.DefaultListenPort = port;
    // Zero is passed through as a real setting and is not replaced by some other default.
    terminal.DefaultSendPort = 0;
    terminal.Open();
    ASSERT_TRUE(terminal.IsOpened());
    EXPECT_EQ(terminal.ListenPort(), port);
    EXPECT_EQ(terminal.SendPort(), 0);
    terminal.DefaultListenPort = port + 1;
    terminal.Open();
    EXPECT_EQ(terminal.ListenPort(), port);
    terminal.OnDestroyed();
    EXPECT_FALSE(terminal.IsOpened());
}

// What Instantiate makes: the settings are copied, the wrapped end is not.
TEST(EndComponents, CopyKeepsTheDefaultsButGetsAnEndOfItsOwn) {
    Server server;
    server.DefaultListenPort = 1234;
    server.DefaultBufferSize = 99;
    const Server serverCopy(server);
    EXPECT_EQ(serverCopy.DefaultListenPort, 1234);
    EXPECT_EQ(serverCopy.DefaultSendPort, 59902);
    EXPECT_EQ(serverCopy.DefaultBufferSize, 99);
    // This compares pointers: a shared end would let closing one component close the other's
    // sockets.
    EXPECT_NE(serverCopy.ComServer(), server.ComServer());

    Client client;
    client.DefaultUserName = "second";
    client.DefaultSendPort = 4321;
    const Client clientCopy(client);
    EXPECT_EQ(clientCopy.DefaultUserName, "second");
    EXPECT_EQ(clientCopy.DefaultSendPort, 4321);
    EXPECT_NE(clientCopy.ComClient(), client.ComClient());

    Terminal terminal;
    terminal.DefaultListenPort = 77;
    const Terminal terminalCopy(terminal);
    EXPECT_EQ(terminalCopy.DefaultListenPort, 77);
    EXPECT_NE(terminalCopy.ComTerminal(), terminal.ComTerminal());
}

TEST(ComGroup, MembershipKeepsOrderAndRefusesDuplicates) {
    // The three nodes share one address and differ only in port, so the end point lookups below
    // pass only if the port is compared too.
    auto a = std::make_shared<ComNode>(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 1));
    auto b = std::make_shared<ComNode>(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 2));
    auto c = std::make_shared<ComNode>(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 3));
    ComGroup group("g");
    group.Add(a);
    group.Add(b);
    group.Add(c);
    // The refused Add leaves the list as it was. The count goes from 3 to 2 with the first Remove
    // and stays at 2 with the second, because removing an absent node does nothing.
    EXPECT_THROW(group.Add(a), ArgumentException);
    group.Remove(a);
    group.Remove(a);
    EXPECT_EQ(group.Count(), 2);
    // The later nodes move down when a is removed: b is now at index 0 and c at 1, so index 2,
    // equal to the count, is already out of range.
    EXPECT_EQ(group.GetNode(0), b);
    EXPECT_EQ(group.GetNode(1), c);
    EXPECT_THROW(group.GetNode(2), ArgumentOutOfRangeException);
    EXPECT_EQ(group.GetNodeByEndPoint(c->TcpEndPoint()), c);
    EXPECT_EQ(group.GetNodeByEndPoint(a->TcpEndPoint()), nullptr);
}

}  // namespace
}  // namespace glimmet
