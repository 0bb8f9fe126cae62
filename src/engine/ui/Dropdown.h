#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;

// A choice among `options`, shown by `captionText` and `captionImage`. A click opens a list
// made from `template` (an inactive object holding one Toggle item with `itemText` and
// `itemImage`) above a full-screen blocker; choosing an item or clicking the blocker closes
// it. `onValueChanged` is raised only when the value really changes, never by
// SetValueWithoutNotify; ClearOptions selects the first option again.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    Ref<RectTransform> templateRect;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Text> itemText;
    Ref<Image> itemImage;
    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return _options; }
    void set_options(std::vector<OptionData> value);
    int value() const { return _value; }
    void set_value(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& items);

    void Show();
    void Hide();
    bool IsExpanded() const { return _list.Get() != nullptr; }
    GameObject* list() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnDisabled() override;

private:
    void Set(int value, bool notify);
    std::vector<OptionData> _options;
    int _value = 0;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

}  // namespace engine
