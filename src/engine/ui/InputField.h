#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine {

class Graphic;
class Text;

// An editable line of text. Selecting or clicking it focuses it; while focused it takes the
// frame's typed characters (Input::inputString(); '\b' or Backspace deletes the last
// character, '\n', '\r' or Return ends the edit, Escape ends it restoring the text it had when
// focused), filtered by `contentType` and cut to `characterLimit` characters (0: none).
// `onValueChanged` follows every change of the text except SetTextWithoutNotify;
// `onEndEdit` is raised when editing ends, `onSubmit` when it ends by Return.
class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
        Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9,
    };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    InputField() = default;
    InputField(const InputField& other);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    char32_t asteriskChar = U'*';

    const std::string& text() const { return _text; }
    void set_text(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }
    ContentType contentType() const { return _contentType; }
    void set_contentType(ContentType value);
    CharacterValidation characterValidation() const { return _validation; }
    void set_characterValidation(CharacterValidation value);
    int characterLimit() const { return _characterLimit; }
    void set_characterLimit(int value);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // What the text component shows: the text, or asterisks for passwords and pins.
    std::string displayedText() const;

    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The character as it would be inserted at `position` of `text`, or 0 when refused.
    char32_t Validate(const std::u32string& text, size_t position, char32_t character) const;

private:
    void SetText(const std::string& value, bool notify);
    void Append(char32_t character);
    void Backspace();
    void EndEdit(bool submitted, bool canceled);
    void UpdateLabel();
    std::string _text;
    std::string _originalText;
    ContentType _contentType = ContentType::Standard;
    CharacterValidation _validation = CharacterValidation::None;
    int _characterLimit = 0;
    bool _focused = false;
};

}  // namespace engine
