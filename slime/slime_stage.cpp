#include "slime/slime_stage.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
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

// The camera looks straight down at the slime: world x is the screen's width, world z its
// height, and the slime's own x axis (every mesh of the table turns about x only) the width.
void SlimeStage::StretchToScreen() {
    engine::Object* slime = Slime(game);
    auto* renderer = slime ? slime->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!renderer || !renderer->sharedMesh()) {
        engine::log::Error("SlimeStage: no slime mesh to stretch to the screen");
        return;
    }
    engine::Transform& t = slime->transform();
    const engine::Bounds local = renderer->sharedMesh()->bounds();
    engine::Bounds seen{t.TransformPoint(local.center), glm::vec3(0)};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        seen.Encapsulate(t.TransformPoint(local.center + sign * local.extents));
    }
    const glm::vec2 screen = world().screenSize();
    if (seen.size().x <= 0 || seen.size().z <= 0 || screen.x <= 0 || screen.y <= 0) {
        engine::log::Error("SlimeStage: the slime or the screen has no size to stretch to");
        return;
    }
    // Its height stays as authored; its width follows the screen's shape.
    const float widthFactor = (screen.x / screen.y) * seen.size().z / seen.size().x;
    glm::vec3 scale = t.localScale();
    scale.x *= widthFactor;
    t.SetLocalScale(scale);

    // The mesh's centre onto the axis of the slime's parent (the camera's, for a slime at the
    // top of the scene), wherever the mesh was authored around its origin.
    const glm::vec3 centre = t.TransformPoint(local.center);
    engine::Transform* parent = t.parent();
    const glm::vec3 inParent = parent ? parent->InverseTransformPoint(centre) : centre;
    const glm::vec3 onAxis{0, inParent.y, 0};
    const glm::vec3 shift = (parent ? parent->TransformPoint(onAxis) : onAxis) - centre;
    // The floating objects are the slime's children and go with it.
    t.SetPosition(t.position() + shift);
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
