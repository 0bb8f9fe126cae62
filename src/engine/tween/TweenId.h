#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace engine {

// What a tween is known by for the global controls: none, a string, an int or an engine object.
class TweenId {
public:
    enum class Kind { None, String, Int, Object };

    TweenId() = default;
    TweenId(const char* text) : _kind(Kind::String), _text(text ? text : "") {}
    TweenId(std::string text) : _kind(Kind::String), _text(std::move(text)) {}
    TweenId(std::string_view text) : _kind(Kind::String), _text(text) {}
    TweenId(int number) : _kind(Kind::Int), _number(number) {}
    // An object id is matched by identity; a destroyed object matches nothing.
    TweenId(const Object* object);

    Kind kind() const { return _kind; }
    bool IsSet() const { return _kind != Kind::None; }
    const std::string& text() const { return _text; }
    int number() const { return _number; }
    ObjectHandle object() const { return _object; }

    bool operator==(const TweenId& other) const;

private:
    Kind _kind = Kind::None;
    std::string _text;
    int _number = 0;
    ObjectHandle _object;
};

}  // namespace engine
