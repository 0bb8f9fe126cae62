#include "lanlink/companion/ScreenReceiver.h"

#include "lanlink/companion/CompanionLog.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

#include <string>

namespace game {
namespace {
constexpr const char* kTag = "ScreenReceiver";
}

void ScreenReceiver::OnFirstFrame() { tex = std::make_shared<engine::Texture2D>(2, 2); }

void ScreenReceiver::ReceiveImage(const std::vector<std::uint8_t>& bytes) {
    CompanionLog::Info(kTag, "Received " + std::to_string(bytes.size()) + " bytes");
    engine::RawImage* image = screenStream.Get();
    if (!image) return;
    if (!tex) tex = std::make_shared<engine::Texture2D>(2, 2);
    int width = 0;
    int height = 0;
    if (!engine::Texture2D::ReadImageSize(bytes, width, height)) {
        CompanionLog::Error(kTag, "Dropped a screen image that is not a PNG or JPEG image");
        return;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        CompanionLog::Error(kTag, "Dropped a screen image of " + std::to_string(width) + " x " +
                                      std::to_string(height) + " pixels (at most " + std::to_string(kMaxImageSide) +
                                      " on each side)");
        return;
    }
    // A body that fails to decode leaves the texture, and so the shown image, as it was.
    if (!tex->LoadImage(bytes)) {
        CompanionLog::Error(kTag, "Dropped a screen image that does not decode");
        return;
    }
    image->texture = tex;
}

void ScreenReceiver::ClearRawImage() {
    if (engine::RawImage* image = screenStream.Get()) image->texture.reset();
}

}  // namespace game
