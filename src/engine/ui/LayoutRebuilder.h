#pragma once

namespace engine {

class RectTransform;

// Layout passes over a UI subtree: the sizes of every layout element are computed children
// first, then the controllers set sizes and positions parents first (self controllers before
// groups on one object), horizontally and then vertically.
class LayoutRebuilder {
public:
    // Queues the layout that `rect` belongs to (the topmost enclosing chain of layout groups)
    // for the next layout stage. Nothing when no layout controls it.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays `rect`'s subtree out now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
