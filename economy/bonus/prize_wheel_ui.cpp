/*
 * Builds the prize wheel on a card from its table: the wheel with its Roulette, rotation tween and
 * RouletteManager, then the pointer, the spin button and the countdown label. The manager receives
 * the sectors, with a sprite and sound added here by reward type, and the template that draws one.
 * A click on the button goes to CustomTimeBasedItem, which holds the Roulette. Pointer and button
 * hang on the card and not on the wheel, so they stay still while it turns.
 */
#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "economy/bonus/bonus_panel_ui.h"
#include "economy/prize_wheel/custom_time_based_item.h"
#include "economy/prize_wheel/prize_wheel_table.h"
#include "economy/prize_wheel/roulette.h"
#include "economy/prize_wheel/roulette_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/tweens.h"

namespace economy {
namespace {

constexpr float kWheelSize = 500;
// The spin button's own number in the store: "timebaseditem_401" and "..._video_shown".
constexpr int kSpinButtonIndex = 401;
constexpr glm::vec2 kSpinButtonSize{330, 110};

core::SoundClip Sound(engine::World& world, const char* name) {
    return world.resources().Load<engine::AudioClip>(std::string("Sounds/") + name);
}

// The switch has no default, which lets a compiler warn when a reward type is added without a
// picture; the last return serves values outside the enum.
const char* Icon(core::RewardType type) {
    switch (type) {
        case core::RewardType::money:
            return "icon_coin";
        case core::RewardType::crystals:
            return "icon_crystal";
        case core::RewardType::milk:
            return "icon_milk";
        case core::RewardType::customs:
            return "icon_gift";
    }
    return "icon_gift";
}

// Types without a sound of their own, milk and customs here, share "pop".
const char* SoundOf(core::RewardType type) {
    switch (type) {
        case core::RewardType::money:
            return "coin";
        case core::RewardType::crystals:
            return "crystal";
        default:
            return "pop";
    }
}

// A sector's picture and amount on the rim of the wheel, along the sector's middle.
void BuildSector(engine::Object& sector) {
    auto* prize = sector.AddComponent<RoulettePrize>();
    // Measured outward from the sector's origin, the picture spans 141 to 215 and the amount below
    // it 93 to 137, so they do not touch and both stay inside the wheel's radius of 250.
    prize->portrait = core::AddPicture(sector, "Portrait", "icon_coin", {0, 178}, {74, 74}, 4);
    prize->text = core::AddText(sector, "Num", "", {0, 115}, {110, 44}, 34, 4, glm::vec4(1));
}

// icon may be null: the caption is then centred and 230 wide. With an icon it moves 35 to the
// right and narrows to 195, so its left end at -62.5 clears the icon, which ends at -68.
engine::Object* Face(engine::Object& button, const std::string& name, const char* icon,
                     const std::string& caption) {
    engine::Object* face = button.CreateChild(name);
    const float iconWidth = icon ? 70.0f : 0.0f;
    if (icon) core::AddPicture(*face, "Icon", icon, {-100, 4}, {64, 64}, 3);
    core::AddText(*face, "Caption", caption, {iconWidth / 2, 4}, {230 - iconWidth / 2, 64}, 38, 3,
                  glm::vec4(1));
    return face;
}

}  // namespace

Roulette* BuildPrizeWheel(engine::World& world, engine::Object& card, glm::vec2 centre) {
    const PrizeWheelTable table = LoadPrizeWheelTable(engine::DataFile("prize_wheel.json"));
    const int count = static_cast<int>(table.sectors.size());

    // The picture is chosen by the number of sectors: a table of 8 asks for "prize_wheel_8".
    // Changing the number of rows therefore needs a picture drawn for that number.
    engine::SpriteWidget* face = core::AddPicture(
        card, "Wheel", "prize_wheel_" + std::to_string(count), centre, glm::vec2(kWheelSize), 2);
    engine::Object& wheel = face->gameObject();
    auto* roulette = wheel.AddComponent<Roulette>();
    roulette->crystalPrice = table.crystalPrice;
    roulette->maxCoins = roulette->coins = table.maxCoins;
    roulette->rollSound = Sound(world, "click");
    roulette->getRewardSound = Sound(world, "win");
    // Turns the wheel object, and the sectors with it. By the curve below, half of the spin time
    // already covers 0.875 of the turn.
    auto* tween = wheel.AddComponent<engine::TweenRotation>();
    tween->duration = table.spinSeconds;
    // Fast at first, settling gently on the prize: 1 - (1 - t)³.
    tween->curve = engine::AnimationCurve({{0, 0, 0, 3}, {1, 1, 0, 0}});
    // Off until a spin is started; left on, it could turn the wheel without one.
    tween->SetEnabled(false);
    roulette->tr = tween;
    // Centred 270 above the wheel's centre and 80 high, the pointer reaches 20 units over the rim,
    // and depth 5 keeps it above the sectors' pictures and amounts.
    core::AddPicture(card, "Pointer", "wheel_pointer", centre + glm::vec2(0, kWheelSize / 2 + 20),
                     {60, 80}, 5);

    auto* manager = wheel.AddComponent<RouletteManager>();
    manager->roulette = roulette;
    manager->useHalfOffset = table.useHalfOffset;
    manager->useRandomValues = table.useRandomValues;
    manager->prizeTemplate = BuildSector;
    // Taken by value because the table is const and each sector still needs its sprite and sound.
    for (RouletteManager::RouletteItem item : table.sectors) {
        item.sprite = core::UiPicture(world, Icon(item.type));
        item.sound = Sound(world, SoundOf(item.type));
        manager->items.push_back(item);
    }

    engine::Button* spin =
        core::AddButton(card, "SpinButton", "button_green",
                        centre + glm::vec2(0, -kWheelSize / 2 - 90), kSpinButtonSize, 3);
    roulette->theButton = spin->gameObject().GetComponent<engine::HitArea>();
    auto* item = spin->gameObject().AddComponent<CustomTimeBasedItem>();
    item->itemIndex = kSpinButtonIndex;
    // The first spin of all is free.
    item->available = true;
    item->rouletteScript = roulette;
    const std::string spinText = core::TextOr("Wheel_Spin", "SPIN");
    // The three faces lie on the same spot of the button, so they are readable only while a single
    // one is shown.
    item->freeButton =
        Face(spin->gameObject(), "Free", nullptr, core::TextOr("Wheel_FreeSpin", "FREE SPIN"));
    item->videoButton = Face(spin->gameObject(), "Video", "icon_video", spinText);
    engine::Object* crystals = Face(spin->gameObject(), "Crystals", "icon_crystal", spinText);
    // Part of the crystals face, so it is hidden along with it, but the label is handed to the
    // Roulette, which also holds the price. It is drawn over the lower edge of the icon.
    roulette->crystalsPriceLabel =
        core::AddText(*crystals, "Price", "", {-100, -30}, {60, 34}, 26, 4, glm::vec4(1));
    item->crystalsButton = crystals;
    // Put on the card and not on the button: the button ends 395 below the wheel's centre and the
    // label begins at 398.
    item->timerLabel = core::AddText(
        card, "SpinTimer", "", centre + glm::vec2(0, -kWheelSize / 2 - 170), {300, 44}, 30, 3);
    core::OnClick(*spin, *item, [item] { item->OnClick(); });
    return roulette;
}

}  // namespace economy
