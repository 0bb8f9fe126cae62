/*
 * Stores layout sizes in pairs indexed by axis, 0 for width and 1 for height, and hands them to
 * the layout passes through the getters. The setters go through Set, which marks the layout for
 * rebuilding after a real change. Nothing is recalculated here; the new values count when the
 * passes next read them.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Overrides an element's layout sizes (negative: no opinion) with priority 1, or takes it out
// of its group's layout with `ignoreLayout`.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout() const override { return _ignoreLayout; }
    void set_ignoreLayout(bool value) { Set(_ignoreLayout, value); }
    float minWidth() const override { return _min[0]; }
    void set_minWidth(float value) { Set(_min[0], value); }
    float minHeight() const override { return _min[1]; }
    void set_minHeight(float value) { Set(_min[1], value); }
    float preferredWidth() const override { return _preferred[0]; }
    void set_preferredWidth(float value) { Set(_preferred[0], value); }
    float preferredHeight() const override { return _preferred[1]; }
    void set_preferredHeight(float value) { Set(_preferred[1], value); }
    float flexibleWidth() const override { return _flexible[0]; }
    void set_flexibleWidth(float value) { Set(_flexible[0], value); }
    float flexibleHeight() const override { return _flexible[1]; }
    void set_flexibleHeight(float value) { Set(_flexible[1], value); }
    int layoutPriority() const override { return _priority; }
    void set_layoutPriority(int value) { Set(_priority, value); }

    // The layout passes skip disabled behaviours, so switching this one on or off changes the
    // sizes they see even though no field changed.
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }

private:
    template <class T>
    void Set(T& field, T value) {
        // Assigning the value already held returns early and so requests no rebuild.
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();
    bool _ignoreLayout = false;
    // Starts negative so that a fresh element overrides nothing until a setter is called.
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
    int _priority = 1;
};

}  // namespace engine
