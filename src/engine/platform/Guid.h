#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier. The bytes are kept in the order of the text form.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    // A random version-4 identifier from the operating system's secure random source.
    static Guid NewGuid();

    // "D": 36 lower-case characters "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"; "N": the 32 digits
    // alone. Any other format logs a warning and gives the "D" form.
    std::string ToString(std::string_view format = "D") const;

    bool IsEmpty() const;
    bool operator==(const Guid&) const = default;
};

}  // namespace engine
