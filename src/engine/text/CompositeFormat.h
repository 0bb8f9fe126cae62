#pragma once

#include "engine/text/CultureInfo.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One argument of a composite format. It may view a caller's text, so it lives only for the call.
class FormatArg {
public:
    FormatArg(bool value) : _kind(Kind::Bool), _bool(value) {}
    FormatArg(char value) : _kind(Kind::Char), _char(value) {}
    template <std::signed_integral T>
        requires(!std::same_as<T, char>)
    FormatArg(T value) : _kind(Kind::Signed), _signed(value) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : _kind(Kind::Unsigned), _unsigned(value) {}
    FormatArg(float value) : _kind(Kind::Float), _float(value) {}
    FormatArg(double value) : _kind(Kind::Double), _double(value) {}
    FormatArg(std::string_view value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const std::string& value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const char* value) : _kind(Kind::Text), _text(value ? std::string_view(value) : std::string_view()) {}

    // Numbers take the item's format; bools ("True", "False"), characters and texts ignore it.
    std::string ToText(std::string_view format, const CultureInfo& culture) const;

private:
    enum class Kind { Bool, Char, Signed, Unsigned, Float, Double, Text };
    Kind _kind;
    union {
        bool _bool;
        char _char;
        int64_t _signed;
        uint64_t _unsigned;
        float _float;
        double _double;
        std::string_view _text;
    };
};

// Composite formatting: items "{index[,alignment][:format]}"
// ("{0}", "{1:F2}", "{0,5}" pads on the left, "{0,-5}" on the right), "{{" and "}}" for braces.
// A malformed item or an index without an argument logs a warning and is copied as written.
std::string FormatComposite(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args);

// Numbers in the invariant culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatComposite(CultureInfo::Invariant(), format, list);
}

template <class... Args>
std::string Format(const CultureInfo& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatComposite(culture, format, list);
}

}  // namespace engine
