/*
 * Keeps a list of options with one chosen index and, on a click or submit, builds a temporary
 * popup from the template. Show creates a blocker under the root canvas and a list beside the
 * template, with one toggle per option; picking an item goes through set_value and then Hide. Both
 * popup objects are held as Refs, and the list's Ref alone decides whether the dropdown counts as
 * expanded.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Listeners of onValueChanged and the open popup are left out, so a copy starts closed and does
// not share the original's list or blocker.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      ICancelHandler(other),
      templateRect(other.templateRect),
      captionText(other.captionText),
      captionImage(other.captionImage),
      itemText(other.itemText),
      itemImage(other.itemImage),
      _options(other._options),
      _value(other._value) {}

void Dropdown::set_options(std::vector<OptionData> value) {
    _options = std::move(value);
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    if (_options.empty()) return;
    // With three options 7 becomes 2 and -1 becomes 0. The comparison with the old value comes
    // after, so a clamped value that changes nothing raises no event.
    value = Mathf::Clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (value == _value) return;
    _value = value;
    // The value and caption are updated before listeners run, so they see the new choice.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // The index may have no option, such as 0 in an empty list; the caption then turns empty and
    // the image is hidden.
    const OptionData* shown = (_value >= 0 && _value < static_cast<int>(_options.size())) ? &_options[static_cast<size_t>(_value)] : nullptr;
    if (Text* caption = captionText.Get()) caption->set_text(shown ? shown->text : "");
    if (Image* image = captionImage.Get()) {
        image->set_sprite(shown ? shown->image : nullptr);
        image->set_enabled(shown && shown->image);
    }
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Set directly, so clearing raises no onValueChanged.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& items) {
    _options.insert(_options.end(), items.begin(), items.end());
    RefreshShownValue();
}

namespace {
GameObject* MakeOverlay(const std::string& name, Transform* parent, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* rt = go->AddComponent<RectTransform>();
    // Anchors on the parent's opposite corners with no extra size stretch the overlay over its
    // whole parent.
    rt->set_anchorMin(Vector2::zero());
    rt->set_anchorMax(Vector2::one());
    rt->set_sizeDelta(Vector2::zero());
    rt->set_anchoredPosition(Vector2::zero());
    auto* canvas = go->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<GraphicRaycaster>();
    return go;
}
}  // namespace

void Dropdown::Show() {
    // An open list blocks a second one, whose Refs would replace the first pair and leave it
    // without an owner.
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    RectTransform* templ = templateRect.Get();
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!templ || !canvas) return;
    Canvas* root = canvas->rootCanvas();

    // The blocker catches clicks outside the list.
    GameObject* blocker = MakeOverlay("Blocker", root->transform(), 29999);
    auto* shade = blocker->AddComponent<Image>();
    // Fully transparent, so the blocker does not dim the screen behind the list.
    shade->set_color(Color(0, 0, 0, 0));
    auto* closer = blocker->AddComponent<Button>();
    closer->onClick.AddListener(this, [this] { Hide(); });
    _blocker = blocker;

    GameObject* list = Instantiate(templ->gameObject(), templ->transform()->parent());
    list->name = "Dropdown List";
    list->SetActive(true);
    if (!list->GetComponent<Canvas>()) {
        auto* listCanvas = list->AddComponent<Canvas>();
        listCanvas->overrideSorting = true;
        // One above the blocker's 29999, so the list sorts in front of it.
        listCanvas->sortingOrder = 30000;
        list->AddComponent<GraphicRaycaster>();
    }
    _list = list;

    Toggle* itemToggle = list->GetComponentInChildren<Toggle>(true);
    if (!itemToggle) return;
    GameObject* itemTemplate = itemToggle->gameObject();
    Transform* itemParent = itemTemplate->transform()->parent();
    for (size_t i = 0; i < _options.size(); ++i) {
        GameObject* item = Instantiate(itemTemplate, itemParent);
        item->name = "Item " + std::to_string(i) + ": " + _options[i].text;
        item->SetActive(true);
        if (Text* label = item->GetComponentInChildren<Text>(true)) label->set_text(_options[i].text);
        if (Image* icon = itemImage ? item->GetComponentInChildren<Image>(true) : nullptr) icon->set_sprite(_options[i].image);
        auto* toggle = item->GetComponent<Toggle>();
        // Marks the current choice silently and before the listener is added, so building the list
        // neither picks an item nor closes it.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
        const int index = static_cast<int>(i);
        // The bool is ignored: switching the current item off also counts as picking it. The value
        // then stays the same, so no event is raised, but the list still closes.
        toggle->onValueChanged.AddListener(this, [this, index](bool) {
            set_value(index);
            Hide();
        });
    }
    // Hidden last because every item is cloned from it; it stays in the list as an inactive
    // object.
    itemTemplate->SetActive(false);
}

void Dropdown::Hide() {
    if (GameObject* list = _list.Get()) Destroy(list);
    if (GameObject* blocker = _blocker.Get()) Destroy(blocker);
    // Clearing the Refs makes IsExpanded false at once, whatever the moment Destroy takes effect.
    // With nothing open the method changes nothing.
    _list = nullptr;
    _blocker = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisabled() {
    // The blocker hangs under the root canvas, not under the dropdown, so it would stay on screen
    // if not removed here.
    Hide();
    Selectable::OnDisabled();
}

}  // namespace engine
