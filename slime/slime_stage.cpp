#include "slime/slime_stage.h"

#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "slime/lava.h"
#include "slime/mesh_deformer.h"
#include "slime/slime_settings.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"

namespace slime {
namespace {

constexpr int kFirst3dDecoration = 100;

engine::Object* Slime(const engine::Handle<ZodGame>& game) {
    return game ? game->activeGameItem.get() : nullptr;
}

}  // namespace

void SlimeStage::Awake() {
    engine::Instance<core::SlimeStageApi>::Set(this);
}

int SlimeStage::KindCount() const {
    const SlimeSettings* settings = SlimeSettings::Instance();
    return settings ? static_cast<int>(settings->slimeSettings.size()) : 0;
}

bool SlimeStage::HasDecoration(int itemsNum) const {
    const SwimmingObjectsController* controller = SwimmingObjectsController::Instance();
    if (!controller) return false;
    if (itemsNum >= kFirst3dDecoration) {
        return static_cast<size_t>(itemsNum - kFirst3dDecoration) < controller->objectsNames.size();
    }
    const int index = itemsNum >= 0 ? itemsNum : kFirst3dDecoration - itemsNum;
    return static_cast<size_t>(index) < controller->spritesNames2d.size() &&
           !controller->spritesNames2d[static_cast<size_t>(index)].empty();
}

void SlimeStage::SetMode(int mode) {
    if (game) game->mode = mode;
}

void SlimeStage::ResetExtras() {
    ShowColourButton(false);
    SetLava(false);
}

void SlimeStage::SetMaterial(std::shared_ptr<engine::Material> material) {
    engine::Object* slime = Slime(game);
    auto* renderer = slime ? slime->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    // The renderer's own copy, where the colour panel and the glow wrote, goes with the old one.
    if (renderer) renderer->SetSharedMaterial(std::move(material));
}

void SlimeStage::SetSettings(int kind) {
    if (SlimeSettings* settings = SlimeSettings::Instance()) settings->SetSettings(kind);
}

void SlimeStage::SetLava(bool on) {
    engine::Object* slime = Slime(game);
    if (!slime) return;
    Lava* lava = slime->GetComponent<Lava>();
    if (!lava && !on) return;
    if (!lava) lava = slime->AddComponent<Lava>();
    lava->SetEnabled(on);
}

void SlimeStage::ShowColourButton(bool shown) {
    if (game && game->btnChangeColor) game->btnChangeColor->SetActive(shown);
}

void SlimeStage::RemoveDecorations() {
    if (SwimmingObjectsController* controller = SwimmingObjectsController::Instance()) {
        controller->RemoveAllItems();
    }
}

void SlimeStage::SpawnDecorations(int itemsNum, int count) {
    SwimmingObjectsController* controller = SwimmingObjectsController::Instance();
    if (!controller) return;
    const bool flat = itemsNum < kFirst3dDecoration;
    controller->SetItem(flat ? itemsNum : itemsNum - kFirst3dDecoration, flat);
    controller->CreateObjects(count);
}

void SlimeStage::ShowScreenUi(bool shown) {
    if (!game) return;
    for (const auto& part : game->screenUi) {
        if (part) part->SetActive(shown);
    }
}

void SlimeStage::OpenPlayScreen() {
    if (!game) return;
    ShowScreenUi(true);
    if (game->meshDeformerScript) game->meshDeformerScript->SetTouchable(true);
    game->Open();
}

void SlimeStage::StopPlayScreen() {
    if (!game) return;
    game->Stop();
    ShowScreenUi(false);
    // A finger that holds the slime now lets go: nothing is paid or heard for it any more.
    if (game->meshDeformerScript) game->meshDeformerScript->SetTouchable(false);
    if (engine::Object* slime = Slime(game)) slime->SetActive(false);
}

bool SlimeStage::IsPlayScreenOpen() const {
    return game && game->isStarted;
}

}  // namespace slime
