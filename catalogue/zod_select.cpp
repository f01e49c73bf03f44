/*
 * Switches between the selection panels, the slime maker and the play screen, and dresses the
 * slime that is to be played. The ShowSelect and OpenSelectContainer methods go through OpenPanel,
 * which restores the common frame, closes the other panels and then shows one, remembering it in
 * lastPanel and the store unless told not to. Loading a slime checks the whole request first, then
 * sets up the stage, and ends in the LoadGame without arguments, which opens the play screen and
 * closes the panels. The player's own slimes and photo slimes get their preparation in
 * LoadGame_Mode4 and LoadGame_Mode5 before joining that path.
 */
#include "catalogue/zod_select.h"

#include <algorithm>

#include "catalogue/catalogue_outside.h"
#include "catalogue/maker_rules.h"
#include "catalogue/plus_controller.h"
#include "catalogue/resources_loader.h"
#include "catalogue/select_rules.h"
#include "catalogue/slime_maker.h"
#include "catalogue/tab_mode.h"
#include "core/maker_slime_api.h"
#include "core/painter_api.h"
#include "core/slime_stage_api.h"
#include "core/stored_values.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace catalogue {
namespace {

// An unset handle is passed over, so a scene may lack an object without each caller testing for
// it.
void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string ItemName(int mode, int item) {
    return "item " + std::to_string(item) + " of mode " + std::to_string(mode);
}

}  // namespace

// The registry holds the screen by its interface, so the cast gives null when none is registered
// or when it is of another class.
ZodSelect* ZodSelect::Instance() {
    return dynamic_cast<ZodSelect*>(core::SelectionScreenApi::Instance());
}

void ZodSelect::Awake() {
    engine::Instance<core::SelectionScreenApi>::Set(this);
}

int ZodSelect::PanelAtStart() const {
    return rules::PanelAtStart(core::ReadStoredInt(world().store(), kLastSelectKey),
                               static_cast<bool>(select_4));
}

// Switches off the tabs whose room the scene lacks, then spreads the tabs still active evenly and
// centred over tabRowWidth. Only x changes; y and z stay as placed.
void ZodSelect::HideTabsOfAbsentRooms() {
    const std::pair<int, bool> rooms[] = {{kTabMode3, outside::Painter() != nullptr},
                                          {kTabMode4, static_cast<bool>(select_4)},
                                          {kTabMode5, outside::PhotoBooth() != nullptr}};
    for (const auto& [slot, present] : rooms) {
        if (!present && static_cast<size_t>(slot) < tabs.size() && tabs[size_t(slot)]) {
            tabs[size_t(slot)]->gameObject().SetActive(false);
        }
    }
    std::vector<engine::Object*> shown;
    for (const auto& tab : tabRow) {
        if (tab && tab->activeSelf()) shown.push_back(tab.get());
    }
    // The floor of 1 avoids dividing by zero when no tab is left.
    const float spacing = tabRowWidth / static_cast<float>(std::max<size_t>(shown.size(), 1));
    for (size_t i = 0; i < shown.size(); ++i) {
        // With a width of 900 and three tabs the spacing is 300 and x runs -300, 0, 300; with two
        // it is 450 and x is -225 and 225.
        const float x = (static_cast<float>(i) - (shown.size() - 1) / 2.0f) * spacing;
        const glm::vec3 at = shown[i]->transform().localPosition();
        shown[i]->transform().SetLocalPosition({x, at.y, at.z});
    }
}

void ZodSelect::Start() {
    HideTabsOfAbsentRooms();
    // A panel number without a case here, such as kPanelDrawing, opens the slimes page.
    switch (PanelAtStart()) {
        case rules::kPanelGames:
            OpenSelectContainer();
            break;
        case rules::kPanelSpecial:
            ShowSelect_10();
            break;
        case rules::kPanelUserSlimes:
            ShowSelect_04();
            break;
        default:
            ShowSelect_01();
            break;
    }
    StartRoutine(InitGroups(), "InitGroups");
}

engine::Routine ZodSelect::InitGroups() {
    for (InnerTabs& group : innerTabsSettings) group.Init(world().store());
    co_await engine::WaitEndOfFrame{};
}

// Brings back what the panels share and ends whatever was being played. It opens no panel itself
// and leaves the tabs unlit; OpenPanel does both afterwards.
void ZodSelect::ShowSelect() {
    SetShown(selectContainer, true);
    SetShown(selectBackGround, true);
    SetShown(menuSlime, true);
    // It belongs to the play screen, which goes.
    SetShown(btnTakePhoto, false);
    outside::ShowCoinCounter(true);
    // Undoes the hiding done by OpenMaker, whichever panel the player goes to next.
    for (const auto& object : offObjectsInMaker) SetShown(object, true);
    if (core::SlimeStageApi* stage = outside::Stage()) stage->StopPlayScreen();
    SetShown(tabsParent, true);
    for (const auto& tab : tabs) {
        if (tab) tab->TabSetActive(false);
    }
    // Drawing and the photo booth end with their mode.
    if (core::PainterApi* painter = outside::Painter(); painter && painter->IsPainterOpen()) {
        painter->ClosePainter();
    }
    // Nothing is played on the selection screen, and its video-reward buttons are back.
    outside::CountPlayTime(core::TimeCounterType::None);
    if (PlusController* plus = PlusController::Instance()) plus->ShowPlusButtons();
}

// Differs from CloseSelection in that it also releases unused assets, which is why it runs after
// the slime has been given its material.
void ZodSelect::ShowGame() {
    SetShown(selectContainer, false);
    SetShown(menuSlime, false);
    CloseSelects();
    // The pages' pictures go while the slime is played; the slime keeps its own material.
    ResourcesLoader::UnloadUnusedAssets();
}

void ZodSelect::CloseSelects() {
    // Whatever way the maker is left, an unfinished slime is abandoned.
    if (makerContainer && makerContainer->activeSelf()) {
        // This has to come before the loop below hides makerContainer, as its active state is the
        // only sign here that the maker is open.
        if (SlimeMaker* maker = SlimeMaker::Instance()) maker->LeaveMaker();
    }
    for (const auto* panel : {&select_1, &select_3, &select_4, &select_5, &makerContainer,
                              &select_10, &selectContainer_3, &gamesSelectContainer_9}) {
        SetShown(*panel, false);
    }
    // The booth has its own open state besides select_5, so hiding that panel alone would leave it
    // open.
    if (core::PhotoBoothApi* booth = outside::PhotoBooth(); booth && booth->IsPhotoPanelOpen()) {
        booth->ClosePhotoPanel();
    }
    // Released by the next fill's unload, so a panel that opens again at once keeps them.
    for (InnerTabs& group : innerTabsSettings) group.UnloadPages();
}

void ZodSelect::CloseSelection() {
    SetShown(selectContainer, false);
    SetShown(menuSlime, false);
    CloseSelects();
}

// The one route by which a panel opens. An empty lastSelect leaves the remembered panel untouched,
// and a null group means there are no catalogue pages to fill.
void ZodSelect::OpenPanel(const engine::Handle<engine::Object>& panel, int tab,
                          std::optional<int> lastSelect, InnerTabs* group) {
    ShowSelect();
    // Closing comes before showing, since it hides each panel, including the one asked for.
    CloseSelects();
    SetShown(panel, true);
    // A negative tab turns into a huge size_t, so this one comparison refuses it as well as a
    // number past the end.
    if (static_cast<size_t>(tab) < tabs.size() && tabs[static_cast<size_t>(tab)]) {
        tabs[static_cast<size_t>(tab)]->TabSetActive(true);
    }
    if (lastSelect) {
        // The stored value decides the panel at the next start, while lastPanel serves
        // BackToSelection during this run.
        world().store().SetInt(kLastSelectKey, *lastSelect);
        lastPanel = *lastSelect;
    }
    // CloseSelects has just unloaded the pages of all groups, so the open page must be filled
    // again even if this panel was showing a moment ago.
    if (group) group->LoadOpenPage();
}

void ZodSelect::ShowSelect_01() {
    // With too few groups set up the panel still opens, only without a page being filled.
    OpenPanel(select_1, kTabMode1, rules::kPanelSlimes,
              innerTabsSettings.size() > kGroupMode1 ? &innerTabsSettings[kGroupMode1] : nullptr);
}

void ZodSelect::ShowSelect_10() {
    OpenPanel(select_10, kTabMode10, rules::kPanelSpecial,
              innerTabsSettings.size() > kGroupMode10 ? &innerTabsSettings[kGroupMode10] : nullptr);
}

void ZodSelect::ShowSelect_04() {
    // Pressing the tab of the open shelf does nothing, so the cups are not laid out again. Leaving
    // the maker has hidden select_4 already, so coming back from there does rebuild them and a
    // newly saved slime appears.
    if (!select_4 || select_4->activeSelf()) return;
    OpenPanel(select_4, kTabMode4, rules::kPanelUserSlimes, nullptr);
    if (SlimeMaker* maker = SlimeMaker::Instance()) maker->LoadUserSlimes();
}

void ZodSelect::OpenMaker() {
    SlimeMaker* maker = SlimeMaker::Instance();
    // Tested before anything is closed, so a scene without a maker keeps its current panel on
    // show.
    if (!maker || !makerContainer) {
        engine::log::Error("ZodSelect: the scene has no slime maker to open");
        return;
    }
    // Must precede showing makerContainer: CloseSelects would otherwise abandon and hide the maker
    // being opened. If the maker is already open, its unfinished slime is given up here and
    // BtnMakeSlime starts anew.
    CloseSelects();
    SetShown(tabsParent, false);
    SetShown(menuSlime, false);
    for (const auto& object : offObjectsInMaker) SetShown(object, false);
    SetShown(makerContainer, true);
    if (core::MakerSlimeApi* slime = outside::MakerSlime()) slime->ShowOnStage();
    // Comes last, when the container is active and the slime has been put on the stage.
    maker->BtnMakeSlime();
}

void ZodSelect::OpenSelectContainer() {
    OpenPanel(gamesSelectContainer_9, kTabGames, rules::kPanelGames, nullptr);
}

void ZodSelect::OpenSelectContainer_Mode3() {
    OpenPanel(selectContainer_3, kTabMode3, rules::kPanelDrawing, nullptr);
}

void ZodSelect::ShowSelect_05() {
    // No panel is remembered for the booth, so BackToSelection and the next start return to the
    // one noted before it. The coin counter and plus buttons are hidden after this call because
    // ShowSelect inside it turns them on.
    OpenPanel(select_5, kTabMode5, std::nullopt, nullptr);
    // Nothing is earned or bought over the camera.
    outside::ShowCoinCounter(false);
    if (PlusController* plus = PlusController::Instance()) plus->HidePlusButtons();
    // The booth opens only now, as the CloseSelects within OpenPanel closes an open photo panel.
    if (core::PhotoBoothApi* booth = outside::PhotoBooth()) booth->OpenPhotoPanel();
}

void ZodSelect::LoadGame_Mode3(bool isMixingGame) {
    core::PainterApi* painter = outside::Painter();
    if (!painter) {
        engine::log::Error("ZodSelect: the scene has no painter to draw with");
        return;
    }
    // LoadGame closes an open painter, so the painter is opened after it, and not at all when the
    // load is refused.
    if (!LoadGame(rules::kPanelDrawing, -1, kPaintingKind, -1)) return;
    painter->OpenPainter(isMixingGame);
}

void ZodSelect::BtnDrawing() {
    if (core::PainterApi* painter = outside::Painter()) painter->BtnDrawing();
}

void ZodSelect::BackToSelection() {
    // Before any panel has been noted, or for a number not listed here, the slimes page is the way
    // back.
    if (lastPanel == rules::kPanelDrawing) {
        OpenSelectContainer_Mode3();
    } else if (lastPanel == rules::kPanelSpecial) {
        ShowSelect_10();
    } else if (lastPanel == rules::kPanelGames) {
        OpenSelectContainer();
    } else if (lastPanel == rules::kPanelUserSlimes) {
        ShowSelect_04();
    } else {
        ShowSelect_01();
    }
}

void ZodSelect::OpenTab(int _mode, int tabIndex) {
    if (_mode < 0 || static_cast<size_t>(_mode) >= innerTabsSettings.size()) {
        engine::log::Warning("ZodSelect: there is no catalogue group " + std::to_string(_mode));
        return;
    }
    innerTabsSettings[static_cast<size_t>(_mode)].OpenInnerTab(tabIndex, world().store());
}

// Finds the resource path of a catalogue slime's material. On failure it returns an empty string
// and puts the reason in refused; the caller does the logging.
std::string ZodSelect::MaterialPath(int mode, int item, std::string& refused) const {
    const std::optional<rules::ItemDecode> decode = rules::DecodeItem(mode, item);
    if (!decode) {
        refused = ItemName(mode, item) + " names no catalogue slime";
        return {};
    }
    // Mode 6 has one flat list of names, while the other modes look the entry up within a sub-tab.
    if (mode == 6) {
        if (static_cast<size_t>(decode->entry) >= materialNames_Rirud_mode_6.size()) {
            refused = ItemName(mode, item) + " is past the mode-6 list's " +
                      std::to_string(materialNames_Rirud_mode_6.size()) + " materials";
            return {};
        }
        return resourceMaterialPath_mode_6 +
               materialNames_Rirud_mode_6[static_cast<size_t>(decode->entry)];
    }
    // A decode of tab 2 and entry 5 leads to the sub-tab with index 2 and its sixth material name,
    // put after that sub-tab's path.
    const size_t group = mode == 1 ? kGroupMode1 : kGroupMode10;
    if (group >= innerTabsSettings.size() ||
        static_cast<size_t>(decode->tab) >= innerTabsSettings[group].innerTab.size()) {
        refused = ItemName(mode, item) + " is on sub-tab " + std::to_string(decode->tab) +
                  ", which the group does not have";
        return {};
    }
    const InnerTab& tab = innerTabsSettings[group].innerTab[static_cast<size_t>(decode->tab)];
    if (static_cast<size_t>(decode->entry) >= tab.materialsName.size()) {
        refused = ItemName(mode, item) + " is past sub-tab " + std::to_string(decode->tab) + "'s " +
                  std::to_string(tab.materialsName.size()) + " materials";
        return {};
    }
    return tab.resourceSpritesPath + tab.materialsName[static_cast<size_t>(decode->entry)];
}

// Picks the material by mode. Callers must judge by refused and not by a null result, because the
// player's own slimes give null with refused left empty.
std::shared_ptr<engine::Material> ZodSelect::MaterialOf(int mode, int item,
                                                        std::string& refused) const {
    if (mode == rules::kPanelDrawing) {
        core::PainterApi* painter = outside::Painter();
        if (!painter) refused = "drawing needs the painter, which the scene does not have";
        return painter ? painter->PaintingMaterial() : nullptr;
    }
    if (mode == rules::kPanelPhoto) {
        // Set only while LoadGame_Mode5 is running, so a photo load from elsewhere is refused.
        if (!photoMaterial_) refused = "the photo slime has no picture";
        return photoMaterial_;
    }
    // The maker or LoadGame_Mode4 has dressed the slime already; mode 4 has no entries.
    if (mode == rules::kPanelUserSlimes) {
        if (item != -1) refused = ItemName(mode, item) + " names no catalogue slime";
        return nullptr;
    }
    const std::string path = MaterialPath(mode, item, refused);
    if (path.empty()) return nullptr;
    std::shared_ptr<engine::Material> material = ResourcesLoader::LoadMaterial(path);
    if (!material) refused = ItemName(mode, item) + " wears \"" + path + "\", which is missing";
    return material;
}

// Loads a slime in two halves: first the material, kind and decoration are checked, then the stage
// is changed. Returns false with one logged reason if a check fails. An _itemsNum of -1 means no
// decoration.
bool ZodSelect::LoadGame(int _mode, int _itemIndex, int _settingsNum, int _itemsNum) {
    core::SlimeStageApi* stage = outside::Stage();
    if (!stage) {
        engine::log::Error("ZodSelect: the scene has no slime to load " +
                           ItemName(_mode, _itemIndex) + " on");
        return false;
    }
    // Everything is checked before anything changes, so a bad entry leaves the screen as it was.
    std::string refused;
    const std::shared_ptr<engine::Material> material = MaterialOf(_mode, _itemIndex, refused);
    // Each check runs only while refused is empty, so the log names the first problem found. Kinds
    // run from 0 to KindCount() - 1.
    if (refused.empty() && (_settingsNum < 0 || _settingsNum >= stage->KindCount())) {
        refused = ItemName(_mode, _itemIndex) + " has the kind " + std::to_string(_settingsNum) +
                  ", but there are " + std::to_string(stage->KindCount());
    }
    if (refused.empty() && _itemsNum != -1 && !stage->HasDecoration(_itemsNum)) {
        refused = ItemName(_mode, _itemIndex) + " has the decoration " + std::to_string(_itemsNum) +
                  ", which the tables do not have";
    }
    if (!refused.empty()) {
        engine::log::Error("ZodSelect: " + refused + "; nothing is loaded");
        return false;
    }

    // Modes without catalogue entries can reach this point with no decode, so a default one stands
    // in.
    const rules::ItemDecode decode =
        rules::DecodeItem(_mode, _itemIndex).value_or(rules::ItemDecode{});
    stage->SetMode(_mode);
    world().store().SetInt(kModeKey, _mode);
    itemIndex = _itemIndex;
    // The extras are reset before the lines below switch on lava or the colour button for this
    // slime.
    stage->ResetExtras();
    SetShown(btnTakePhoto, _mode == rules::kPanelPhoto);
    if (core::PainterApi* painter = outside::Painter(); painter && painter->IsPainterOpen()) {
        painter->ClosePainter();
    }
    if (PlusController* plus = PlusController::Instance()) plus->HidePlusButtons();
    // In mode 4 LoadGame_Mode4 has already set material, kind and decorations; running this block
    // would strip them and put a null material on.
    if (_mode != rules::kPanelUserSlimes) {
        // The last slime's decorations never stay on the next one.
        stage->RemoveDecorations();
        stage->SetMaterial(material);
        stage->SetSettings(_settingsNum);
    }
    if (_mode == rules::kPanelDrawing) stage->StretchToScreen();
    // These follow SetMaterial and SetSettings, so they act on the slime as it is now dressed.
    if (decode.lava) stage->SetLava(true);
    if (decode.colourButton) stage->ShowColourButton(true);
    const rules::DecorationDecode decoration = Decorations(_itemsNum);
    if (decoration.kind != rules::DecorationDecode::Kind::None) {
        stage->SpawnDecorations(_itemsNum, decoration.count);
    }
    for (const auto& grid : gridsUI) {
        if (!grid) continue;
        // Switching off first makes the enabling a real change even for a grid that was already
        // on.
        grid->SetEnabled(false);
        grid->SetEnabled(true);
    }
    // The overload without arguments: it opens the play screen and closes the selection.
    LoadGame();
    return true;
}

// The numbers of flat and solid decorations belong to the maker, so catalogue slimes and the
// player's own share them. Without a maker both are passed as 0, and a warning is logged if a
// decoration was asked for.
rules::DecorationDecode ZodSelect::Decorations(int itemsNum) const {
    const SlimeMaker* maker = SlimeMaker::Instance();
    if (!maker && itemsNum != -1) {
        engine::log::Warning("ZodSelect: without the slime maker no decoration counts are known");
    }
    return rules::DecodeDecoration(itemsNum, maker ? maker->countSpawnItems2d : 0,
                                   maker ? maker->countSpawnItems3d : 0);
}

// A base counts only if it has both a material and a picture: 5 materials with 4 pictures give 4
// bases.
int ZodSelect::BaseCountMode4() const {
    return static_cast<int>(
        std::min(materialsNames_WhiteMode4.size(), spritesNames_WhiteMode4.size()));
}

std::shared_ptr<engine::Material> ZodSelect::GetMaterialRirudWhiteMode4(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= materialsNames_WhiteMode4.size()) {
        engine::log::Warning("ZodSelect: there is no white base " + std::to_string(index));
        return nullptr;
    }
    return ResourcesLoader::LoadMaterial(resourcePath_mode_4_Materials +
                                         materialsNames_WhiteMode4[size_t(index)]);
}

std::shared_ptr<engine::Sprite> ZodSelect::GetSpriteRirudWhiteMode4(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= spritesNames_WhiteMode4.size()) {
        engine::log::Warning("ZodSelect: there is no picture of white base " +
                             std::to_string(index));
        return nullptr;
    }
    return ResourcesLoader::LoadSprite(resourcePath_mode_4_Sprites +
                                       spritesNames_WhiteMode4[size_t(index)]);
}

// Tells why a saved slime cannot be played, or returns an empty string when it can. The scene's
// parts are tested first because the checks after them use the maker and the stage directly.
std::string ZodSelect::Mode4Problem(int texture, int color, int items, int settings) const {
    const SlimeMaker* maker = SlimeMaker::Instance();
    const core::SlimeStageApi* stage = outside::Stage();
    if (!maker || !stage || !outside::MakerSlime()) return "the scene has no slime maker";
    std::string problem =
        maker_rules::SlotProblem({texture, color, items, settings},
                                 {BaseCountMode4(), maker->ColourCount(), stage->KindCount()});
    // The decoration is checked against the stage's tables, and -1 passes as none.
    if (problem.empty() && items != -1 && !stage->HasDecoration(items)) {
        problem = "its decoration " + std::to_string(items) + " is not one the tables have";
    }
    if (problem.empty() && !GetMaterialRirudWhiteMode4(texture)) {
        problem = "its base " + std::to_string(texture) + " has no material";
    }
    // Decoded even when a problem is known already; the result is used only while problem is
    // empty.
    const maker_rules::ColourDecode colour =
        maker_rules::DecodeColour(color, static_cast<int>(maker->S2_colors.size()));
    if (problem.empty() && colour.gradient && !maker->GetS2Gradient(colour.index)) {
        problem = "its gradient " + std::to_string(colour.index) + " has no picture";
    }
    return problem;
}

// Dresses the stage in a slime made by the player and then joins the common path. Nothing is
// touched until Mode4Problem has found no fault, so a refused slime leaves the screen unchanged.
bool ZodSelect::LoadGame_Mode4(int _texture, int _color, int _items, int _settings) {
    const std::string problem = Mode4Problem(_texture, _color, _items, _settings);
    if (!problem.empty()) {
        engine::log::Error("ZodSelect: the player's slime is not loaded: " + problem);
        return false;
    }
    // The three dereferences rely on Mode4Problem, which reports a problem if any of these objects
    // is absent.
    SlimeMaker& maker = *SlimeMaker::Instance();
    core::SlimeStageApi& stage = *outside::Stage();
    core::MakerSlimeApi& slime = *outside::MakerSlime();
    const std::shared_ptr<engine::Material> base = GetMaterialRirudWhiteMode4(_texture);
    stage.RemoveDecorations();
    stage.SetMaterial(base);
    stage.SetSettings(_settings);
    // Texture and colour both, every time: a plain slime after a gradient one on the same base
    // shows its base's own texture.
    const maker_rules::ColourDecode colour =
        maker_rules::DecodeColour(_color, static_cast<int>(maker.S2_colors.size()));
    if (colour.gradient) {
        slime.SetMainTexture(maker.GetS2Gradient(colour.index)->texture());
        // White replaces the tint a plain slime may have left, so the gradient keeps its own
        // colours.
        slime.SetColour(glm::vec4(1));
    } else {
        slime.SetMainTexture(base->GetTexture(engine::Material::kMainTex));
        // Plain colours come first in the numbering, and S2_colors.size() is what DecodeColour
        // uses to tell them from gradients.
        slime.SetColour(maker.S2_colors[size_t(colour.index)]);
    }
    slime.SetOpaque();
    const rules::DecorationDecode decoration = Decorations(_items);
    if (decoration.kind != rules::DecorationDecode::Kind::None) {
        stage.SpawnDecorations(_items, decoration.count);
    }
    // The kind 0 and decoration -1 are only fillers: in this mode LoadGame does not apply the
    // kind, and the decorations have been spawned above.
    return LoadGame(rules::kPanelUserSlimes, -1, 0, -1);
}

void ZodSelect::LoadGame_Mode5(std::shared_ptr<engine::Texture2D> tex,
                               bool _isCanChangeTextureInSettings) {
    isCanChangeTextureInSettings = _isCanChangeTextureInSettings;
    if (!slimePhotoMaterial || !tex) {
        engine::log::Error("ZodSelect: no photo slime without its material and a picture");
        return;
    }
    // A copy: each photo slime wears its own picture, and the asset stays as it was.
    photoMaterial_ = std::make_shared<engine::Material>(*slimePhotoMaterial);
    photoMaterial_->SetTexture(engine::Material::kMainTex, std::move(tex));
    // The material reaches LoadGame through the member, which MaterialOf reads for this mode.
    LoadGame(rules::kPanelPhoto, 0, 0, -1);
    // LoadGame has handed the material to the stage by now, or refused it; dropping it here keeps
    // a later load from wearing an old photo.
    photoMaterial_.reset();
}

void ZodSelect::LoadGame() {
    // The play screen opens before ShowGame closes the panels, and play time is counted last, once
    // both are done.
    if (core::SlimeStageApi* stage = outside::Stage()) stage->OpenPlayScreen();
    ShowGame();
    outside::CountPlayTime(core::TimeCounterType::InSlimeGame);
}

}  // namespace catalogue
