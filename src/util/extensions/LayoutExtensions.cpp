/*
 * Rebuilds the layout groups under a root and then refreshes the scroll lists around it, spread
 * over two end-of-frame waits by a coroutine. Objects are held by handle throughout, since they
 * can be destroyed during a wait or by an earlier step.
 */
#include "util/extensions/LayoutExtensions.h"

#include "util/TavikCoroutiner.h"

#include "ui/ScrollBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace game::TavikExtensions {
namespace {

void RebuildGroups(engine::RectTransform& root) {
    std::vector<engine::Ref<engine::LayoutGroup>> groups;
    for (engine::LayoutGroup* group : root.gameObject()->GetComponentsInChildren<engine::LayoutGroup>())
        if (group->isActiveAndEnabled()) groups.emplace_back(group);
    // Collected first and looked up again one by one, so a group destroyed while an earlier one is
    // laid out is skipped. Sizes are calculated before they are applied on either axis.
    for (const auto& handle : groups) {
        engine::LayoutGroup* group = handle.Get();
        if (!group) continue;
        group->CalculateLayoutInputHorizontal();
        group->CalculateLayoutInputVertical();
        group->SetLayoutHorizontal();
        group->SetLayoutVertical();
    }
}

void RefreshScrollLists(engine::RectTransform& root) {
    std::vector<engine::Ref<ScrollBehavior>> lists;
    for (ScrollBehavior* list : root.gameObject()->GetComponentsInParent<ScrollBehavior>())
        if (list->isActiveAndEnabled()) lists.emplace_back(list);
    for (ScrollBehavior* list : root.gameObject()->GetComponentsInChildren<ScrollBehavior>())
        if (list->isActiveAndEnabled()) lists.emplace_back(list);
    // Held by handle: a refresh may destroy a later list.
    for (const auto& handle : lists)
        if (ScrollBehavior* list = handle.Get()) list->Refresh();
}

}  // namespace

void ForceRebuildLayouts(engine::RectTransform* root) {
    TavikCoroutiner::Start(ForceRebuildLayoutsRoutine(engine::Ref<engine::RectTransform>(root)));
}

// The handle is taken by value because the coroutine outlives the call that started it. It is
// tested after each wait, which also ends the routine for a root that was missing from the start.
engine::Routine ForceRebuildLayoutsRoutine(engine::Ref<engine::RectTransform> root) {
    co_await engine::EndOfFrame();
    if (!root) co_return;
    RebuildGroups(*root);
    co_await engine::EndOfFrame();
    if (!root) co_return;
    RefreshScrollLists(*root);
}

}  // namespace game::TavikExtensions
