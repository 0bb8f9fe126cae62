/*
 * Unparents the object once, except in the editor, where the hierarchy stays as authored.
 */
#include "util/behaviours/DetachTransform.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace game {

void DetachTransform::OnFirstFrame() {
    if (engine::Application::isEditor()) return;
    transform()->SetParent(nullptr, true);
}

}  // namespace game
