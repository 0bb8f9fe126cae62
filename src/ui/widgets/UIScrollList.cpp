/*
 * Makes list rows move smoothly by splitting a list in two: the original, made transparent, keeps
 * being laid out, while a visible copy chases it. Each copied row sits in a holder, and the holder
 * is paired in `replicate` with its original row. When the scroll view reports a change, Refresh
 * glides the holders toward their originals and then pins the focused row between two anchors.
 * Reordering therefore acts on the original rows, and the copies follow. UIScrollList waits a
 * frame for layout before pairing and also links row elements for score animation and clicks;
 * UILerpDuplicate does a simpler form on its own object.
 */
#include "ui/widgets/UIScrollList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// One frame of a holder's glide toward its laid-out twin: the fraction frame time / smoothness
// of the remaining distance, never more than `cap` units.
void Glide(engine::Transform* holder, const engine::Transform* twin, float smoothness, float cap) {
    // With a frame of 0.02 s and smoothness 0.1 the fraction is 0.2: a gap of 300 units asks for
    // 60 and is cut to a cap of 40. A smoothness of zero or less asks for the whole gap, still
    // capped. Local positions are compared, so it does not matter that the two parents scroll
    // apart.
    const float fraction = smoothness > 0 ? engine::Time::deltaTime() / smoothness : 1;
    engine::Vector3 d = (holder->localPosition() - twin->localPosition()) * fraction;
    const float length = d.magnitude();
    if (length > cap) d = d * (cap / length);
    holder->set_localPosition(holder->localPosition() - d);
}

// Puts the row back in its holder, or, when it is kept in sight, holds it between the anchors.
void Pin(engine::Transform* row, const engine::Transform* holder, float low, float high, bool keepInSight) {
    // The shift of the previous call is cleared first, so shifts never add up. With anchors at 100
    // and 900, a holder at 950 has its row moved down by 50 while the holder itself stays on its
    // path. Sorting the two heights keeps the range valid for std::clamp if the anchors are
    // swapped.
    row->set_localPosition(engine::Vector3::zero());
    const float y = holder->position().y;
    const float clamped = std::clamp(y, std::min(low, high), std::max(low, high));
    // The heights are the screen's: a canvas scaled to a small screen would move the row too little.
    if (keepInSight && clamped != y) row->set_position(holder->position() + engine::Vector3(0, clamped - y, 0));
}

// A holder with the row's placement, under `parent`, that takes the row as its child.
engine::RectTransform* Hold(engine::RectTransform* row, engine::Transform* parent, int siblingIndex) {
    // The holder copies the rect settings before the row is moved into it, because reparenting
    // changes what the row's own values are relative to. Setting the sibling index last puts the
    // holder in the slot the row left, so later rows keep their indices.
    engine::GameObject* holderObject = engine::GameObject::Create(row->gameObject()->name + " Holder");
    holderObject->transform()->SetParent(parent, false);
    auto* holder = holderObject->AddComponent<engine::RectTransform>();
    holder->set_anchorMin(row->anchorMin());
    holder->set_anchorMax(row->anchorMax());
    holder->set_pivot(row->pivot());
    holder->set_anchoredPosition(row->anchoredPosition());
    holder->set_sizeDelta(row->sizeDelta());
    row->transform()->SetParent(holderObject->transform(), false);
    row->transform()->set_localPosition(engine::Vector3::zero());
    holderObject->transform()->SetSiblingIndex(siblingIndex);
    return holder;
}

// The copy is laid out no more: its rows are moved by their holders.
void StopLayout(engine::GameObject* copy) {
    // Removed immediately, so that no later layout pass puts the holders back in line against
    // Glide.
    if (auto* fitter = copy->GetComponent<engine::ContentSizeFitter>()) engine::DestroyImmediate(fitter);
    if (auto* layout = copy->GetComponent<engine::LayoutGroup>()) engine::DestroyImmediate(layout);
}

float Height(const engine::RectTransform* rect) { return rect ? rect->transform()->position().y : 0; }

// Reads the start value of a counter from displayed text, ignoring separators: "1,250" gives 1250
// and "-30 pts" gives -30. A minus counts only before the first digit. Missing text or text
// without digits gives 0.
int NumberIn(const engine::Text* text) {
    if (!text) return 0;
    std::string digits;
    for (char c : text->text())
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && digits.empty())) digits += c;
    return digits.empty() || digits == "-" ? 0 : std::stoi(digits);
}

// Null if the key is missing or holds another type, so a score stored as a string is treated as
// absent. The pointer looks into the map and is good only as long as the map lives.
template <class T>
const T* Field(const UIScrollElement::Data& values, const char* key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

// ------------------------------------------------------------------------ UIScrollList

void UIScrollList::OnEnabled() {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) return;
    // Completed first: enabled again while fading in, the list fades back to its full alpha.
    engine::Tweens::Kill(group, true);
    // Read after the kill above has completed the old fade. Read in the middle of a fade, a value
    // such as 0.4 would become the new full alpha.
    const float alpha = group->alpha();
    group->set_alpha(0);
    engine::TweenShortcuts::Fade(group, alpha, 0.25f).SetDelay(1);
}

// Builds the visible copy and pairs its rows with the originals. It needs both the content and the
// scroll view, and ends without invoking OnInit if either is missing.
engine::Routine UIScrollList::Init() {
    engine::RectTransform* laidOut = content.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!laidOut || !scroll) co_return;
    engine::GameObject* copy = engine::Instantiate(laidOut->gameObject(), transform()->position(),
                                                   transform()->rotation(), laidOut->transform()->parent());
    auto* copyRect = copy->GetComponent<engine::RectTransform>();
    _copy = engine::Ref<engine::RectTransform>(copyRect);
    if (auto* group = copy->GetComponent<engine::CanvasGroup>()) {
        group->set_alpha(1);
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (auto* group = laidOut->GetComponent<engine::CanvasGroup>()) group->set_alpha(0);
    // From here the scroll view moves the copy, while the `content` field still names the
    // original, whose layout supplies the target positions.
    scroll->content = engine::Ref<engine::RectTransform>(copyRect);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(copyRect);

    co_await engine::EndOfFrame();
    // Either object may have been destroyed during the wait.
    if (!_copy || !content) co_return;
    StopLayout(copy);
    scroll->onValueChanged.AddListener(this, [this](engine::Vector2 position) { Refresh(position); });

    // Rows by index before any is moved into its holder.
    std::vector<engine::Transform*> copiedRows(copy->transform()->children());
    std::vector<engine::Transform*> rows(content->transform()->children());
    engine::RectTransform* focusedHolder = nullptr;
    replicate.clear();
    // Both lists were taken in sibling order from the same source, so equal indices mean the same
    // row. The shorter list bounds the loop, and inactive rows get no holder.
    for (size_t i = 0; i < rows.size() && i < copiedRows.size(); ++i) {
        if (!copiedRows[i]->gameObject()->activeInHierarchy()) continue;
        auto* visualRow = copiedRows[i]->GetComponent<UIScrollElement>();
        auto* row = rows[i]->GetComponent<UIScrollElement>();
        auto* copiedRect = engine::RectTransform::Of(copiedRows[i]);
        if (!visualRow || !row || !copiedRect) continue;
        // Links both ways: the copy reaches its original through `data`, the original reaches its
        // copy through `visual`. OnPointerClick uses the first link, Animate the second.
        visualRow->scrollList = engine::Ref<UIScrollList>(this);
        visualRow->data = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(rows[i]));
        row->visual = engine::Ref<UIScrollElement>(visualRow);
        engine::RectTransform* holder = Hold(copiedRect, copy->transform(), static_cast<int>(i));
        if (visualRow->isFocused) {
            if (engine::Image* background = visualRow->image.Get()) {
                engine::Color c = background->color();
                c.a = 1;
                background->set_color(c);
            }
            // Drawn over the scroll view's mask edge while it is pinned to an anchor.
            for (auto* graphic : copiedRows[i]->gameObject()->GetComponentsInChildren<engine::MaskableGraphic>(true))
                graphic->maskable = false;
            focusedHolder = holder;
        }
        replicate.emplace_back(holder, row);
    }
    // Last sibling draws over the other rows. This waits until the loop is done, since moving it
    // earlier would shift the indices given to the remaining holders.
    if (focusedHolder) focusedHolder->transform()->SetAsLastSibling();
    OnInit.Invoke();
}

void UIScrollList::Refresh(engine::Vector2) {
    const float low = Height(bottomAnchor.Get());
    const float high = Height(topAnchor.Get());
    for (auto& [holderRef, rowRef] : replicate) {
        engine::RectTransform* holder = holderRef.Get();
        UIScrollElement* row = rowRef.Get();
        // The row may have been destroyed or taken out of its holder, and Pin needs it as child 0.
        if (!holder || !row || holder->transform()->childCount() == 0) continue;
        Glide(holder->transform(), row->transform(), smoothness, 40);
        Pin(holder->transform()->GetChild(0), holder->transform(), low, high, row->isFocused);
    }
}

// ------------------------------------------------------------------------ UIScrollElement

void UIScrollElement::SetData(const Data& values) {
    if (const auto* text = Field<std::string>(values, "name"); text && name) name->set_text(*text);
    if (const auto* value = Field<int>(values, "score"); value && score) score->set_text(std::to_string(*value));
    if (const auto* value = Field<int>(values, "rank"); value && rank) rank->set_text(std::to_string(*value));
}

void UIScrollElement::AnimateData(const Data& values) { StartRoutine(Animate(values)); }

// Meant for the original row, the one with `visual` set. `values` is taken by value because the
// routine outlives the caller's map, and newRank and newScore point into this copy across the
// waits.
engine::Routine UIScrollElement::Animate(Data values) {
    UIScrollList* list = scrollList.Get();
    if (!list) list = GetComponentInParent<UIScrollList>(true);
    const int* newRank = Field<int>(values, "rank");
    const int* newScore = Field<int>(values, "score");
    if (!list || !visual || !newRank) co_return;
    engine::Ref<UIScrollList> listRef(list);
    // Scroll position that belongs to a row: an anchored y of -300 in content 1200 high gives
    // 0.75, and the top edge gives 1. Empty content also gives 1.
    auto normalizedOf = [](UIScrollList& l, UIScrollElement& v) {
        const engine::RectTransform* twin = v.data.Get();
        const float height = l.content ? l.content->rect().height : 0;
        return twin && height > 0 ? twin->anchoredPosition().y / height + 1 : 1.0f;
    };
    if (engine::ScrollRect* scroll = list->scrollRect.Get()) scroll->set_verticalNormalizedPosition(normalizedOf(*list, *visual));
    co_await engine::Seconds(2);
    if (!listRef || !visual) co_return;
    // The rank serves as a zero-based sibling index: rank 4 moves the original row to the fifth
    // place, and the counter below runs to 5. The visible copy is not reordered; its holder glides
    // after the original.
    transform()->SetSiblingIndex(*newRank);
    if (newScore && visual->score)
        engine::TweenShortcuts::CounterTo(visual->score.Get(), NumberIn(score.Get()), *newScore, 2);
    if (visual->rank) engine::TweenShortcuts::CounterTo(visual->rank.Get(), NumberIn(rank.Get()), *newRank + 1, 2);
    // Lets the layout place the row at its new index before its position is read as the scroll
    // target.
    co_await engine::EndOfFrame();
    if (!listRef || !visual) co_return;
    if (engine::ScrollRect* scroll = listRef->scrollRect.Get()) {
        const float target = normalizedOf(*listRef, *visual);
        engine::Tweens::ToProperty(
            scroll, [](engine::ScrollRect& s) { return s.verticalNormalizedPosition(); },
            [](engine::ScrollRect& s, float v) { s.set_verticalNormalizedPosition(v); }, target, 2);
    }
}

// Init sets scrollList and data on the visible copy, so a row without them ignores the click.
// Otherwise the list scrolls to the original's laid-out place, not to where the copy is still
// gliding.
void UIScrollElement::OnPointerClick(engine::PointerEventData&) {
    UIScrollList* list = scrollList.Get();
    engine::ScrollRect* scroll = list ? list->scrollRect.Get() : nullptr;
    const engine::RectTransform* twin = data.Get();
    if (!scroll || !twin || !list->content) return;
    const float height = list->content->rect().height;
    const float target = height > 0 ? twin->anchoredPosition().y / height + 1 : 1;
    engine::Tweens::ToProperty(
        scroll, [](engine::ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [](engine::ScrollRect& s, float v) { s.set_verticalNormalizedPosition(v); }, target, 0.5f);
}

// ------------------------------------------------------------------------ UILerpDuplicate

void UILerpDuplicate::OnFirstFrame() {
    engine::GameObject* copy =
        engine::Instantiate(gameObject(), transform()->position(), transform()->rotation(), transform()->parent());
    if (auto* group = copy->GetComponent<engine::CanvasGroup>()) group->set_alpha(1);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->set_alpha(0);
    StopLayout(copy);
    // The copy carries this component too and would duplicate itself in turn on its own first
    // frame.
    if (auto* own = copy->GetComponent<UILerpDuplicate>()) engine::DestroyImmediate(own);
    if (auto* scroll = GetComponentInParent<engine::ScrollRect>(true)) {
        scroll->content = engine::Ref<engine::RectTransform>(copy->GetComponent<engine::RectTransform>());
        scroll->onValueChanged.AddListener(this, [this](engine::Vector2 position) { Refresh(position); });
    }
    // Both child lists are captured before Hold starts reparenting the copied rows.
    std::vector<engine::Transform*> copiedRows(copy->transform()->children());
    std::vector<engine::Transform*> rows(transform()->children());
    replicate.clear();
    for (size_t i = 0; i < rows.size() && i < copiedRows.size(); ++i) {
        auto* copiedRect = engine::RectTransform::Of(copiedRows[i]);
        auto* row = engine::RectTransform::Of(rows[i]);
        if (!copiedRect || !row) continue;
        replicate.emplace_back(Hold(copiedRect, copy->transform(), static_cast<int>(i)), row);
    }
}

void UILerpDuplicate::Refresh(engine::Vector2) {
    for (auto& [holderRef, rowRef] : replicate) {
        engine::RectTransform* holder = holderRef.Get();
        engine::RectTransform* row = rowRef.Get();
        if (!holder || !row || holder->transform()->childCount() == 0) continue;
        Glide(holder->transform(), row->transform(), smoothness, 100);
        const float half = holder->rect().height / 2;
        // The last row is the one kept in sight. Half its height is taken off at each end so that
        // it stays inside the anchors whole: anchors at 200 and 1000 with a holder 120 high give a
        // range of 260 to 940.
        const bool last = holder->transform()->GetSiblingIndex() == holder->transform()->parent()->childCount() - 1;
        Pin(holder->transform()->GetChild(0), holder->transform(), Height(bottomAnchor.Get()) + half,
            Height(topAnchor.Get()) - half, last);
    }
}

}  // namespace game
