#pragma once

#include <cstdint>

namespace engine::detail {

// A layout controller that the toolkit checks once a frame: when the signature of what it
// lays out (its children, their sizes and activity) changed, its layout is rebuilt. This
// stands in for the hierarchy-change notices the engine does not send.
class LayoutWatch {
public:
    virtual ~LayoutWatch() = default;
    virtual uint64_t LayoutSignature() const = 0;
    uint64_t lastLayoutSignature = 0;
};


}  // namespace engine::detail
