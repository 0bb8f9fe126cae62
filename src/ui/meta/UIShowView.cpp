/*
 * Waits after being enabled, then picks the next view from the player's level.
 */
#include "ui/meta/UIShowView.h"

#include "core/BaseGameManager.h"
#include "core/GameData.h"
#include "core/TavikInt.h"
#include "ui/views/UIView.h"

#include "engine/core/GameObject.h"

namespace game {

void UIShowView::OnEnabled() {
    StartRoutine(Switch());
}

engine::Routine UIShowView::Switch() {
    co_await engine::Seconds(delay);
    GameData* data = GameData::Instance();
    // With levelMinimum 3, level 2 opens the main menu and level 3 goes on to viewName.
    if (data && TavikInt::ValueOf(data->levelNumber) < levelMinimum) {
        UIView::Show("Main");
        if (BaseGameManager* manager = BaseGameManager::Instance())
            manager->MainMenu(BaseGameManager::MainMenuType::Default);
        co_return;
    }
    // The object may have been deactivated during the wait.
    if (gameObject()->activeInHierarchy()) UIView::Show(viewName);
}

}  // namespace game
