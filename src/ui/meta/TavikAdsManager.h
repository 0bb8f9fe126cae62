#pragma once

#include "core/TavikBehavior.h"

#include <string>
#include <vector>

namespace game {

// The interstitial-ad pacer. This form records every request and grants none.
class TavikAdsManager : public TavikBehavior {
public:
    TavikAdsManager() = default;
    TavikAdsManager(const TavikAdsManager& other) = default;
    ~TavikAdsManager() override = default;

    virtual void ShowFS(const std::string& placement);
    const std::vector<std::string>& requests() const { return _requests; }

private:
    std::vector<std::string> _requests;
};

}  // namespace game
