#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>

// Text tests and formats of the extension library. Texts are UTF-8; a missing text is a null
// `const char*`.
namespace game::TavikExtensions {

// True for a missing text, an empty one, or one made of white space only.
bool IsNullOrEmpty(const char* str);
bool IsNullOrEmpty(std::string_view str);

// Short number text in the invariant culture: "1.2K", "15.3M", "2.5B"; below 1000 the default text.
std::string ToKMBFormat(float num);
std::string ToKMBFormat(int num);

// Whether `str` contains some run of `similarCharacterCount` consecutive characters of
// `stringToCompare` (fewer when `stringToCompare` is shorter).
bool ContainsSubstring(std::string_view str, std::string_view stringToCompare, int similarCharacterCount = 4);

std::string ToUpperFirstCharacter(std::string_view str);

// English ordinal in the current culture: "1st", "12th", "2.5th"; 0 or less has no suffix.
std::string ToOrdinalsFormat(float num);
std::string ToOrdinalsFormat(int num);

// "levelNumber" gives "level Number", "UIView" gives "U I View".
std::string SpaceBeforeCapitalLetters(std::string_view str);

// Every "," becomes "." (a typed decimal comma, before the text is parsed).
std::string ReplaceDotByComma(std::string_view str);

// Parse "(x, y, z)" or "x,y,z" in the invariant culture. A wrong number of parts logs a warning
// and gives zero; a part that does not parse gives 0 for its component.
engine::Vector3 ToVector3(std::string_view str);
engine::Vector2 ToVector2(std::string_view str);

}  // namespace game::TavikExtensions
