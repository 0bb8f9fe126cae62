/*
 * Checks what a newly built node record reports before any traffic has reached it: an address
 * normalised from the remote TCP end point, and empty values for the state that a link fills in
 * later.
 */
#include "lanlink/connection/ComNode.h"

#include <gtest/gtest.h>

#include "lanlink/connection/ComGlimmetNode.h"
#include "lanlink/connection/ServerDatas.h"

namespace glimmet {
namespace {

TEST(ComNode, MappedIpv4AddressIsTakenAsIpv4) {
    const asio::ip::tcp::endpoint mapped(asio::ip::make_address("::ffff:192.168.1.20"), 32001);
    const ComNode node(mapped);
    EXPECT_EQ(node.Ip(), "192.168.1.20");
    EXPECT_EQ(node.TcpEndPoint(), asio::ip::tcp::endpoint(asio::ip::make_address("192.168.1.20"), 32001));
    EXPECT_TRUE(node.TcpEndPoint().address().is_v4());
}

TEST(ComNode, StartsEmpty) {
    const ComNode node(asio::ip::tcp::endpoint(asio::ip::make_address("::1"), 5));
    EXPECT_EQ(node.Ip(), "::1");
    EXPECT_FALSE(node.UdpEndPoint().has_value());
    EXPECT_FALSE(node.UserName().has_value());
    EXPECT_EQ(node.HealthLostCount(), 0);
    EXPECT_FALSE(node.IsConnected());
    EXPECT_FALSE(node.HealthToken().has_value());
    EXPECT_FALSE(node.IsDisconnecting());
    EXPECT_EQ(node.AesEncrypter(), nullptr);
    EXPECT_EQ(node.AesDecrypter(), nullptr);
}

TEST(ComGlimmetNode, TakesItsRecordFromTheRemoteEndPoint) {
    const ComGlimmetNode node(nullptr, asio::ip::tcp::endpoint(asio::ip::make_address("::ffff:10.0.0.7"), 4000));
    EXPECT_EQ(node.Ip(), "10.0.0.7");
    EXPECT_EQ(node.Connection(), nullptr);
}

TEST(ServerDatas, NameStartsEmpty) {
    // Both arguments are strings, so swapping them would still compile; the checks below pin the
    // order as beacon text, then IP.
    const ServerDatas data("Glimmet", "10.0.0.7");
    EXPECT_EQ(data.server_beaconDatas, "Glimmet");
    EXPECT_EQ(data.server_IP, "10.0.0.7");
    EXPECT_TRUE(data.server_name.empty());
}

}  // namespace
}  // namespace glimmet
