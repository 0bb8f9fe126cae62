#pragma once

#include "core/TavikAsset.h"
#include "core/TavikBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

// The debug page's builder.
class DebugPopulate : public TavikBehavior {
public:
    // A collapsible category of the debug page; "None" holds the variables no record lists.
    struct Category {
        std::string name;
        engine::Ref<engine::GameObject> categoryObject;
        std::vector<engine::Ref<TavikAsset>> tavikVar;
    };

    DebugPopulate() = default;
    DebugPopulate(const DebugPopulate& other) = default;

    // Builds the page's widgets; the page is not built yet, so this does nothing.
    virtual void Init() {}
};

}  // namespace game
