#pragma once

#include "core/TavikEvent.h"

#include "engine/core/Ref.h"

// Writes and dispatches through game-data references that may be empty (an asset the content
// did not set): an empty reference does nothing.
namespace game::TavikRefs {

template <class A, class V>
void Set(const engine::Ref<A>& asset, const V& value) {
    if (asset) asset->set_value(value);
}

inline void Dispatch(const engine::Ref<TavikEvent>& event) {
    if (event) event->Dispatch();
}

}  // namespace game::TavikRefs
