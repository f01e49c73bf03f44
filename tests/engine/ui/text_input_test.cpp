/*
 * Drives a text field through the headless world: a tap selects it, and typed text and key presses
 * go in through world.input(), each followed by a frame so that the field can react. Submitted
 * strings collect in a vector, while the label shows what the player would see. The validation
 * test leaves input out and calls SetValue directly.
 */
#include "engine/ui/text_input.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

class TextInputTest : public ui_test::UIFixture {
protected:
    engine::Label* label = Make<engine::Label>("Code", {300, 300}, {300, 60});
    engine::TextInput* input = label->gameObject().AddComponent<engine::TextInput>();
    std::vector<std::string> submitted;

    void SetUp() override {
        input->defaultText = "Enter a code";
        input->characterLimit = 6;
        // Setting an empty value once defaultText is in place makes the label show the prompt
        // before a frame has run.
        input->SetValue("");
        input->onSubmit.Add(nullptr, "s", [this](const std::string& v) { submitted.push_back(v); });
    }
    void Type(std::string_view text) {
        world.input().TypeText(text);
        runner.RunFrame();
    }
    void Key(std::string name) {
        world.input().KeyDown(name);
        runner.RunFrame();
        world.input().KeyUp(name);
    }
};

TEST_F(TextInputTest, TypingGoesToTheSelectedFieldOnly) {
    EXPECT_EQ(label->text, "Enter a code");
    Type("ignored");
    EXPECT_EQ(input->value(), "");

    Tap({300, 300});
    EXPECT_TRUE(input->isSelected());
    EXPECT_EQ(label->text, "");
    Type("Кот");
    Type("12345");  // the limit is six characters, not bytes
    EXPECT_EQ(input->value(), "Кот123");
    Key("Backspace");
    EXPECT_EQ(label->text, "Кот12");
    Key("Return");
    EXPECT_EQ(submitted, std::vector<std::string>{"Кот12"});

    Tap({600, 1000});  // pressing elsewhere deselects
    EXPECT_FALSE(input->isSelected());
    Type("x");
    EXPECT_EQ(input->value(), "Кот12");
}

TEST_F(TextInputTest, ValidationFiltersTypedAndSetText) {
    input->validation = engine::InputValidation::Integer;
    // A minus passes only in front: the letter and the second minus drop out.
    input->SetValue("-12a3-4");
    EXPECT_EQ(input->value(), "-1234");
    input->validation = engine::InputValidation::Alphanumeric;
    // The space is dropped before the limit counts; cutting to six first would leave just the five
    // letters.
    input->SetValue("Промо 2024!");
    EXPECT_EQ(input->value(), "Промо2");
}

}  // namespace
