/*
 * Keeps the paint blobs in a pool and sends them on their flights. Start fills the pool with
 * hidden blobs, GetBullet deals them out, Shoot shows one and restarts its tween, and EndTween
 * hands it back through the instance that Awake registers.
 */
#include "games/paint_pop/paint_pop_bullet.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/ui/tweens.h"

namespace paint_pop {

void PaintPop_Bullet::Shoot() {
    gameObject().SetActive(true);
    if (tweenPos) tweenPos->Restart();
}

void PaintPop_Bullet::EndTween() {
    DisableBullet();
}

void PaintPop_Bullet::DisableBullet() {
    if (PaintPop_BulletsController* pool = engine::Instance<PaintPop_BulletsController>::Get()) {
        pool->DisableBullet(*this);
    }
}

void PaintPop_BulletsController::Awake() {
    engine::Instance<PaintPop_BulletsController>::Set(this);
}

void PaintPop_BulletsController::Start() {
    for (int i = 0; i < maxBullet; ++i) {
        engine::Object* object = world().Instantiate(bulletTemplate, &gameObject());
        // The same template would fail again, so the loop stops; with an empty pool GetBullet
        // returns null.
        if (!object) return;  // the resources log the missing template
        object->transform().SetLocalPosition(glm::vec3(0.0f));
        object->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        object->SetActive(false);
        if (auto* bullet = object->GetComponent<PaintPop_Bullet>()) bullets.emplace_back(bullet);
    }
}

PaintPop_Bullet* PaintPop_BulletsController::GetBullet() {
    if (bullets.empty()) return nullptr;
    // The index moves before it is used, so a pool of 12 deals 1, 2, up to 11, then 0. A blob
    // still in flight is dealt again when its turn comes.
    ++curBulletIndex;
    if (curBulletIndex >= static_cast<int>(bullets.size())) curBulletIndex = 0;
    return bullets[static_cast<size_t>(curBulletIndex)].get();
}

void PaintPop_BulletsController::DisableBullet(PaintPop_Bullet& bullet) {
    bullet.gameObject().SetParent(&gameObject(), false);
    bullet.transform().SetLocalPosition(glm::vec3(0.0f));
    bullet.gameObject().SetActive(false);
}

}  // namespace paint_pop
