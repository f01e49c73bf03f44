/*
 * Dresses one shelf cup and passes its presses on. The slime's numbers and its pictures arrive
 * separately: SetSlimeSettings keeps the numbers that LoadSlime later hands to the selection
 * screen, while SetSlime and SetGradient change only what the cup shows. The component's enabled
 * flag gates both presses, and SlimeWasSell ends them by switching it off.
 */
#include "catalogue/user_slime.h"

#include "catalogue/slime_maker.h"
#include "catalogue/zod_select.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"

namespace catalogue {

void UserSlime::SetSlimeSettings(int texture, int color, int items, int settings, int indexPP) {
    currentTexture = texture;
    currentColor = color;
    currentItems = items;
    currentSettingNum = settings;
    currentIndexPP = indexPP;
}

void UserSlime::SetSlime(std::shared_ptr<engine::Sprite> picture, glm::vec4 colour,
                         std::shared_ptr<engine::Sprite> itemPicture, bool isNeedChangeColor,
                         const std::vector<glm::vec4>& tints) {
    // A gradient shows only over the slime's own shape.
    if (gradientSpriteUI && picture) gradientSpriteUI->mask = picture->texture();
    if (spriteUI) {
        // The move empties picture, so the gradient's mask has to be taken from it before this.
        spriteUI->sprite = std::move(picture);
        spriteUI->color = colour;
    }
    engine::RandomStream& random = world().random().Stream("effects");
    for (const auto& item : itemsUI) {
        if (!item) continue;
        // Without a decoration picture the items are hidden, not left showing an earlier one.
        item->gameObject().SetActive(itemPicture != nullptr);
        item->sprite = itemPicture;
        item->color = glm::vec4(1);
        if (isNeedChangeColor && !tints.empty()) {
            // The draw is made per item, so one cup can mix several tints.
            item->color =
                tints[static_cast<size_t>(random.Range(0, static_cast<int>(tints.size())))];
        }
    }
}

void UserSlime::SetGradient(std::shared_ptr<engine::Sprite> sprite) {
    if (!gradientSpriteUI) return;
    // The null test comes before the move, which would leave sprite empty and hide each gradient.
    gradientSpriteUI->gameObject().SetActive(sprite != nullptr);
    gradientSpriteUI->sprite = std::move(sprite);
}

void UserSlime::LoadSlime() {
    if (!enabled()) return;
    if (ZodSelect* select = ZodSelect::Instance()) {
        select->LoadGame_Mode4(currentTexture, currentColor, currentItems, currentSettingNum);
    }
}

void UserSlime::BtnSell() {
    if (!enabled()) return;
    if (SlimeMaker* maker = SlimeMaker::Instance()) maker->OpenWindowSelling(*this);
}

void UserSlime::SlimeWasSell() {
    if (tweenSell) {
        tweenSell->ResetToBeginning();
        tweenSell->PlayForward();
    }
    SetEnabled(false);
}

}  // namespace catalogue
