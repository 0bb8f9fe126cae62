#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

namespace game {

// Shows the screen images a LAN server streams in a raw image.
class ScreenReceiver : public engine::Behaviour {
public:
    // Larger images are refused before decoding: a datagram of a few kilobytes can claim a size
    // whose pixels would not fit in memory.
    static constexpr int kMaxImageSide = 4096;

    ScreenReceiver() = default;
    // A copy makes its own texture before its first frame.
    ScreenReceiver(const ScreenReceiver& other) : engine::Behaviour(other), screenStream(other.screenStream) {}

    engine::Ref<engine::RawImage> screenStream;
    std::shared_ptr<engine::Texture2D> tex;

    void OnFirstFrame() override;

    // PNG or JPEG bytes. An image that does not decode or is too large is logged and dropped, and
    // the previous image stays.
    void ReceiveImage(const std::vector<std::uint8_t>& bytes);
    void ClearRawImage();
};

}  // namespace game
