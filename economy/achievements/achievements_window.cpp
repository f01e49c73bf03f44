/*
 * Builds the achievements part of the scene: the entry template, the manager with its table and
 * sprites, the play-time counter and the window with its scrolling list. No entry is made here;
 * the manager receives the template path and the grid, and makes the entries from its rows later.
 * Manager and counter sit on an object of their own outside the window, so closing the window does
 * not switch them off.
 */
#include <string>

#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/achievements/time_counter.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/scroll_view.h"

namespace economy {
namespace {

constexpr const char* kEntryTemplate = "Achievements/AchieveEntry";
constexpr const char* kTableFile = "achievements.json";
constexpr glm::vec2 kCardSize{660, 1080};
constexpr glm::vec2 kEntrySize{580, 150};
constexpr float kEntryGap = 14;
// Play time goes to the achievements every ten seconds, so a closed game loses at most that.
constexpr float kSaveTime = 10;

// The key doubles as the fallback, so a text that is missing shows up on screen as its key.
std::string Text(const char* key) {
    return core::TextOr(key, key);
}

// One entry: the icon, the name with the progress over a bar, a dot per claimed step, and the
// step's reward with its claim button on the right.
void BuildEntry(engine::Object& root) {
    using namespace core;
    auto* achieve = root.AddComponent<Achieve>();
    AddPicture(root, "Back", "panel_dark", {0, 0}, kEntrySize, 3);
    achieve->icon = AddPicture(root, "Icon", "icon_star", {-230, 0}, {96, 96}, 4);
    // One line high: a long name with its progress is made smaller rather than broken in two.
    achieve->label = AddText(root, "Label", "", {-30, 40}, {300, 34}, 28, 4, glm::vec4(1));

    engine::SpriteWidget* bar = AddPicture(root, "Bar", "button_grey", {-30, -6}, {300, 26}, 4);
    // Same size as the bar and one depth above it, so a full fill covers the bar exactly.
    engine::SpriteWidget* fill =
        AddPicture(bar->gameObject(), "Fill", "button_green", {0, 0}, {300, 26}, 5);
    fill->type = engine::SpriteDrawType::Filled;
    fill->fillDirection = engine::FillDirection::Horizontal;
    achieve->statusFill = fill;

    // The dots stand 40 apart from x = -110, so the first three are at -110, -70 and -30. The dim
    // star at depth 4 stays in place; the bright one at depth 5 covers it, and only the bright
    // ones go to Achieve, in step order.
    for (int i = 0; i < kAchieveSteps; ++i) {
        const float x = -110 + 40.0f * static_cast<float>(i);
        AddPicture(root, "DotBack" + std::to_string(i), "icon_star", {x, -48}, {32, 32}, 4)
            ->color = {0.3f, 0.25f, 0.4f, 1};
        achieve->dots.emplace_back(
            &AddPicture(root, "Dot" + std::to_string(i), "icon_star", {x, -48}, {32, 32}, 5)
                 ->gameObject());
    }

    engine::Object* right = root.CreateChild("Reward");
    right->transform().SetLocalPosition({200, 0, 0});
    achieve->btnGetParent = right;
    achieve->currencyIcon = AddPicture(*right, "Currency", "icon_coin", {-40, 36}, {44, 44}, 4);
    achieve->rewardAmount = AddText(*right, "Amount", "", {26, 36}, {90, 44}, 30, 4, glm::vec4(1));
    engine::Button* take = AddButton(*right, "BtnGet", "button_green", {0, -28}, {150, 66}, 4);
    AddCaption(*take, Text("Achievement_Take"));
    achieve->btnGet = &take->gameObject();
    // The click holds a handle and tests it, so a click that comes after the entry is gone does
    // nothing.
    engine::Handle<Achieve> entry(achieve);
    OnClick(*take, *achieve, [entry] {
        if (entry) entry->GetReward();
    });
}

}  // namespace

AchieveManager& BuildAchievements(engine::World& world, engine::Object& uiRoot) {
    using namespace core;
    // The path must be registered before the manager makes its first entry from it.
    world.resources().RegisterTemplate(kEntryTemplate, BuildEntry);

    engine::Object* holder = world.CreateObject("Achievements");
    auto* manager = holder->AddComponent<AchieveManager>();
    // An unusable table becomes an empty list, so the manager, the counter and the window are
    // still built.
    manager->achieveInfos =
        LoadAchieveTable(engine::DataFile(kTableFile)).value_or(std::vector<AchieveInfo>{});
    manager->achieveTemplate = kEntryTemplate;
    manager->spriteMoney = UiPicture(world, "icon_coin");
    manager->spriteCrystal = UiPicture(world, "icon_crystal");
    holder->AddComponent<TimeCounter>()->saveTime = kSaveTime;

    const ModalCard window =
        AddModalCard(uiRoot, "AchievementsWindow", Text("Achievements_Title"), kCardSize);
    manager->achievementsWindow = window.root;
    OnClick(*AddCloseButton(window, 6), *manager,
            [manager] { manager->CloseAchievementsWindow(); });

    // 580 + 20 by 1080 - 200 gives a view of 600 by 880. Moved down by 50, it leaves 150 of the
    // card free above for the title and 50 below.
    const glm::vec2 viewSize{kEntrySize.x + 20, kCardSize.y - 200};
    engine::Object* viewObject = window.card->CreateChild("List");
    viewObject->transform().SetLocalPosition({0, -50, 0});
    auto* view = viewObject->AddComponent<engine::ScrollView>();
    view->size = viewSize;
    view->panelDepth = kDialogPanelDepth + 1;
    viewObject->AddComponent<engine::HitArea>();
    engine::Object* content = viewObject->CreateChild("Content");
    // The content's origin is the centre of the first entry: 440 - 75 - 10 = 355, which puts that
    // entry's top edge at 430, 10 below the top of the view. Changing the entry height moves it
    // along.
    content->transform().SetLocalPosition({0, viewSize.y * 0.5f - kEntrySize.y * 0.5f - 10, 0});
    view->content = content;
    auto* grid = content->AddComponent<engine::UIGrid>();
    grid->arrangement = engine::GridArrangement::Vertical;
    grid->cellWidth = kEntrySize.x;
    // The step from one entry to the next: 150 + 14 = 164.
    grid->cellHeight = kEntrySize.y + kEntryGap;
    manager->achievesGrid = grid;
    return *manager;
}

}  // namespace economy
