#include "core/RemoteVariablesManager.h"

namespace game {

engine::Event<> RemoteVariablesManager::OnRemoteVariablesUpdate;
std::map<std::string, std::string> RemoteVariablesManager::myRemoteVariables;
std::map<std::string, std::string> RemoteVariablesManager::allRemoteVariables;

void RemoteVariablesManager::ResetForTests() {
    OnRemoteVariablesUpdate.Clear();
    myRemoteVariables.clear();
    allRemoteVariables.clear();
}

}  // namespace game
