#pragma once

#include <optional>
#include <string>

namespace engine::testing {

// A hidden window of `width` x `height` pixels on SDL's offscreen driver, for tests that draw and
// read the pixels back. Open it after the engine; the driver choice of the environment is put
// back when it closes.
class OffscreenDisplay {
public:
    OffscreenDisplay(int width, int height);
    ~OffscreenDisplay();
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

    // False when no GL ES 3 context can be made here (the test then skips).
    bool open() const { return _open; }
    void Close();

private:
    bool _open = false;
    bool _closed = false;
    std::optional<std::string> _previousDriver;
};

}  // namespace engine::testing
