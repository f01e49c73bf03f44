/*
 * Passes typed and assigned text through Accepts() one code point at a time, appends what it
 * admits to value_ and mirrors the result into the label through Refresh(). Update() does this
 * only while the field is selected.
 */
#include "engine/ui/text_input.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x400 && c <= 0x4FF);
}

}  // namespace

void TextInput::Awake() {
    if (!label) label = gameObject().GetComponent<Label>();
    Refresh();
}

bool TextInput::Accepts(const std::string& current, char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;
    // Counts code points, not bytes, so a two-byte letter uses one place.
    if (characterLimit > 0 && Utf8Length(current) >= static_cast<size_t>(characterLimit)) {
        return false;
    }
    switch (validation) {
        case InputValidation::None:
            return true;
        case InputValidation::Integer:
            return IsDigit(c) || (c == U'-' && current.empty());
        case InputValidation::Float:
            // Judged against the text so far: "1-5" becomes "15" and "1.2.3" becomes "1.23".
            return IsDigit(c) || (c == U'-' && current.empty()) ||
                   (c == U'.' && current.find('.') == std::string::npos);
        case InputValidation::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
    }
    return false;
}

void TextInput::SetValue(std::string_view text) {
    value_.clear();
    for (char32_t c : DecodeUtf8(text)) {
        if (Accepts(value_, c)) AppendUtf8(c, value_);
    }
    Refresh();
}

void TextInput::Update() {
    if (!selected_) return;
    const Input& input = world().input();
    // Comparing with a copy raises onChange at most once per update, and not at all when Backspace
    // and retyping cancel out.
    const std::string before = value_;
    if (input.GetKeyDown("Backspace")) value_ = DropLastCodePoint(value_);
    for (char32_t c : DecodeUtf8(input.typedText())) {
        if (Accepts(value_, c)) AppendUtf8(c, value_);
    }
    if (value_ != before) {
        Refresh();
        onChange.Raise(value_);
    }
    // Comes after the typed text, so a submit includes characters that arrived in the same update.
    if (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter")) onSubmit.Raise(value_);
}

void TextInput::OnSelect(bool selected) {
    selected_ = selected;
    // Selection decides whether an empty field shows the default text.
    Refresh();
}

void TextInput::Refresh() {
    if (Label* l = label.get()) l->text = value_.empty() && !selected_ ? defaultText : value_;
}

}  // namespace engine
