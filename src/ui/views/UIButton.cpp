/*
 * Turns a pointer press, a click or a direct call into a view change followed by a game action.
 * Both pointer handlers compare the activation mode and end in Click, so Manual answers to neither
 * of them.
 */
#include "ui/views/UIButton.h"

#include "core/BaseGameData.h"
#include "core/BaseGameManager.h"
#include "ui/views/UIView.h"
#include "util/TavikExtensions.h"

#include "engine/core/GameObject.h"

namespace game {

// Looked up once at creation for Close, which hides the view this button sits in.
void UIButton::OnCreate() { _uiView = engine::Ref<UIView>(GetComponentInParent<UIView>(true)); }

void UIButton::OnPointerDown(engine::PointerEventData&) {
    if (activation == Activation::Down) Click();
}

void UIButton::OnPointerClick(engine::PointerEventData&) {
    if (activation == Activation::Click) Click();
}

void UIButton::Click() {
    if (!TavikExtensions::IsNullOrEmpty(view) && view != "None") UIView::Show(view);
    BaseGameData* data = BaseGameData::Instance();
    BaseGameManager* manager = data ? data->GetManager<BaseGameManager>() : nullptr;
    // Without a manager even Back and Close do nothing, though they never call it; the view above
    // has been shown by then.
    if (!manager) return;
    switch (action) {
        case Action::None: break;
        case Action::Play: manager->StartLevel(); break;
        case Action::Next: manager->MainMenu(BaseGameManager::MainMenuType::Default); break;
        case Action::Retry: manager->RetryLevel(); break;
        case Action::Skip: manager->SkipLevel(); break;
        case Action::Back: UIView::Back(); break;
        case Action::Close:
            if (UIView* own = _uiView.Get()) own->Hide();
            break;
        case Action::Home: manager->Home(); break;
    }
}

}  // namespace game
