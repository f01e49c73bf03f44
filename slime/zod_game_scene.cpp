/*
 * Builds the play screen in code, with BuildPlayScreen as the entry and the other functions as its
 * steps. The helpers create objects under a given parent and write handles to them into ZodGame's
 * public fields, which is how the running screen reaches its panels, bars, sliders and stars.
 * Input travels the other way, through click and slider handlers that mostly call ZodGame methods.
 * Captions are created in English and queued with their text keys, to be translated together when
 * the scene first runs. The order of the steps matters, because some read fields that earlier ones
 * filled.
 */
#include "slime/zod_game_scene.h"

#include <string>

#include "core/tab.h"
#include "core/time_based_item.h"
#include "core/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_panel.h"
#include "slime/bonus_star.h"
#include "slime/btn_slime_sound.h"
#include "slime/color_wheel_picker.h"
#include "slime/maker_slime.h"
#include "slime/slime_stage.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"
#include "slime/zod_game_content.h"
#include "slime/zod_game_outside.h"

namespace slime {
namespace {

using engine::Object;

// Below the top bar and the modal dialogs, above the world.
constexpr int kPanelDepth = 40;
// The store keys of the stars' video buttons: "timebaseditem_20" and "_21".
constexpr int kCoinStarButton = 20;
constexpr int kCrystalStarButton = 21;
constexpr float kStarCooldownSeconds = 300;
constexpr float kStarShownSeconds = 25;
// The position here becomes the button's NUM and the index in slimeSounds. ZodGame also keeps the
// chosen sound by number, so add new sounds at the end: inserting one earlier would make a saved
// number mean another sound.
constexpr const char* kTouchSounds[] = {"squish_soft", "squish_wet", "squish_bubbly",
                                        "squish_sticky"};
const glm::vec4 kCoinColour{1.0f, 0.78f, 0.2f, 1};
const glm::vec4 kCrystalColour{0.4f, 0.85f, 1.0f, 1};

// Opens the screen on the first frame, after the kinds have been applied.
class OpenPlayScreenAtStart : public engine::Component {
public:
    int ExecutionOrder() const override { return 100; }
    void Start() override {
        if (ZodGame* game = ZodGame::Instance()) game->Open();
        // Passes the component, not its object, because ZodGame lives on the same object and has
        // to stay.
        world().Destroy(this);
    }
};

// Puts the screen's fixed labels into the player's language when the scene first runs, once the
// texts are there.
class PlayScreenTexts : public engine::Component {
public:
    // Filled by TableText while the screen is built. Start walks the list a single time, so a
    // label queued after that keeps its English text.
    std::vector<std::pair<engine::Handle<engine::Label>, std::string>> labels;
    void Start() override {
        for (const auto& [label, key] : labels) {
            // A label destroyed in the meantime is skipped. The label's present text is the
            // fallback, so a key that yields no text leaves the English caption standing.
            if (label) label->text = outside::Text(key, label->text);
        }
    }
};

// A label whose text comes from the text table under key, with its English text until then.
engine::Label* TableText(ZodGame& game, Object& parent, const std::string& name,
                         const std::string& key, const std::string& english, glm::vec2 position,
                         glm::vec2 size, float fontSize, int depth, glm::vec4 colour = core::kInk) {
    engine::Label* label =
        core::AddText(parent, name, english, position, size, fontSize, depth, colour);
    // All captions share one PlayScreenTexts on the game's object, added when the first caption is
    // made; later calls find it and append to its list.
    auto* texts = game.gameObject().GetComponent<PlayScreenTexts>();
    if (!texts) texts = game.gameObject().AddComponent<PlayScreenTexts>();
    texts->labels.emplace_back(label, key);
    return label;
}

// One running bonus: its icon with a bar that empties as the time runs out; the row shows only
// while the bonus runs.
Object* AddBonusRow(Object& panel, const std::string& name, const std::string& icon,
                    const std::string& caption, float y, glm::vec4 colour,
                    engine::Handle<engine::SpriteWidget>& bar) {
    // The finished bar goes out through the reference parameter, straight into the caller's
    // ZodGame field, while the row itself is the return value.
    Object* row = panel.CreateChild(name);
    row->transform().SetLocalPosition({0, y, 0});
    core::AddPicture(*row, "Back", "panel_dark", {0, 0}, {250, 48}, 0);
    core::AddPicture(*row, "Icon", icon, {-100, 0}, {40, 40}, 1);
    core::AddText(*row, "Caption", caption, {-56, 0}, {46, 36}, 24, 2, glm::vec4(1));
    bar = core::AddBar(*row, "Bar", {40, 0}, {150, 22}, colour, 1);
    row->SetActive(false);
    return row;
}

void BuildBonusBars(Object& ui, ZodGame& game) {
    Object* panel = ui.CreateChild("BonusBars");
    panel->transform().SetLocalPosition({150, 1090, 0});
    auto* widget = panel->AddComponent<engine::UIPanel>();
    widget->panelDepth = kPanelDepth;
    widget->anchors.top = {true, engine::AnchorTarget::SafeArea, 1, -190};
    widget->anchors.left = {true, engine::AnchorTarget::SafeArea, 0, 25};
    // The three rows are 48 high and sit at 52, 0 and -52, which leaves gaps of 4 and spans 76 to
    // -76. That is 152 in all, inside the height of 160; a fourth row would need a taller panel.
    widget->size = {250, 160};
    // What is stored as the icon is the whole row, so switching bonusIcon off hides the backing,
    // caption and bar with it. The same holds for the two drop rows below.
    game.bonusIcon =
        AddBonusRow(*panel, "CoinMultiplier", "icon_coin", "x2", 52, kCoinColour, game.bonusBar);
    game.X2_Spawn_Coin_Icon = AddBonusRow(*panel, "CoinDrops", "icon_coin", "+", 0,
                                          {1.0f, 0.6f, 0.3f, 1}, game.X2_Spawn_Coin_Progress);
    game.X2_Spawn_Crystal_Icon = AddBonusRow(*panel, "CrystalDrops", "icon_crystal", "+", -52,
                                             kCrystalColour, game.X2_Spawn_Crystal_Progress);
    // The bars hang from the UI root and not from the button row, so they need their own entry
    // here; without it they would stay visible over a mini-game while the screen is suspended.
    game.screenUi.push_back(panel);
}

// A card above the screen's buttons with a title and a close icon; hidden until opened.
Object* AddCard(Object& screen, const std::string& name, const std::string& titleKey,
                const std::string& title, ZodGame& game, void (ZodGame::*close)()) {
    Object* card = screen.CreateChild(name);
    // Centred 260 above the button row and 380 high, the card reaches down to 70. The buttons, 90
    // high around 0, end at 45, so they stay visible under an open card with 25 to spare.
    card->transform().SetLocalPosition({0, 260, 0});
    core::AddPicture(*card, "Card", "panel", {0, 0}, {640, 380}, 0);
    TableText(game, *card, "Title", titleKey, title, {0, 140}, {420, 60}, 40, 1);
    core::OnClick(*core::AddButton(*card, "Close", "icon_close", {270, 140}, {72, 72}, 1), game,
                  [&game, close] { (game.*close)(); });
    card->SetActive(false);
    return card;
}

// Needs game.activeGameItem to be set already, because the slime's material is read while the
// panel is being built.
void BuildColorPanel(engine::World& world, Object& screen, ZodGame& game) {
    Object* card =
        AddCard(screen, "ColorPanel", "ZodGame_Colour", "Colour", game, &ZodGame::CloseColorPanel);
    engine::SpriteWidget* wheel =
        core::AddPicture(*card, "ColorWheel", "color_wheel", {-60, -30}, {270, 270}, 1);
    wheel->gameObject().AddComponent<engine::HitArea>();
    auto* picker = wheel->gameObject().AddComponent<ColorWheelPicker>();
    // If the picture is not found, ColorTexture keeps its default and the panel is still built.
    if (auto sprite = core::UiPicture(world, "color_wheel"))
        picker->ColorTexture = sprite->texture();
    engine::SpriteWidget* icon =
        core::AddPicture(*card, "Picked", "button_grey", {200, -30}, {110, 110}, 1);
    // Starts as the slime's own colour.
    const auto* renderer = game.activeGameItem->GetComponent<engine::SkinnedMeshRenderer>();
    // A slime without a renderer or material is accepted: the picker and the swatch then keep
    // their default colours.
    if (renderer && renderer->sharedMaterial()) {
        picker->_colorValue = renderer->sharedMaterial()->GetColor(engine::Material::kColor);
        // The picker keeps the material's full colour, alpha included, but the swatch is forced
        // opaque. A see-through slime colour with alpha 0.78, say, would otherwise let the card
        // show through and look paler.
        icon->color = glm::vec4(glm::vec3(picker->_colorValue), 1);
    }
    picker->colorIcon = icon;
    game.colorPanel = card;
}

void BuildSettingsPanel(Object& screen, ZodGame& game) {
    Object* card = AddCard(screen, "SettingsPanel", "ZodGame_Stiffness", "Stiffness", game,
                           &ZodGame::CloseSettings);
    TableText(game, *card, "SpringCaption", "ZodGame_BounceBack", "Bounce back", {0, 70}, {500, 44},
              30, 1);
    game.slider_1 = core::AddSlider(*card, "SpringSlider", {0, 20}, {480, 34}, 1);
    TableText(game, *card, "FollowCaption", "ZodGame_Stretch", "Stretch", {0, -60}, {500, 44}, 30,
              1);
    game.slider_3 = core::AddSlider(*card, "FollowSlider", {0, -110}, {480, 34}, 1);
    // The handlers are attached after both sliders exist, so neither can call UpdateSettings while
    // the other handle is still empty. UpdateSettings takes no argument, so the reported value is
    // dropped.
    for (engine::Slider* slider : {game.slider_1.get(), game.slider_3.get()}) {
        slider->onChange.Add(&game, "UpdateSettings", [&game](float) { game.UpdateSettings(); });
    }
    game.windowSettings = card;
}

void BuildSoundPanel(engine::World& world, Object& screen, ZodGame& game) {
    Object* card =
        AddCard(screen, "SoundPanel", "ZodGame_Sounds", "Sounds", game, &ZodGame::CloseSounds);
    const auto chosen = core::UiPicture(world, "button_pink");
    const auto other = core::UiPicture(world, "button_grey");
    const int count = static_cast<int>(std::size(kTouchSounds));
    for (int n = 0; n < count; ++n) {
        // Clip n, NUM n and button n must agree. The clip and the button are each pushed once per
        // pass, which keeps slimeSounds and btnsSlimeSound in step.
        game.slimeSounds.push_back(
            world.resources().Load<engine::AudioClip>(std::string("Sounds/") + kTouchSounds[n]));
        // Centres the row for whatever number of sounds there is. With four, x runs -210, -70, 70,
        // 210, and the outer buttons end at 270 either side, inside the card's 320. The division
        // by 2.0f matters: in whole numbers 3 / 2 would give 1 and shift the row. A fifth sound
        // would put the outer edges at 340, past the card.
        const float x = (static_cast<float>(n) - (count - 1) / 2.0f) * 140;
        engine::Button* button = core::AddButton(*card, "Sound_" + std::to_string(n), "button_grey",
                                                 {x, -30}, {120, 120}, 1);
        // The two pictures show which sound is chosen: pink while the tab is on, grey while it is
        // off.
        auto* tab = button->gameObject().AddComponent<core::Tab>();
        tab->spriteOn = chosen;
        tab->spriteOff = other;
        auto* sound = button->gameObject().AddComponent<BtnSlimeSound>();
        sound->NUM = n;
        core::OnClick(*button, *sound, [sound] { sound->OnPress(); });
        // Players count from 1, while NUM and the saved number count from 0.
        core::AddText(button->gameObject(), "Number", std::to_string(n + 1), {0, 4}, {80, 80}, 52,
                      2, glm::vec4(1));
        game.btnsSlimeSound.push_back(sound);
    }
    game.windowSounds = card;
}

// The row of round buttons under the slime that open the panels and switch the sound and the
// music.
void BuildButtons(engine::World& world, Object& screen, ZodGame& game) {
    struct Entry {
        const char* name;
        const char* colour;
        const char* captionKey;
        const char* caption;
        void (ZodGame::*open)();
    };
    // Each entry pairs a button with the ZodGame method that opens its panel. The names are
    // compared again in the loop below to fill the handles, so a renamed button must be renamed
    // there too or its handle stays empty.
    const Entry entries[] = {
        {"BtnColor", "button_pink", "ZodGame_Colour", "Colour", &ZodGame::OpenColorPanel},
        {"BtnSettings", "button_blue", "ZodGame_Stiffness", "Stiffness", &ZodGame::OpenSettings},
        {"BtnSounds", "button_orange", "ZodGame_Sounds", "Sounds", &ZodGame::OpenSounds},
    };
    // Left of the games button in the bottom right corner.
    float x = -280;
    // Buttons 124 wide at steps of 134 leave gaps of 10. The three panel buttons land at -280,
    // -146 and -12, and x carries on from there to put the sound switch at 122 and the music
    // switch at 256.
    for (const Entry& e : entries) {
        engine::Button* button = core::AddButton(screen, e.name, e.colour, {x, 0}, {124, 90}, 1);
        // Copies the method pointer into the handler. The entries array is local and is gone by
        // the time of a click, so capturing e by reference would dangle.
        core::OnClick(*button, game, [&game, open = e.open] { (game.*open)(); });
        TableText(game, button->gameObject(), "Caption", e.captionKey, e.caption, {0, 4}, {100, 56},
                  26, 2, glm::vec4(1));
        if (std::string(e.name) == "BtnColor") game.btnChangeColor = &button->gameObject();
        if (std::string(e.name) == "BtnSettings") game.btnSettingsUI = &button->gameObject();
        if (std::string(e.name) == "BtnSounds") game.btnSlimeSoundUI = &button->gameObject();
        x += 134;
    }
    // The speaker is the switch of every sound of the game; the game's composition gives it its
    // store and pictures. The music has its own switch beside it.
    engine::Button* sound =
        core::AddButton(screen, "BtnSound", "button_green", {x, 0}, {124, 90}, 1);
    // No click handler is attached here; the button and its icon are only handed over through
    // these two fields.
    game.btnSoundSwitch = sound;
    game.soundSwitchIcon =
        core::AddPicture(sound->gameObject(), "Icon", "icon_sound_on", {0, 4}, {60, 60}, 2);
    x += 134;
    // Both pictures are kept on the game, so that the icon can be swapped later without looking
    // them up again.
    game.musicOnSprite = core::UiPicture(world, "icon_music_on");
    game.musicOffSprite = core::UiPicture(world, "icon_music_off");
    engine::Button* music =
        core::AddButton(screen, "BtnMusic", "button_green", {x, 0}, {124, 90}, 1);
    core::OnClick(*music, game, [&game] { game.BtnMusic(); });
    game.musicIcon =
        core::AddPicture(music->gameObject(), "Icon", "icon_music_on", {0, 4}, {60, 60}, 2);
}

// Under the left half of the row: back to the selection screen's panel the slime came from.
void BuildBackButton(Object& screen, ZodGame& game) {
    // With a width of 258 around -213 the button spans -342 to -84, so its left edge lines up with
    // the colour button's (-280 - 62). Its top at -62 stays 17 below the row.
    engine::Button* button =
        core::AddButton(screen, "BtnBack", "button_blue", {-213, -104}, {258, 84}, 1);
    // Calls the selection screen directly, not through a ZodGame method; in a scene without a
    // selection screen the click does nothing.
    core::OnClick(*button, game, outside::BackToSelection);
    game.btnBackUI = &button->gameObject();
    core::AddPicture(button->gameObject(), "Icon", "icon_arrow_left", {-94, 4}, {48, 48}, 2);
    TableText(game, button->gameObject(), "Caption", "Catalogue_Back", "Back", {24, 4}, {176, 56},
              30, 2, glm::vec4(1));
}

void BuildScreenUi(engine::World& world, Object& uiRoot, ZodGame& game) {
    Object* screen = uiRoot.CreateChild("PlayScreenUI");
    screen->transform().SetLocalPosition({360, 190, 0});
    auto* panel = screen->AddComponent<engine::UIPanel>();
    panel->panelDepth = kPanelDepth;
    panel->anchors.bottom = {true, engine::AnchorTarget::SafeArea, 0, 190};
    panel->size = {720, 100};
    // The three cards are children of this root, so one entry puts them away together with the
    // buttons.
    game.screenUi.push_back(screen);
    BuildButtons(world, *screen, game);
    BuildBackButton(*screen, game);
    BuildColorPanel(world, *screen, game);
    BuildSettingsPanel(*screen, game);
    BuildSoundPanel(world, *screen, game);
    BuildBonusBars(uiRoot, game);
}

// A star beside the slime with its video-reward button; the button shows the star when its
// cooldown is over.
BonusStar* AddStar(engine::World& world, Object& parent, const std::string& name, glm::vec3 at,
                   TypeBonusInGame type, int buttonIndex) {
    Object* root = parent.CreateChild(name);
    // Sets the world position, so the coordinates given by the caller hold wherever the parent
    // stands.
    root->transform().SetPosition(at);
    auto* box = root->AddComponent<engine::BoxCollider>();
    // Wide in x and z and thin in y, because the star model lies flat.
    box->SetSize({2.4f, 1.0f, 2.4f});
    auto* star = root->AddComponent<BonusStar>();
    star->type = type;
    star->timeOff = kStarShownSeconds;
    star->star3d = content::AddStarModel(world, *root);
    auto* button = root->AddComponent<core::TimeBasedItem>();
    button->itemIndex = buttonIndex;
    // Any type other than X2_Coin falls to the crystal reward, so a new bonus type needs its own
    // case here.
    button->rewardType = type == TypeBonusInGame::X2_Coin ? core::TypeOfReward::Bonus_Coin
                                                          : core::TypeOfReward::Bonus_Crystal;
    button->timeBetweenOperations = kStarCooldownSeconds;
    button->available = true;  // offered on the very first start
    return star;
}

void BuildPickups(engine::World& world, Object& slime) {
    // Comes first because it registers the templates and pictures whose paths the controller is
    // given below, and returns the names that fill its lists.
    const content::DecorationNames names = content::RegisterPlayScreenContent(world);
    Object* object = world.CreateObject("SwimmingObjectsController");
    auto* controller = object->AddComponent<SwimmingObjectsController>();
    // In the slime's own frame, where the cloth's vertices are.
    controller->parent3dItems = slime.CreateChild("Items3D");
    controller->parent2dItems = slime.CreateChild("Items2D");
    controller->coinsParent = slime.CreateChild("Coins");
    controller->crystalsParent = slime.CreateChild("Crystals");
    controller->coinTemplate = content::kCoinTemplate;
    controller->crystalTemplate = content::kCrystalTemplate;
    controller->flatTemplate = content::kFlatTemplate;
    controller->resourceSpritesPath_objects = content::kObjectsFolder;
    controller->objectsNames = names.objects;
    controller->resourceSpritesPath_sprites3d = content::kObjectIconsFolder;
    // The same list as objectsNames, under another folder: number n then gives both the 3-D object
    // and its icon. Reordering only one of the two would pair objects with the wrong pictures.
    controller->spritesNames3d = names.objects;
    controller->resourceSpritesPath_sprites2d = content::kFlatSpritesFolder;
    controller->spritesNames2d = names.flatSprites;
    controller->randomColors = {{1.0f, 0.45f, 0.7f, 0.9f},
                                {0.45f, 0.8f, 1.0f, 0.9f},
                                {1.0f, 0.9f, 0.35f, 0.9f},
                                {0.6f, 1.0f, 0.55f, 0.9f},
                                {0.8f, 0.6f, 1.0f, 0.9f}};
    auto* sound = object->AddComponent<engine::AudioSource>();
    // The sound belongs to the collecting of a coin; with playOnAwake on, it would be heard once
    // as the scene starts.
    sound->playOnAwake = false;
    sound->SetClip(world.resources().Load<engine::AudioClip>("Sounds/coin"));
    controller->coinSound = sound;
}

void BuildMusic(engine::World& world, ZodGame& game) {
    Object* music = world.CreateObject("AmbientMusic");
    auto* source = music->AddComponent<engine::AudioSource>();
    source->SetClip(world.resources().Load<engine::AudioClip>("Sounds/music_calm"));
    // The track is repeated for as long as the music is on.
    source->SetLoop(true);
    source->SetVolume(0.5f);
    game.ambientAudioSource = source;
}

}  // namespace

// The caller gets a borrowed pointer: the component belongs to the object created here in the
// world.
ZodGame* BuildPlayScreen(engine::World& world, Object& uiRoot, Object& slime,
                         const PlayScreenOptions& options) {
    BuildPickups(world, slime);

    Object* object = world.CreateObject("ZodGame");
    Object* stars = world.CreateObject("PlayScreenObjects");
    auto* game = object->AddComponent<ZodGame>();
    object->AddComponent<SlimeStage>()->game = game;
    object->AddComponent<MakerSlime>()->game = game;
    // Must come before BuildScreenUi, whose colour panel starts from this slime's material.
    game->activeGameItem = &slime;
    game->playObjects = stars;
    // Above the slime's rim, left and right, clear of the top bar.
    game->bonuses.push_back(AddStar(world, *stars, "BonusStar_X2_Coin", {-4.3f, 3, 4.3f},
                                    TypeBonusInGame::X2_Coin, kCoinStarButton));
    // The crystal star has to be pushed second, since bonuses is read by index: 0 for the
    // touch-coin multiplier, 1 for the crystal drop.
    game->bonuses.push_back(AddStar(world, *stars, "BonusStar_X2_Crystal", {4.3f, 3, 4.3f},
                                    TypeBonusInGame::X2_Crystal, kCrystalStarButton));
    BuildScreenUi(world, uiRoot, *game);
    BuildMusic(world, *game);
    // Without this option the screen is built but stands still until something calls Open.
    if (options.openAtStart) object->AddComponent<OpenPlayScreenAtStart>();
    return game;
}

}  // namespace slime
