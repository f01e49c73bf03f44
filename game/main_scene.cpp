#include "game/main_scene.h"

#include "ads/ads_objects.h"
#include "ads/cross_promo_ui.h"
#include "catalogue/catalogue_table.h"
#include "catalogue/loading_screen.h"
#include "catalogue/maker_scene.h"
#include "catalogue/selection_scene.h"
#include "catalogue/zod_select.h"
#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/bonus/bonus_panel_ui.h"
#include "economy/custom_currency_li.h"
#include "economy/promo_codes/promo_code_controller.h"
#include "economy/rewarded_video_controller.h"
#include "economy/ui/economy_ui.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_root.h"
#include "game/catalogue_content.h"
#include "game/maker_content.h"
#include "game/mini_game_list.h"
#include "game/painter_scenes.h"
#include "games/glass/glass_content.h"
#include "games/helix/helix_content.h"
#include "games/maze/maze_content.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "games/sr/sr_content.h"
#include "services/open_bonus_panel.h"
#include "services/sound_player.h"
#include "services/sound_volume_controller.h"
#include "slime/mesh_deformer.h"
#include "slime/slime_scene.h"
#include "slime/zod_game.h"
#include "slime/zod_game_scene.h"

namespace game {
namespace {

constexpr int kUiHeight = 1280;
// Over every layer of the game.
constexpr int kLoadingPanelDepth = 1000;
// The play screen's own layer depth, and the bonus button's place from the top left corner of
// the safe area, under the coin counter.
constexpr int kPlayScreenPanelDepth = 40;
constexpr glm::vec2 kBonusButtonFromCorner{115, -150};
constexpr glm::vec2 kPromoButtonFromCorner{135, -150};

// Survives scene loads, so a load started from the main scene keeps its caption on screen.
void BuildLoadingScreen(engine::World& world) {
    engine::Object* root = world.CreateObject("LoadingUI");
    root->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    // A modal layer over everything, so nothing takes a touch while the next scene loads.
    engine::Object* overlay = core::AddLayer(*root, "Overlay", kLoadingPanelDepth, true);
    core::StretchOverScreen(
        *core::AddPicture(*overlay, "Shade", "panel_dark", {0, 0}, glm::vec2(100), 0));
    engine::Label* label =
        core::AddText(*overlay, "Caption", "", {0, 0}, glm::vec2(100), 64, 1, glm::vec4(1));
    core::StretchOverScreen(*label);

    auto* screen = root->AddComponent<catalogue::LoadingScreen>();
    screen->dontDestroy = true;
    screen->loadingScreen = overlay;
    screen->loadingLabel = label;
}

// The bonus panel over the play screen, opened by a button under the coin counter that hides
// with the rest of the play screen under a mini-game.
void BuildBonus(engine::World& world, engine::Object& ui, slime::ZodGame& playScreen) {
    const economy::BonusPanel panel = economy::BuildBonusPanel(world, ui);
    playScreen.BonusPanel = panel.root;
    auto* close = panel.closeButton->AddComponent<services::OpenBonusPanel>();
    close->bonusPanel = panel.root;
    close->active = false;
    core::OnClick(*panel.closeButton->GetComponent<engine::Button>(), *close,
                  [close] { close->OnClick(); });

    engine::Object* layer = core::AddLayer(ui, "BonusButtonUI", kPlayScreenPanelDepth, false);
    engine::Button* button =
        core::AddButton(*layer, "BtnBonus", "button_pink", {0, 0}, {190, 84}, 1);
    core::PinToSafeArea(*button->gameObject().GetComponent<engine::Widget>(), {0, 1},
                        kBonusButtonFromCorner);
    // Where the anchors put it on the default screen, so it is right from its first frame.
    layer->transform().SetLocalPosition({360, kUiHeight / 2, 0});
    button->transform().SetLocalPosition(
        {kBonusButtonFromCorner.x - 360, kUiHeight / 2 + kBonusButtonFromCorner.y, 0});
    core::AddPicture(button->gameObject(), "Icon", "icon_gift", {-58, 4}, {52, 52}, 2);
    core::AddText(button->gameObject(), "Caption", core::TextOr("Bonus_Button", "Bonus"), {24, 4},
                  {120, 56}, 26, 2, glm::vec4(1));
    auto* open = button->gameObject().AddComponent<services::OpenBonusPanel>();
    open->bonusPanel = panel.root;
    core::OnClick(*button, *open, [open] { open->OnClick(); });
    playScreen.screenUi.push_back(layer);
}

// The selection screen's way to the promo window (the bonus panel has one too), under the coin
// counter where the play screen has its bonus button; it goes with the selection screen.
void BuildPromoButton(engine::Object& ui, catalogue::ZodSelect& select) {
    engine::Object* promoObject = ui.Find("PromoCodes");
    if (!select.selectContainer || !promoObject) return;
    auto* codes = promoObject->GetComponent<economy::PromoCodes::PromoCodeController>();
    if (!codes) return;
    engine::Button* button =
        core::AddButton(*select.selectContainer, "BtnPromo", "button_blue", {0, 0}, {230, 84}, 2);
    core::PinToSafeArea(*button->gameObject().GetComponent<engine::Widget>(), {0, 1},
                        kPromoButtonFromCorner);
    // Where the anchors put it on the default screen, so it is right from its first frame.
    button->transform().SetLocalPosition(
        {kPromoButtonFromCorner.x - 360, kUiHeight / 2 + kPromoButtonFromCorner.y, 0});
    core::AddPicture(button->gameObject(), "Icon", "icon_ticket", {-78, 4}, {52, 52}, 3);
    core::AddText(button->gameObject(), "Caption", core::TextOr("Promo_Button", "Promo code"),
                  {26, 4}, {160, 56}, 26, 3, glm::vec4(1));
    core::OnClick(*button, *codes, [codes] { codes->OpenPromoWindow(); });
}

// The play screen's speaker switches every sound of the game, remembered between runs; the touch
// sounds' panel waits while it is off.
void BuildSoundSwitch(engine::World& world, slime::ZodGame& playScreen) {
    if (!playScreen.btnSoundSwitch) return;
    engine::Button& button = *playScreen.btnSoundSwitch;
    auto* soundSwitch = button.gameObject().AddComponent<services::SoundVolumeController>();
    // The icon changes; the button keeps its green face.
    soundSwitch->spr = playScreen.soundSwitchIcon;
    soundSwitch->spriteOn = core::UiPicture(world, "icon_sound_on");
    soundSwitch->spriteOff = core::UiPicture(world, "icon_sound_off");
    if (playScreen.btnSlimeSoundUI) {
        soundSwitch->btnSounds = playScreen.btnSlimeSoundUI->GetComponent<engine::Button>();
    }
    core::OnClick(button, *soundSwitch, [soundSwitch] { soundSwitch->OnClick(); });
    // Its pictures are set after it woke when the scene is not built in one batch.
    soundSwitch->Apply();
}

// The selection screen over the play screen, with the mini-games' list; its pages' locks go into
// the wallet's lock table, one category a page, before the wallet is created.
void BuildSelection(engine::World& world, engine::Object& ui,
                    economy::RewardedVideoController& wallet) {
    const std::shared_ptr<const catalogue::CatalogueTable> table = CatalogueOf(world);
    catalogue::SelectionOptions options;
    options.addLock = [](engine::Object& button) -> core::LockItemApi* {
        return button.AddComponent<economy::CustomCurrencyLI>();
    };
    options.games = MiniGameList(world, ui);
    // In the free corner under the pages, beside the achievements button.
    options.menuSlime =
        slime::BuildMenuSlime(world, {.position = {3.7f, 0.0f, -8.85f}, .scale = 0.26f});
    if (options.menuSlime) {
        options.menuSlimeDeformer = options.menuSlime->GetComponent<slime::MeshDeformer>();
    }
    for (const char* name : {"EconomyBar/CoinVideoButton", "EconomyBar/CrystalVideoButton"}) {
        if (engine::Object* button = ui.Find(name)) options.plusButtons.emplace_back(button);
    }
    const catalogue::SelectionScreen screen =
        catalogue::BuildSelectionScreen(world, ui, *table, options);
    BuildPromoButton(ui, *screen.select);
    std::vector<catalogue::LockCategory> categories = screen.lockCategories;
    if (const auto maker = MakerOf(world)) {
        catalogue::MakerScreen made =
            catalogue::BuildMaker(world, ui, screen, *maker, options.addLock);
        categories.insert(categories.end(), made.lockCategories.begin(), made.lockCategories.end());
    } else {
        engine::log::Error("The game has no slime maker; the selection screen has no shelf");
    }
    for (const catalogue::LockCategory& category : categories) {
        economy::ListOfList list{category.name, {}};
        for (core::LockItemApi* item : category.items) {
            list.listItems.push_back({dynamic_cast<economy::LockItem*>(item)});
        }
        wallet.lockItems.push_back(std::move(list));
    }
    wallet.noLockItems = false;
}

}  // namespace

void BuildMainScene(engine::World& world, engine::Scene&) {
    ads::BuildAds(world);
    // First: the builders after it take their texts from it as they build.
    core::BuildLanguageTexts(world);
    services::CreateSoundPlayer(world);
    // The play screen switches the slime on when it opens.
    engine::Object* slimeObject = slime::BuildSlime(world, {.activateAtStart = false});
    engine::Object* ui = world.CreateObject("UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    economy::RewardedVideoController& wallet = economy::BuildEconomyUi(world, *ui);
    economy::BuildAchievements(world, *ui);
    // The game opens on the selection screen, whose list holds the mini-games; without a
    // catalogue, straight on the play screen with the games' buttons in its corner.
    const bool hasCatalogue = CatalogueOf(world) != nullptr;
    slime::ZodGame* playScreen =
        slime::BuildPlayScreen(world, *ui, *slimeObject, {.openAtStart = !hasCatalogue});
    BuildSoundSwitch(world, *playScreen);
    BuildBonus(world, *ui, *playScreen);
    economy::BuildRateDialog(*ui);
    // Shown when its show type (a setting) says; by default only when the game asks.
    ads::BuildCrossPromotion(world, *ui);
    BuildPainterOnSlime(world, *ui, *slimeObject);
    BuildPhotoBoothInMainScene(world, *ui);
    if (hasCatalogue) {
        BuildSelection(world, *ui, wallet);
    } else {
        engine::log::Error("The game has no catalogue; it opens on the play screen");
        helix::BuildHelixInMainScene(world, *ui);
        glass::BuildGlassButton(world, *ui);
        slime_road::BuildRadazEzuvButton(world, *ui);
        paint_pop::BuildPaintPopButton(world, *ui);
        slime_hit::BuildSlimeHitButton(world, *ui);
        maze::BuildMazeButton(world, *ui);
        sr::BuildSRButton(world, *ui);
    }
    BuildLoadingScreen(world);
}

}  // namespace game
