/*
 * Ties a pickup to one vertex of the slime and collects it once that vertex is held. Start settles
 * the vertex and the deformer, Update polls the deformer's hold flag, and Collect pays out, spawns
 * the effect and destroys the object. A negative indexVertex means there is nothing to watch,
 * either because no vertex was given or because the pickup is already taken.
 */
#include "slime/coin.h"

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "slime/mesh_deformer.h"
#include "slime/swimming_object.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"

namespace slime {

void Coin::Start() {
    if (const auto* swimming = gameObject().GetComponent<SwimmingObject>()) {
        indexVertex = swimming->numberOfVertex;
    }
    const ZodGame* game = ZodGame::Instance();
    // The active item's own deformer is preferred. If that item has none, the handle is empty here
    // and the shared instance is used instead.
    if (game && game->activeGameItem) deformer = game->activeGameItem->GetComponent<MeshDeformer>();
    if (!deformer) deformer = MeshDeformer::Instance();
}

void Coin::Update() {
    if (!deformer || indexVertex < 0) return;
    const size_t i = static_cast<size_t>(indexVertex);
    // The flags are resized by the deformer's Init, so the index may lie past their end after a
    // change to a smaller mesh.
    if (i < deformer->isVertexUnderFinger.size() && deformer->isVertexUnderFinger[i]) Collect();
}

void Coin::Collect() {
    if (isCrystal) {
        if (core::CrystalApi* crystals = core::CrystalApi::Instance()) {
            crystals->AddCustomCurrency(kCrystalValue);
        }
        engine::log::Info("Crystal picked up on the slime: +1 crystal");
    } else {
        const SwimmingObjectsController* controller = SwimmingObjectsController::Instance();
        if (controller && controller->coinSound) controller->coinSound->Play();
        if (core::WalletApi* wallet = core::WalletApi::Instance()) {
            wallet->AddCurrency(kCoinValue, true);
        }
        engine::log::Info("Coin picked up on the slime: +10 coins");
    }
    if (!collectEffect.empty()) {
        const glm::vec3 at = transform().position();
        if (engine::Object* effect =
                world().Instantiate(collectEffect, at, glm::quat(1, 0, 0, 0))) {
            world().Destroy(effect, kCollectEffectSeconds);
        }
    }
    // Keeps Update from collecting a second time should it run again before the object is gone.
    indexVertex = -1;
    world().Destroy(&gameObject());
}

}  // namespace slime
