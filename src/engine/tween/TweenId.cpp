/*
 * Builds ids from engine objects and compares ids by kind first, then by the value of that kind.
 */
#include "engine/tween/TweenId.h"

namespace engine {

TweenId::TweenId(const Object* object) {
    if (!object) return;
    _kind = Kind::Object;
    // Keeps a handle, not the pointer; a null object leaves the id unset.
    _object = object->GetHandle();
}

bool TweenId::operator==(const TweenId& other) const {
    if (_kind != other._kind) return false;
    switch (_kind) {
        case Kind::None:
            return true;
        case Kind::String:
            return _text == other._text;
        case Kind::Int:
            return _number == other._number;
        case Kind::Object:
            return _object == other._object;
    }
    return false;
}

}  // namespace engine
