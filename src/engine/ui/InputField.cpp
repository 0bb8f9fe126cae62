/*
 * Lets the user edit text at its end while the field has focus. OnUpdateSelected reads the typed
 * characters and passes them to Append, Backspace or EndEdit, and text changes go through SetText,
 * which limits, validates, stores and shows the text before it notifies. Focus starts in
 * ActivateInputField, after a click, a submit or a selection, and ends in EndEdit. Listeners run
 * inside these calls and can end the edit or the field itself, hence the repeated checks of self
 * and _focused.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Covers Latin letters up to U+024F. 0xD7 and 0xF7 are the multiplication and division signs,
// which sit among the accented letters.
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x250); }
bool IsLower(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7); }
bool IsUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
// Upper and lower case lie 32 apart in these ranges, as with 0xE9 and 0xC9. 0xDF and 0xFF are
// lower case but have no capital at that distance, so they stay as they are.
char32_t ToUpper(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ? c - 32 : c; }
char32_t ToLower(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 32 : c; }
}  // namespace

// Copies settings and text. The events, _focused and _originalText are not taken from the other
// field, so an edit in progress there does not carry over.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IUpdateSelectedHandler(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      lineType(other.lineType),
      readOnly(other.readOnly),
      asteriskChar(other.asteriskChar),
      _text(other._text),
      _contentType(other._contentType),
      _validation(other._validation),
      _characterLimit(other._characterLimit) {}

void InputField::set_contentType(ContentType value) {
    _contentType = value;
    switch (value) {
        case ContentType::IntegerNumber:
        case ContentType::Pin: _validation = CharacterValidation::Integer; break;
        case ContentType::DecimalNumber: _validation = CharacterValidation::Decimal; break;
        case ContentType::Alphanumeric: _validation = CharacterValidation::Alphanumeric; break;
        case ContentType::Name: _validation = CharacterValidation::Name; break;
        case ContentType::EmailAddress: _validation = CharacterValidation::EmailAddress; break;
        // Custom keeps whatever validation is already set; the other types overwrite it.
        case ContentType::Custom: break;
        default: _validation = CharacterValidation::None; break;
    }
    UpdateLabel();
}

void InputField::set_characterValidation(CharacterValidation value) {
    _validation = value;
    // A validation set by hand no longer follows a preset. Set it after set_contentType, or that
    // call may replace it.
    _contentType = ContentType::Custom;
}

void InputField::set_characterLimit(int value) {
    _characterLimit = std::max(0, value);
    // Runs the present text through the new limit: a limit of 3 turns "hello" into "hel" and
    // notifies. A limit of 0 means none.
    SetText(_text, true);
}

void InputField::SetText(const std::string& value, bool notify) {
    // The value may be _text itself, so it is decoded in full before _text is replaced. The limit
    // then counts code points and not bytes.
    std::u32string chars = DecodeUtf8(value);
    if (_characterLimit > 0 && chars.size() > static_cast<size_t>(_characterLimit)) chars.resize(static_cast<size_t>(_characterLimit));
    if (_validation != CharacterValidation::None) {
        std::u32string valid;
        // Checks each character against those accepted so far, so the result depends on order: as
        // Decimal, "1.2.3" becomes "1.23" because the second point is dropped.
        for (char32_t c : chars)
            if (char32_t v = Validate(valid, valid.size(), c)) valid.push_back(v);
        chars = valid;
    }
    std::string next = EncodeUtf8(chars);
    if (next == _text) return;
    _text = std::move(next);
    // The label is refreshed before listeners run, so they find it in step with the text.
    UpdateLabel();
    if (notify) onValueChanged.Invoke(_text);
}

// Returns the character to insert at pos, perhaps with its case changed, or 0 to reject it. pos
// must not exceed the length of the text.
char32_t InputField::Validate(const std::u32string& text, size_t pos, char32_t ch) const {
    if (lineType == LineType::SingleLine && (ch == U'\n' || ch == U'\r')) return 0;
    switch (_validation) {
        case CharacterValidation::None: return ch;
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            // Nothing may go in front of a leading minus sign.
            const bool cursorBeforeDash = pos == 0 && !text.empty() && text[0] == U'-';
            if (cursorBeforeDash) return 0;
            if (IsDigit(ch)) return ch;
            if (ch == U'-' && pos == 0) return ch;
            if ((ch == U'.' || ch == U',') && _validation == CharacterValidation::Decimal &&
                text.find_first_of(U".,") == std::u32string::npos)
                return ch;
            return 0;
        }
        case CharacterValidation::Alphanumeric:
            return (IsDigit(ch) || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z')) ? ch : 0;
        case CharacterValidation::Name: {
            // The start of the text counts as following a space, so a first letter is capitalised:
            // "mARY ann" becomes "Mary Ann". After an apostrophe either case is kept.
            const char32_t last = pos > 0 ? text[pos - 1] : U' ';
            if (IsLetter(ch)) {
                if (IsLower(ch) && last == U' ') return ToUpper(ch);
                if (IsUpper(ch) && last != U' ' && last != U'\'') return ToLower(ch);
                return ch;
            }
            if (ch == U'\'' && last != U' ' && last != U'\'' && text.find(U'\'') == std::u32string::npos) return ch;
            if (ch == U' ' && pos != 0 && last != U' ' && last != U'\'') return ch;
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (IsDigit(ch) || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z')) return ch;
            if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
            static const std::u32string kSymbols = U"!#$%&'*+-/=?^_`{|}~";
            if (kSymbols.find(ch) != std::u32string::npos) return ch;
            if (ch == U'.') {
                const char32_t last = pos > 0 ? text[pos - 1] : U' ';
                const char32_t next = pos < text.size() ? text[pos] : U'\n';
                return last != U'.' && next != U'.' ? ch : 0;
            }
            return 0;
        }
    }
    return ch;
}

void InputField::Append(char32_t ch) {
    if (readOnly) return;
    std::u32string chars = DecodeUtf8(_text);
    if (_characterLimit > 0 && chars.size() >= static_cast<size_t>(_characterLimit)) return;
    const char32_t v = Validate(chars, chars.size(), ch);
    if (!v) return;
    chars.push_back(v);
    SetText(EncodeUtf8(chars), true);
}

void InputField::Backspace() {
    if (readOnly) return;
    std::u32string chars = DecodeUtf8(_text);
    if (chars.empty()) return;
    // Works on code points, so a character of several UTF-8 bytes is removed whole.
    chars.pop_back();
    SetText(EncodeUtf8(chars), true);
}

void InputField::ActivateInputField() {
    if (_focused || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection changes, because selecting this object can lead back here through
    // OnSelect, and the first check then returns.
    _focused = true;
    _originalText = _text;
    if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() != gameObject())
        system->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() { EndEdit(false, false); }

void InputField::EndEdit(bool submitted, bool canceled) {
    if (!_focused) return;
    // Cleared first, so a listener that ends the edit again returns at once and onEndEdit is not
    // raised twice.
    _focused = false;
    // Restores the text from before the edit ahead of onEndEdit, so its listeners receive the
    // original.
    if (canceled) SetText(_originalText, true);
    Ref<InputField> self(this);
    onEndEdit.Invoke(_text);
    // A listener of onEndEdit may have destroyed the field, so self is tested before its members
    // are used again.
    if (self && submitted) onSubmit.Invoke(_text);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!_focused) return;
    Ref<InputField> self(this);
    const std::u32string typed = DecodeUtf8(Input::inputString());
    bool deleted = false, ended = false;
    for (char32_t c : typed) {
        // Handling the previous character may have ended the edit; the remaining input is then
        // dropped.
        if (!self || !_focused) return;
        if (c == U'\b') {
            Backspace();
            deleted = true;
        } else if ((c == U'\n' || c == U'\r') && lineType != LineType::MultiLineNewline) {
            ended = true;
            // Characters below 0x20 other than a newline are ignored past this point.
            EndEdit(true, false);
        } else if (c >= 0x20 || c == U'\n') {
            Append(c);
        }
    }
    if (!self || !_focused) return;
    // A backspace already handled as a character must not delete a second time through its key.
    if (!deleted && Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (!self || !_focused) return;
    if (!ended && Input::GetKeyDown(KeyCode::Return)) EndEdit(true, false);
    else if (Input::GetKeyDown(KeyCode::Escape)) EndEdit(false, true);
    if (self) eventData.Use();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!_focused) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Ends the edit before the base class handles the deselection, keeping the text and raising
    // onEndEdit without onSubmit.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    UpdateLabel();
}

void InputField::OnDisabled() {
    // Disabling also ends a running edit, so listeners of onEndEdit still hear of it.
    DeactivateInputField();
    Selectable::OnDisabled();
}

std::string InputField::displayedText() const {
    if (_contentType != ContentType::Password && _contentType != ContentType::Pin) return _text;
    std::string out;
    // One mask character per code point, so an accented letter does not show as two.
    const size_t count = DecodeUtf8(_text).size();
    for (size_t i = 0; i < count; ++i) AppendUtf8(out, asteriskChar);
    return out;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) label->set_text(displayedText());
    // The placeholder follows the stored text and shows while that is empty.
    if (Graphic* p = placeholder.Get()) p->set_enabled(_text.empty());
}

}  // namespace engine
