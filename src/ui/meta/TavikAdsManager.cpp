#include "ui/meta/TavikAdsManager.h"

namespace game {

void TavikAdsManager::ShowFS(const std::string& placement) { _requests.push_back(placement); }

}  // namespace game
