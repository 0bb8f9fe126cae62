#include <gtest/gtest.h>

#include "lanlink/connection/LoopbackSupport.h"
#include "lanlink/connection/Client.h"
#include "lanlink/connection/ComGroup.h"
#include "lanlink/connection/ComNode.h"
#include "lanlink/connection/Server.h"

namespace glimmet {
namespace {

using namespace glimmet::testing;

TEST(ServerComponent, OpenAppliesDefaultsOnlyWhileClosed) {
    DispatcherScope dispatcher;
    Server server;
    const std::uint16_t port = FreePort();
    server.DefaultListenPort = port;
    server.ComServer()->SetHealthIntervalMs(0);
    server.Open();
    ASSERT_TRUE(server.IsOpened());
    EXPECT_EQ(server.ListenPort(), port);
    EXPECT_EQ(server.SendPort(), 59902);
    EXPECT_EQ(server.BufferSize(), 8192);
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
    client.SetUserName("player");
    EXPECT_EQ(client.ListenPort(), client.DefaultListenPort);
    client.Close();
    client.Open();
    EXPECT_EQ(client.UserName(), "player");
    client.OnDestroyed();
    EXPECT_FALSE(client.IsOpened());
}

TEST(ComGroup, MembershipKeepsOrderAndRefusesDuplicates) {
    auto a = std::make_shared<ComNode>(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 1));
    auto b = std::make_shared<ComNode>(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 2));
    auto c = std::make_shared<ComNode>(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 3));
    ComGroup group("g");
    group.Add(a);
    group.Add(b);
    group.Add(c);
    EXPECT_THROW(group.Add(a), ArgumentException);
    group.Remove(a);
    group.Remove(a);
    EXPECT_EQ(group.Count(), 2);
    EXPECT_EQ(group.GetNode(0), b);
    EXPECT_EQ(group.GetNode(1), c);
    EXPECT_THROW(group.GetNode(2), ArgumentOutOfRangeException);
    EXPECT_EQ(group.GetNodeByEndPoint(c->TcpEndPoint()), c);
    EXPECT_EQ(group.GetNodeByEndPoint(a->TcpEndPoint()), nullptr);
}

}  // namespace
}  // namespace glimmet
