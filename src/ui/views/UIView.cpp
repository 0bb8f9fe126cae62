#include "ui/views/UIView.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <map>
#include <vector>

namespace game {
namespace {
struct Views {
    std::map<std::string, engine::Ref<UIView>> byName;
    std::vector<std::string> history;
};
Views& V() {
    static Views views;
    return views;
}
UIView* Find(const std::string& viewName) {
    auto it = V().byName.find(viewName);
    UIView* view = it == V().byName.end() ? nullptr : it->second.Get();
    if (!view) engine::Log::Error("\"" + viewName + "\" UI view wasn't found.");
    return view;
}
}  // namespace

std::string UIView::ViewName(std::string_view objectName) {
    std::string name(objectName);
    for (size_t at; (at = name.find("View - ")) != std::string::npos;) name.erase(at, 7);
    std::erase(name, ' ');
    return name;
}

void UIView::Show(const std::string& viewName) {
    if (viewName == "Back") {
        Back();
        return;
    }
    UIView* view = Find(viewName);
    if (!view) return;
    view->gameObject()->SetActive(true);
    V().history.push_back(viewName);
}

void UIView::Hide(const std::string& viewName) {
    if (UIView* view = Find(viewName)) view->gameObject()->SetActive(false);
}

void UIView::Back() {
    auto& history = V().history;
    if (history.size() < 2) return;
    history.pop_back();
    std::string previous = history.back();
    history.pop_back();
    Show(previous);
}

bool UIView::IsVisible(const std::string& viewName) {
    auto it = V().byName.find(viewName);
    UIView* view = it == V().byName.end() ? nullptr : it->second.Get();
    return view && view->gameObject()->activeInHierarchy();
}

void UIView::OnCreate() { V().byName[ViewName(gameObject()->name)] = engine::Ref<UIView>(this); }

void UIView::OnDestroyed() {
    auto it = V().byName.find(ViewName(gameObject()->name));
    if (it != V().byName.end() && it->second.Get() == this) V().byName.erase(it);
}

void UIView::ResetForTests() {
    V().byName.clear();
    V().history.clear();
}

}  // namespace game
