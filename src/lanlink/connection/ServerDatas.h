#pragma once

#include <string>
#include <utility>

namespace glimmet {

// One entry of a client's found-server list.
class ServerDatas {
public:
    ServerDatas(std::string beaconDatas, std::string ip)
        : server_beaconDatas(std::move(beaconDatas)), server_IP(std::move(ip)) {}

    std::string server_beaconDatas;
    std::string server_IP;
    std::string server_name;
};

}  // namespace glimmet
