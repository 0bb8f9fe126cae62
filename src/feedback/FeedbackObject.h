#pragma once

#include "engine/core/Asset.h"

namespace game {

// A named, data-driven feedback asset, played by name through Feedback::Execute.
class FeedbackObject : public engine::Asset {
public:
    using engine::Asset::Asset;
};

}  // namespace game
