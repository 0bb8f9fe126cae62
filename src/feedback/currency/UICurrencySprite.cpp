/*
 * Copies the sprite to whichever of the two display components exists; an unknown name leaves both
 * as they were. Call Refresh again after changing the name or sprite.
 */
#include "feedback/currency/UICurrencySprite.h"

#include "feedback/currency/CurrencyManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void UICurrencySprite::Refresh() {
    Currency* found = CurrencyManager::GetCurrency(currency);
    if (!found) return;
    if (auto* image = GetComponent<engine::Image>()) image->set_sprite(found->sprite);
    if (auto* spriteRenderer = GetComponent<engine::SpriteRenderer>()) spriteRenderer->sprite = found->sprite;
}

}  // namespace game
