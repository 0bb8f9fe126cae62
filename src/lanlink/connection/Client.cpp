#include "lanlink/connection/Client.h"

namespace glimmet {

void Client::SetUserName(const std::string& name) {
    _com->SetUserName(name);
    DefaultUserName = name;
}

void Client::Open() {
    _com->SetUserName(DefaultUserName);
    OpenWithDefaults();
}

}  // namespace glimmet
