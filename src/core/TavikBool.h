#pragma once

#include "core/TavikVar.h"

namespace game {

class TavikBool : public TavikVar<bool> {
public:
    using TavikVar::TavikVar;

    // Stored in the store's own kind. A memory-only variable never touches the store.
    void Save() override;
    void FetchSavedValue() override;
};

}  // namespace game
