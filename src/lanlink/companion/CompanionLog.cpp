#include "lanlink/companion/CompanionLog.h"

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr size_t kQuoteLimit = 200;

std::string Tagged(std::string_view tag, std::string_view message) {
    std::string line(tag);
    line += ": ";
    line += message;
    return line;
}

}  // namespace

void CompanionLog::Info(std::string_view tag, std::string_view message) { engine::Log::Info(Tagged(tag, message)); }

void CompanionLog::Error(std::string_view tag, std::string_view message) { engine::Log::Error(Tagged(tag, message)); }

std::string CompanionLog::Quote(std::string_view text) {
    if (text.size() <= kQuoteLimit) return std::string(text);
    return std::string(text.substr(0, kQuoteLimit)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace game
