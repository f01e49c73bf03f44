/*
 * Taps toggles set up as tabs and compares a log of their change events, each the tab's name plus
 * on or off, with the expected order. Tabs sharing group 1 exclude each other, while group 0
 * leaves a toggle on its own, so that each tap flips it.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

class ToggleTest : public ui_test::UIFixture {
protected:
    engine::Toggle* MakeTab(std::string name, float x, int group) {
        auto* w = Make(name, {x, 100}, {80, 80});
        auto* tab = w->gameObject().AddComponent<engine::Toggle>();
        tab->group = group;
        tab->activeObject = world.CreateObject(name + "Page", rootObject);
        tab->onChange.Add(nullptr, "log", [this, name](bool on) {
            changes.push_back(name + (on ? " on" : " off"));
        });
        return tab;
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, TabsOfAGroupKeepExactlyOneOnAndShowItsPage) {
    engine::Toggle* a = MakeTab("A", 100, 1);
    engine::Toggle* b = MakeTab("B", 200, 1);
    a->Set(true);
    runner.RunFrame();
    // Switching A on logs a change too; clearing leaves just what the tap causes.
    changes.clear();

    Tap({200, 100});
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(a->value());
    EXPECT_EQ(changes, (std::vector<std::string>{"A off", "B on"}));
    EXPECT_TRUE(b->activeObject->activeSelf());
    EXPECT_FALSE(a->activeObject->activeSelf());

    Tap({200, 100});  // the tab that is on stays on
    EXPECT_TRUE(b->value());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, AToggleWithoutAGroupFlips) {
    engine::Toggle* sound = MakeTab("Sound", 100, 0);
    Tap({100, 100});
    Tap({100, 100});
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound on", "Sound off"}));
    // With false as its second argument Set changes the value without raising onChange, so the log
    // keeps its two entries.
    sound->Set(true, false);
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
