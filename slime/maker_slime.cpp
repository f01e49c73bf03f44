/*
 * Routes the maker's requests to the play screen's slime: its material, its deformer, its cloth
 * routine and its floating decorations. Apart from the game handle, the targets are looked up
 * again on each call, so a slime that has been replaced needs no rebinding here. A missing target
 * turns a command into a no-op and a question into a neutral answer: null, zero, false or an empty
 * list. Awake registers this object as the core::MakerSlimeApi instance.
 */
#include "slime/maker_slime.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "slime/grid.h"
#include "slime/mesh_deformer.h"
#include "slime/standard_shader_utils.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"

namespace slime {
namespace {

constexpr int kFirst3dDecoration = 100;

// Goes through material(), the renderer's own copy, so a colour or texture set here does not reach
// other users of the shared material. Null if any link from game to renderer is missing.
engine::Material* OwnMaterial(const engine::Handle<ZodGame>& game) {
    engine::Object* slime = game ? game->activeGameItem.get() : nullptr;
    auto* renderer = slime ? slime->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}

MeshDeformer* Deformer(const engine::Handle<ZodGame>& game) {
    return game ? game->meshDeformerScript.get() : nullptr;
}

}  // namespace

void MakerSlime::Awake() {
    engine::Instance<core::MakerSlimeApi>::Set(this);
}

void MakerSlime::ShowOnStage() {
    // Without a game the whole step is skipped, the time scale included.
    if (!game) return;
    // No pickups fall on a slime being made; its late step still pays for squeezing it.
    game->Stop();
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = game->mode4FOV;
    // The slime springs back and the bar fills on scaled time, which stands still until a
    // screen opens.
    world().time().timeScale = 1;
}

// Being visible and being touchable are separate switches: an active slime whose deformer is
// untouchable still catches no finger, so both are turned on.
void MakerSlime::ShowSlime() {
    if (!game) return;
    if (game->activeGameItem) game->activeGameItem->SetActive(true);
    if (MeshDeformer* deformer = Deformer(game)) deformer->SetTouchable(true);
}

void MakerSlime::ActivateCloth() {
    if (Grid* grid = Grid::Instance()) {
        // The routine runs on the Grid, not on this component. The cloth and the deformer are
        // therefore still off when this call returns.
        grid->StartRoutine(grid->ClothActivate_Cor(), "ClothActivate");
    }
}

bool MakerSlime::IsTouched() const {
    return game && game->isTouch;
}

float MakerSlime::SpringForce() const {
    const MeshDeformer* deformer = Deformer(game);
    return deformer ? deformer->springForce : 0;
}

void MakerSlime::SetSpringForce(float springForce) {
    if (MeshDeformer* deformer = Deformer(game)) deformer->springForce = springForce;
}

void MakerSlime::RemoveEffects() {
    // Only the handle is dropped; the settings object itself is not destroyed. With adds empty,
    // the deformer's Update returns before any effect, until SetSettings assigns a kind's settings
    // again.
    if (MeshDeformer* deformer = Deformer(game)) deformer->adds = {};
}

void MakerSlime::SetColour(glm::vec4 colour) {
    if (engine::Material* material = OwnMaterial(game)) {
        material->SetColor(engine::Material::kColor, colour);
    }
}

void MakerSlime::SetMainTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (engine::Material* material = OwnMaterial(game)) {
        material->SetTexture(engine::Material::kMainTex, std::move(texture));
    }
}

std::shared_ptr<engine::Texture2D> MakerSlime::MainTexture() const {
    engine::Material* material = OwnMaterial(game);
    return material ? material->GetTexture(engine::Material::kMainTex) : nullptr;
}

void MakerSlime::SetOpaque() {
    if (engine::Material* material = OwnMaterial(game)) {
        StandardShaderUtils::ChangeRenderMode(*material, engine::BlendMode::Opaque);
    }
}

void MakerSlime::SelectDecoration(int num, bool is2d) {
    if (SwimmingObjectsController* controller = SwimmingObjectsController::Instance()) {
        controller->SetItem(num, is2d);
    }
}

int MakerSlime::LiveDecorationCount() const {
    const SwimmingObjectsController* controller = SwimmingObjectsController::Instance();
    if (!controller) return 0;
    int live = 0;
    for (const auto& parent : {controller->parent3dItems, controller->parent2dItems}) {
        if (!parent) continue;
        for (size_t i = 0; i < parent->childCount(); ++i) {
            // A child whose destruction has been requested can still hang under its parent, so it
            // is left out: five children with two requested count as three.
            live += parent->child(i)->destroyRequested() ? 0 : 1;
        }
    }
    return live;
}

void MakerSlime::CreateDecorations(int count) {
    if (SwimmingObjectsController* controller = SwimmingObjectsController::Instance()) {
        controller->CreateObjects(count);
    }
}

std::shared_ptr<engine::Sprite> MakerSlime::DecorationPicture(int itemsNum) const {
    const SwimmingObjectsController* controller = SwimmingObjectsController::Instance();
    if (!controller || itemsNum == -1) return nullptr;
    // Numbers from 100 up are 3-D items, counted from zero again in their own list: 103 asks for
    // 3-D picture 3, while 7 asks for 2-D picture 7.
    return itemsNum >= kFirst3dDecoration ? controller->Get3dSprite(itemsNum - kFirst3dDecoration)
                                          : controller->Get2dSprite(itemsNum);
}

std::vector<glm::vec4> MakerSlime::RandomTints() const {
    const SwimmingObjectsController* controller = SwimmingObjectsController::Instance();
    // Returned by value, so a caller may change its list without touching the controller's.
    return controller ? controller->randomColors : std::vector<glm::vec4>{};
}

}  // namespace slime
