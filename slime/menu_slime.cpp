#include "slime/menu_slime.h"

#include "slime/menu_slime_sound.h"
#include "slime/mesh_deformer.h"

namespace slime {

void MenuSlime::Start() {
    if (deformer) deformer->Init();
}

void MenuSlime::LateUpdate() {
    const bool touched = deformer && deformer->MeshTouched();
    if (touched == touched_) return;
    touched_ = touched;
    if (!sound) return;
    if (touched) {
        sound->Touch();
    } else {
        sound->DontTuch();
    }
}

// Put away while held (a tab pressed with a finger on it): its squish stops with it.
void MenuSlime::OnDisable() {
    if (touched_ && sound) sound->DontTuch();
    touched_ = false;
}

}  // namespace slime
