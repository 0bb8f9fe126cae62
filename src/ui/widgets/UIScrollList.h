#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class UIScrollList;

// One row of a ranking list; the same component sits on the laid-out row and on its copy.
class UIScrollElement : public engine::Behaviour, public engine::IPointerClickHandler, public engine::IPointerDownHandler {
public:
    using Data = std::map<std::string, std::variant<std::string, int>>;

    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> score;
    bool isFocused = false;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
    // On a copy: the laid-out row it follows. On a laid-out row: its copy.
    engine::Ref<engine::RectTransform> data;
    engine::Ref<UIScrollElement> visual;
    engine::Ref<UIScrollList> scrollList;
    float normalized = 0;

    // "name" (text), "score" and "rank" (ints); a missing or mistyped key shows nothing new.
    void SetData(const Data& values);
    void AnimateData(const Data& values);
    engine::Routine Animate(Data values);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData&) override {}
};

// Shows a laid-out list through a copy whose rows glide after their laid-out twins, so that
// reordering the hidden rows animates the visible list; the focused row stays between the
// anchors while the rest scrolls.
class UIScrollList : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollTransform;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> topAnchor;
    engine::Ref<engine::RectTransform> bottomAnchor;
    float smoothness = 1;
    std::vector<std::pair<engine::Ref<engine::RectTransform>, engine::Ref<UIScrollElement>>> replicate;
    engine::Event<> OnInit;

    engine::Routine Init();
    void Refresh(engine::Vector2 = {});
    void Reorder() {}

    void OnEnabled() override;
    void OnFrame() override { Refresh(); }

private:
    engine::Ref<engine::RectTransform> _copy;
};

// The same glide for any laid-out list, set up on its own; the last row is kept in sight.
class UILerpDuplicate : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> topAnchor;
    engine::Ref<engine::RectTransform> bottomAnchor;
    float smoothness = 1;
    std::vector<std::pair<engine::Ref<engine::RectTransform>, engine::Ref<engine::RectTransform>>> replicate;

    void Refresh(engine::Vector2 = {});

    void OnFirstFrame() override;
    void OnFrame() override { Refresh(); }
};

}  // namespace game
