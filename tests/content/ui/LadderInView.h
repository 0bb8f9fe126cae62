/*
 * Finds the scroll list in the scene, takes the row marked as focused and compares its world
 * corners with the viewport's, returning a gtest result that tells which condition failed.
 */
#pragma once

#include "ui/widgets/UIScrollList.h"

#include "engine/core/Lifetime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace content::testing {

// The player's own row on the shown league ladder lies within the ladder's view.
inline ::testing::AssertionResult OwnLadderRowInView() {
    game::UIScrollList* list = engine::FindObjectOfType<game::UIScrollList>();
    if (!list || !list->scrollRect || !list->scrollRect->viewport) return ::testing::AssertionFailure() << "no ladder shown";
    const game::UIScrollElement* own = nullptr;
    for (const auto& [holder, row] : list->replicate)
        if (row && row->isFocused) own = row->visual.Get();
    if (!own) return ::testing::AssertionFailure() << "the player's row is not on the ladder";
    const auto view = list->scrollRect->viewport->GetWorldCorners();
    const auto row = own->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corner 0 gives the lower edge and corner 1 the upper, so just the height is judged. One unit
    // of slack absorbs rounding: a view of 100..900 accepts a row spanning 99..901.
    if (row[0].y < view[0].y - 1 || row[1].y > view[1].y + 1)
        return ::testing::AssertionFailure() << "the player's row spans " << row[0].y << ".." << row[1].y
                                             << ", the view " << view[0].y << ".." << view[1].y;
    return ::testing::AssertionSuccess();
}

}  // namespace content::testing
