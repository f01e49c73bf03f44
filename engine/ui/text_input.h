#pragma once
// A text field. Pressing it selects it; while selected it takes the typed text (limited to
// characterLimit code points, filtered by the validation), "Backspace" removes the last character
// and "Return" submits. The label (the one on its object unless another is set) shows the value,
// or the default text while the value is empty and the field is not selected.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_receiver.h"

namespace engine {

enum class InputValidation { None, Integer, Float, Alphanumeric };

class TextInput : public Component, public TouchReceiver {
public:
    Handle<Label> label;
    std::string defaultText;
    int characterLimit = 0;  // 0: no limit
    InputValidation validation = InputValidation::None;

    Event<const std::string&> onChange;
    Event<const std::string&> onSubmit;

    void Awake() override;
    void Update() override;

    const std::string& value() const { return value_; }
    // Sets the value as given (limited and validated) and refreshes the label; no notification.
    void SetValue(std::string_view text);
    bool isSelected() const { return selected_; }

    void OnSelect(bool selected) override;

private:
    bool Accepts(const std::string& current, char32_t c) const;
    void Refresh();

    std::string value_;
    bool selected_ = false;
};

}  // namespace engine
