/*
 * Keeps the booth's current photo and switches between its live and photo views. Both components
 * register themselves in Awake, so Instance finds them only after that. The two containers are
 * switched as a pair, so one goes off as the other comes on.
 */
#include "paint_photo/photo_views.h"

#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/screen_capture.h"
#include "engine/ui/texture_widget.h"
#include "paint_photo/game_script_photo.h"

namespace paint_photo {

UIScript* UIScript::Instance() {
    return engine::Instance<UIScript>::Get();
}

void UIScript::Awake() {
    engine::Instance<UIScript>::Set(this);
}

void UIScript::Start() {
    // A booth assigned while the scene was built is kept; the lookup only fills a gap.
    if (!GS) GS = GameScript_Photo::Instance();
}

void UIScript::BasePhotoTexture(std::shared_ptr<engine::Texture2D> texture) {
    // A null texture clears the stored photo and the view together.
    basePhotoTexture = std::move(texture);
    if (currentPhoto) currentPhoto->texture = basePhotoTexture;
}

void UIScript::SwitchOffObjects(bool active) {
    for (auto& o : swichableUIElements) {
        if (o) o->SetActive(active);
    }
}

void UIScript::SaveNewPhotoByIndex() {
    StartRoutine(ReadScreenWithoutElements());
}

engine::Routine UIScript::ReadScreenWithoutElements() {
    SwitchOffObjects(false);
    // The elements are hidden first and the read waits for the frame's end, so the frame that is
    // read was drawn without them.
    co_await engine::WaitEndOfFrame{};
    if (engine::ScreenReader* reader = engine::ScreenCaptureHost::Find(world()))
        reader->ReadScreen();
}

SelectScript* SelectScript::Instance() {
    return engine::Instance<SelectScript>::Get();
}

void SelectScript::Awake() {
    engine::Instance<SelectScript>::Set(this);
}

void SelectScript::ShowGame() {
    if (gameContainer) gameContainer->SetActive(true);
    // Showing the game always returns to the live camera, even if a photo was on view before.
    OpenWebCamContainer();
}

void SelectScript::OpenWebCamContainer() {
    if (webCamContaner) webCamContaner->SetActive(true);
    if (currentPhotoContaner) currentPhotoContaner->SetActive(false);
}

void SelectScript::OpenCurrentPhotoContainer() {
    if (webCamContaner) webCamContaner->SetActive(false);
    if (currentPhotoContaner) currentPhotoContaner->SetActive(true);
}

}  // namespace paint_photo
