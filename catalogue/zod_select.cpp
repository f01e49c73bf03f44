#include "catalogue/zod_select.h"

#include <algorithm>

#include "catalogue/catalogue_outside.h"
#include "catalogue/plus_controller.h"
#include "catalogue/resources_loader.h"
#include "catalogue/select_rules.h"
#include "catalogue/tab_mode.h"
#include "core/painter_api.h"
#include "core/slime_stage_api.h"
#include "core/stored_values.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"

namespace catalogue {
namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string ItemName(int mode, int item) {
    return "item " + std::to_string(item) + " of mode " + std::to_string(mode);
}

}  // namespace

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

void ZodSelect::HideTabsOfAbsentRooms() {
    const std::pair<int, bool> rooms[] = {{kTabMode3, outside::Painter() != nullptr},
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
    const float spacing = tabRowWidth / static_cast<float>(std::max<size_t>(shown.size(), 1));
    for (size_t i = 0; i < shown.size(); ++i) {
        const float x = (static_cast<float>(i) - (shown.size() - 1) / 2.0f) * spacing;
        const glm::vec3 at = shown[i]->transform().localPosition();
        shown[i]->transform().SetLocalPosition({x, at.y, at.z});
    }
}

void ZodSelect::Start() {
    HideTabsOfAbsentRooms();
    switch (PanelAtStart()) {
        case rules::kPanelGames:
            OpenSelectContainer();
            break;
        case rules::kPanelSpecial:
            ShowSelect_10();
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

void ZodSelect::ShowSelect() {
    SetShown(selectContainer, true);
    SetShown(selectBackGround, true);
    SetShown(menuSlime, true);
    // It belongs to the play screen, which goes.
    SetShown(btnTakePhoto, false);
    outside::ShowCoinCounter(true);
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

void ZodSelect::ShowGame() {
    SetShown(selectContainer, false);
    SetShown(menuSlime, false);
    CloseSelects();
    // The pages' pictures go while the slime is played; the slime keeps its own material.
    ResourcesLoader::UnloadUnusedAssets();
}

void ZodSelect::CloseSelects() {
    for (const auto* panel : {&select_1, &select_3, &select_4, &select_5, &makerContainer,
                              &select_10, &selectContainer_3, &gamesSelectContainer_9}) {
        SetShown(*panel, false);
    }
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

void ZodSelect::OpenPanel(const engine::Handle<engine::Object>& panel, int tab,
                          std::optional<int> lastSelect, InnerTabs* group) {
    ShowSelect();
    CloseSelects();
    SetShown(panel, true);
    if (static_cast<size_t>(tab) < tabs.size() && tabs[static_cast<size_t>(tab)]) {
        tabs[static_cast<size_t>(tab)]->TabSetActive(true);
    }
    if (lastSelect) {
        world().store().SetInt(kLastSelectKey, *lastSelect);
        lastPanel = *lastSelect;
    }
    if (group) group->LoadOpenPage();
}

void ZodSelect::ShowSelect_01() {
    OpenPanel(select_1, kTabMode1, rules::kPanelSlimes,
              innerTabsSettings.size() > kGroupMode1 ? &innerTabsSettings[kGroupMode1] : nullptr);
}

void ZodSelect::ShowSelect_10() {
    OpenPanel(select_10, kTabMode10, rules::kPanelSpecial,
              innerTabsSettings.size() > kGroupMode10 ? &innerTabsSettings[kGroupMode10] : nullptr);
}

void ZodSelect::OpenSelectContainer() {
    OpenPanel(gamesSelectContainer_9, kTabGames, rules::kPanelGames, nullptr);
}

void ZodSelect::OpenSelectContainer_Mode3() {
    OpenPanel(selectContainer_3, kTabMode3, rules::kPanelDrawing, nullptr);
}

void ZodSelect::ShowSelect_05() {
    OpenPanel(select_5, kTabMode5, std::nullopt, nullptr);
    // Nothing is earned or bought over the camera.
    outside::ShowCoinCounter(false);
    if (PlusController* plus = PlusController::Instance()) plus->HidePlusButtons();
    if (core::PhotoBoothApi* booth = outside::PhotoBooth()) booth->OpenPhotoPanel();
}

void ZodSelect::LoadGame_Mode3(bool isMixingGame) {
    core::PainterApi* painter = outside::Painter();
    if (!painter) {
        engine::log::Error("ZodSelect: the scene has no painter to draw with");
        return;
    }
    if (!LoadGame(rules::kPanelDrawing, -1, kPaintingKind, -1)) return;
    painter->OpenPainter(isMixingGame);
}

void ZodSelect::BtnDrawing() {
    if (core::PainterApi* painter = outside::Painter()) painter->BtnDrawing();
}

void ZodSelect::BackToSelection() {
    if (lastPanel == rules::kPanelDrawing) {
        OpenSelectContainer_Mode3();
    } else if (lastPanel == rules::kPanelSpecial) {
        ShowSelect_10();
    } else if (lastPanel == rules::kPanelGames) {
        OpenSelectContainer();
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

std::string ZodSelect::MaterialPath(int mode, int item, std::string& refused) const {
    const std::optional<rules::ItemDecode> decode = rules::DecodeItem(mode, item);
    if (!decode) {
        refused = ItemName(mode, item) + " names no catalogue slime";
        return {};
    }
    if (mode == 6) {
        if (static_cast<size_t>(decode->entry) >= materialNames_Rirud_mode_6.size()) {
            refused = ItemName(mode, item) + " is past the mode-6 list's " +
                      std::to_string(materialNames_Rirud_mode_6.size()) + " materials";
            return {};
        }
        return resourceMaterialPath_mode_6 +
               materialNames_Rirud_mode_6[static_cast<size_t>(decode->entry)];
    }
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

std::shared_ptr<engine::Material> ZodSelect::MaterialOf(int mode, int item,
                                                        std::string& refused) const {
    if (mode == rules::kPanelDrawing) {
        core::PainterApi* painter = outside::Painter();
        if (!painter) refused = "drawing needs the painter, which the scene does not have";
        return painter ? painter->PaintingMaterial() : nullptr;
    }
    if (mode == rules::kPanelPhoto) {
        if (!photoMaterial_) refused = "the photo slime has no picture";
        return photoMaterial_;
    }
    const std::string path = MaterialPath(mode, item, refused);
    if (path.empty()) return nullptr;
    std::shared_ptr<engine::Material> material = ResourcesLoader::LoadMaterial(path);
    if (!material) refused = ItemName(mode, item) + " wears \"" + path + "\", which is missing";
    return material;
}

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

    const rules::ItemDecode decode =
        rules::DecodeItem(_mode, _itemIndex).value_or(rules::ItemDecode{});
    stage->SetMode(_mode);
    world().store().SetInt(kModeKey, _mode);
    itemIndex = _itemIndex;
    stage->ResetExtras();
    SetShown(btnTakePhoto, _mode == rules::kPanelPhoto);
    if (core::PainterApi* painter = outside::Painter(); painter && painter->IsPainterOpen()) {
        painter->ClosePainter();
    }
    if (PlusController* plus = PlusController::Instance()) plus->HidePlusButtons();
    // The last slime's decorations never stay on the next one.
    stage->RemoveDecorations();
    stage->SetMaterial(material);
    stage->SetSettings(_settingsNum);
    if (_mode == rules::kPanelDrawing) stage->StretchToScreen();
    if (decode.lava) stage->SetLava(true);
    if (decode.colourButton) stage->ShowColourButton(true);
    const rules::DecorationDecode decoration =
        rules::DecodeDecoration(_itemsNum, countSpawnItems2d, countSpawnItems3d);
    if (decoration.kind != rules::DecorationDecode::Kind::None) {
        stage->SpawnDecorations(_itemsNum, decoration.count);
    }
    for (const auto& grid : gridsUI) {
        if (!grid) continue;
        grid->SetEnabled(false);
        grid->SetEnabled(true);
    }
    LoadGame();
    return true;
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
    LoadGame(rules::kPanelPhoto, 0, 0, -1);
    photoMaterial_.reset();
}

void ZodSelect::LoadGame() {
    if (core::SlimeStageApi* stage = outside::Stage()) stage->OpenPlayScreen();
    ShowGame();
    outside::CountPlayTime(core::TimeCounterType::InSlimeGame);
}

}  // namespace catalogue
