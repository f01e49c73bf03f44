#pragma once
// A world with one UI root (one UI unit per pixel on a 720 x 1280 screen) and helpers to make
// widgets and to touch the screen frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "platform/headless/headless_runner.h"

namespace ui_test {

class UIFixture : public ::testing::Test {
protected:
    engine::World world;
    platform::HeadlessRunner runner{world, 1.0 / 8.0};
    engine::Object* rootObject = world.CreateObject("UI");
    engine::UIRoot* root = rootObject->AddComponent<engine::UIRoot>();

    // A widget of type W centred at `center`, with a hit area unless told otherwise.
    template <class W = engine::Widget>
    W* Make(std::string name, glm::vec2 center, glm::vec2 size, engine::Object* parent = nullptr,
            bool touchable = true) {
        engine::Object* o = world.CreateObject(std::move(name), parent ? parent : rootObject);
        o->transform().SetLocalPosition({center, 0.0f});
        W* w = o->AddComponent<W>();
        w->size = size;
        if (touchable) o->AddComponent<engine::HitArea>();
        return w;
    }

    void Down(glm::vec2 p, int id = 0) {
        world.input().PointerDown(id, p);
        runner.RunFrame();
    }
    void Move(glm::vec2 p, int id = 0) {
        world.input().PointerMove(id, p);
        runner.RunFrame();
    }
    void Up(glm::vec2 p, int id = 0) {
        world.input().PointerUp(id, p);
        runner.RunFrame();
    }
    void Tap(glm::vec2 p, int id = 0) {
        Down(p, id);
        Up(p, id);
    }
};

}  // namespace ui_test
