#pragma once

#include "util/events/PersistentEvent.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace game {

// The designer-wired one-argument callback lists. Fields of these types always hold a list,
// empty when nothing is wired.
class BoolEvent : public PersistentEvent<bool> {};
class IntEvent : public PersistentEvent<int> {};
class FloatEvent : public PersistentEvent<float> {};
class StringEvent : public PersistentEvent<const std::string&> {};
class Vector2Event : public PersistentEvent<engine::Vector2> {};
class Vector3Event : public PersistentEvent<engine::Vector3> {};
// The enumeration value as its underlying number.
class EnumEvent : public PersistentEvent<int32_t> {};
class SpriteEvent : public PersistentEvent<std::shared_ptr<engine::Sprite>> {};
class Texture2DEvent : public PersistentEvent<std::shared_ptr<engine::Texture2D>> {};

}  // namespace game
