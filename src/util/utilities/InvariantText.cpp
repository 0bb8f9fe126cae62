/*
 * Turns values into text that does not vary with the user's locale. Floating-point numbers, layer
 * masks and vector components go through FormatNumber with the invariant culture, while booleans,
 * objects and strings are built directly. Overloads whose kind has no use for a format accept one
 * and forward to, or repeat, the plain version, so generic callers can pass a format for any kind.
 */
#include "util/utilities/InvariantText.h"

#include "engine/core/TypeName.h"

#include "engine/text/CultureInfo.h"


#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace game::TavikUtilities {
namespace {

// Passing this culture explicitly keeps the decimal separator a '.', which matters because vectors
// use a comma between components.
const engine::CultureInfo& Inv() { return engine::CultureInfo::Invariant(); }

// The unqualified class name of an object ("GameObject").
std::string TypeName(const engine::Object& obj) { return engine::TypeName(typeid(obj)); }

std::string Component(float value, std::string_view format) {
    return engine::FormatNumber(value, format, Inv());
}

}  // namespace

std::string ToStringInvariant(bool obj) { return obj ? "True" : "False"; }
std::string ToStringInvariant(bool obj, std::string_view /*format*/) { return ToStringInvariant(obj); }

std::string ToStringInvariant(float obj) { return engine::FormatNumber(obj, {}, Inv()); }
std::string ToStringInvariant(float obj, std::string_view format) { return engine::FormatNumber(obj, format, Inv()); }

std::string ToStringInvariant(double obj) { return engine::FormatNumber(obj, {}, Inv()); }
std::string ToStringInvariant(double obj, std::string_view format) { return engine::FormatNumber(obj, format, Inv()); }

// Formats the raw bits, so a mask with bits 0 and 3 set gives "9".
std::string ToStringInvariant(engine::LayerMask obj) { return engine::FormatNumber(obj.value, {}, Inv()); }
std::string ToStringInvariant(engine::LayerMask obj, std::string_view /*format*/) { return ToStringInvariant(obj); }

// "F2" is supplied only here; an explicitly empty format reaches the components as it is, so the
// two overloads can give different text for the same vector.
std::string ToStringInvariant(engine::Vector2 obj) { return ToStringInvariant(obj, "F2"); }
std::string ToStringInvariant(engine::Vector2 obj, std::string_view format) {
    // Appended, not `"(" + string`: GCC 12 reports a false -Wrestrict inside that operator+ at -O2.
    std::string text = "(";
    text += Component(obj.x, format);
    text += ", ";
    text += Component(obj.y, format);
    text += ')';
    return text;
}

std::string ToStringInvariant(engine::Vector3 obj) { return ToStringInvariant(obj, "F2"); }
std::string ToStringInvariant(engine::Vector3 obj, std::string_view format) {
    std::string text = "(";
    text += Component(obj.x, format);
    text += ", ";
    text += Component(obj.y, format);
    text += ", ";
    text += Component(obj.z, format);
    text += ')';
    return text;
}

std::string ToStringInvariant(const engine::Object* obj) {
    // Must come before the dereference below. The type name is taken from the object's dynamic
    // type, so a GameObject named "Door" passed as a plain Object gives "Door (GameObject)".
    if (!obj) return {};
    return obj->name + " (" + TypeName(*obj) + ")";
}
std::string ToStringInvariant(const engine::Object* obj, std::string_view /*format*/) { return ToStringInvariant(obj); }

// Copies the characters, so the result does not depend on the lifetime of the viewed text.
std::string ToStringInvariant(std::string_view obj) { return std::string(obj); }
std::string ToStringInvariant(std::string_view obj, std::string_view /*format*/) { return std::string(obj); }

}  // namespace game::TavikUtilities
