#include "lanlink/companion/InputListener.h"

#include "lanlink/companion/LANClient.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

#include <charconv>
#include <system_error>

namespace game {
namespace {

const char* PhaseWord(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began: return "touchBegan-";
        case engine::TouchPhase::Moved: return "touchMoved-";
        case engine::TouchPhase::Stationary: return "touchStationary-";
        case engine::TouchPhase::Ended: return "touchEnded-";
        case engine::TouchPhase::Canceled: return nullptr;
    }
    return nullptr;
}

// std::to_chars ignores every locale, so the separator is a point whatever the culture.
std::string TwoDecimals(float value) {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                                      std::chars_format::fixed, 2);
    return result.ec == std::errc() ? std::string(digits, result.ptr) : std::string("0.00");
}

}  // namespace

std::string InputListener::TouchCommandData(const engine::Touch& touch) {
    const char* word = PhaseWord(touch.phase);
    if (!word) return {};
    return std::string(word) + "(" + TwoDecimals(touch.position.x) + ", " + TwoDecimals(touch.position.y) + ")";
}

void InputListener::OnFirstFrame() {
    lanClient = engine::Ref<LANClient>(gameObject()->GetComponent<LANClient>());
    if (LANClient* client = lanClient.Get()) client->SendData("rs", LANClient::ScreenSizeText());
}

void InputListener::OnFrame() {
    LANClient* client = lanClient.Get();
    if (!client || engine::Input::touchCount() == 0) return;
    const std::string data = TouchCommandData(engine::Input::GetTouch(0));
    if (!data.empty()) client->SendData("in", data);
}

}  // namespace game
