/*
 * Keeps the button's opacity in step with whether the shelf can take another slime, and opens the
 * maker on a press that passes the same test.
 */
#include "catalogue/btn_make_new_slime.h"

#include "catalogue/slime_maker.h"
#include "catalogue/zod_select.h"
#include "engine/core/world.h"
#include "engine/ui/sprite_widget.h"

namespace catalogue {
namespace {

bool CanMake() {
    const SlimeMaker* maker = SlimeMaker::Instance();
    return maker && maker->IsCanMakeNewSlimes();
}

}  // namespace

void BtnMakeNewSlime::Start() {
    Check();
}

void BtnMakeNewSlime::Update() {
    timerCheck += world().time().unscaledDeltaTime;
    if (timerCheck < timeCheck) return;
    timerCheck = 0;
    Check();
}

void BtnMakeNewSlime::Check() {
    if (parentSprite) parentSprite->SetAlpha(CanMake() ? 1.0f : kDimmedAlpha);
}

void BtnMakeNewSlime::OnPress() {
    // Asked afresh, since the dimming may lag behind by about timeCheck seconds.
    if (!CanMake()) return;
    if (ZodSelect* select = ZodSelect::Instance()) select->OpenMaker();
}

}  // namespace catalogue
