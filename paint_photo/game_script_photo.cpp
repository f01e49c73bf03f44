/*
 * Runs the photo booth: its panel, its camera and two captures of the screen, one turned into the
 * photo slime and one saved as a file. Both captures are routines that hide switchoffObjects, wait
 * for the end of the frame, read the screen and show the objects again. They share isProcessing,
 * so a new capture is refused while one is under way.
 */
#include "paint_photo/game_script_photo.h"

#include "core/game_clock.h"
#include "core/ui_kit_toast.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/gallery_folder.h"
#include "engine/platform/screen_capture.h"
#include "paint_photo/paint_photo_outside.h"
#include "paint_photo/paint_photo_rules.h"
#include "paint_photo/photo_views.h"
#include "paint_photo/picture_files.h"
#include "paint_photo/web_cam_handler.h"

namespace paint_photo {

GameScript_Photo* GameScript_Photo::Instance() {
    return engine::Instance<GameScript_Photo>::Get();
}

void GameScript_Photo::Awake() {
    engine::Instance<GameScript_Photo>::Set(this);
    // Registered under the interface as well, so code that knows only PhotoBoothApi can find the
    // booth.
    engine::Instance<core::PhotoBoothApi>::Set(this);
    if (!rules::IsSafeProductName(productName)) {
        engine::log::Error("The product name \"" + productName +
                           "\" could name a folder outside the pictures folder; pictures are "
                           "saved without it");
        productName.clear();
    }
    if (const engine::PictureFolders* folders = engine::GalleryFolder::Of(world())) {
        pathStart = folders->pictures;
        std::error_code ec;
        // The error code overload keeps a folder that cannot be made from throwing, and start-up
        // goes on.
        std::filesystem::create_directories(pathStart, ec);
    }
}

void GameScript_Photo::Start() {
    // A view assigned beforehand is kept.
    if (!UI) UI = UIScript::Instance();
}

void GameScript_Photo::OnDisable() {
    // If the booth is disabled in mid-capture, the routine may not reach its last lines. Resetting
    // here keeps the buttons from staying hidden and later captures from being refused.
    if (!isProcessing) return;
    isProcessing = false;
    SwitchOffObjects(true);
}

void GameScript_Photo::OpenPhotoPanel() {
    if (photoPanel) photoPanel->SetActive(true);
    if (SelectScript* views = SelectScript::Instance()) views->ShowGame();
}

void GameScript_Photo::ClosePhotoPanel() {
    if (photoPanel) photoPanel->SetActive(false);
}

bool GameScript_Photo::IsPhotoPanelOpen() const {
    return photoPanel && photoPanel->activeInHierarchy();
}

void GameScript_Photo::SwitchOffObjects(bool active) {
    for (auto& o : switchoffObjects) {
        if (o) o->SetActive(active);
    }
}

void GameScript_Photo::MakeToast(const std::string& message) {
    if (toastContainer) core::ShowToast(*toastContainer, message, 0);
}

void GameScript_Photo::StartCamera() {
    if (WebCamHandler* camera = WebCamHandler::Instance()) camera->StartWebCam();
}

void GameScript_Photo::StopCamera() {
    outside::PlayCaptureSound(world());
    if (WebCamHandler* camera = WebCamHandler::Instance()) camera->StopWebCam();
}

bool GameScript_Photo::CanSnap() const {
    const WebCamHandler* camera = WebCamHandler::Instance();
    // A booth without a camera handler may snap the screen as it is; one with a handler must wait
    // until it has a picture.
    return canCapture && (!camera || camera->HasPicture());
}

void GameScript_Photo::CapturePicture() {
    if (isProcessing || !CanSnap()) return;
    StartRoutine(PhotoSlime(), "PhotoSlime");
}

engine::Routine GameScript_Photo::PhotoSlime() {
    // Hidden before the wait, so the frame that is read has been drawn without these objects.
    SwitchOffObjects(false);
    outside::PlayCaptureSound(world());
    isProcessing = true;
    co_await engine::WaitEndOfFrame{};
    engine::ScreenReader* reader = engine::ScreenCaptureHost::Find(world());
    // A missing reader and a failed read both give null and end in the same error branch.
    std::shared_ptr<engine::Texture2D> photo = reader ? reader->ReadScreen() : nullptr;
    if (photo) {
        photo->name = "Photo";
        // The view gets its copy of the pointer before the load below moves it away.
        if (UI) UI->BasePhotoTexture(photo);
        // The play screen takes over with the photo slime; without a selection screen (the
        // booth on its own) the panel stays.
        if (outside::LoadPhotoSlime(std::move(photo), true)) ClosePhotoPanel();
        // Counted for each photo read, whether or not the load took it.
        outside::AddAchievement(core::TypeAchive::PhotoSlime, 1);
    } else {
        engine::log::Error("The photo could not be taken: the screen could not be read");
        MakeToast(outside::Text("Painter_CaptureFailed", "The picture could not be saved"));
    }
    // Success and failure both arrive here, so the booth is usable again either way.
    isProcessing = false;
    SwitchOffObjects(true);
}

void GameScript_Photo::CaptureDonePicture() {
    // CanSnap is not asked, since saving the screen needs no camera picture.
    if (isProcessing) return;
    StartRoutine(SaveScreen(), "SaveScreen");
}

engine::Routine GameScript_Photo::SaveScreen() {
    SwitchOffObjects(false);
    outside::PlayCaptureSound(world());
    isProcessing = true;
    co_await engine::WaitEndOfFrame{};
    const std::string fileName = rules::CaptureFileName(productName, core::Now());
    engine::ScreenReader* reader = engine::ScreenCaptureHost::Find(world());
    const std::shared_ptr<engine::Texture2D> screen = reader ? reader->ReadScreen() : nullptr;
    const engine::PictureFolders* folders = engine::GalleryFolder::Of(world());
    // Each branch below that cannot save leaves its reason here for the log, while the player sees
    // only a general message.
    SavedPicture saved;
    if (!screen) {
        saved.reason = "the screen could not be read";
    } else if (!folders || pathStart.empty()) {
        saved.reason = "there is no pictures folder";
    } else {
        // The picture is encoded as PNG and passed on with both the staging folder and the final
        // one.
        saved = SavePicture(screen->EncodePng(), folders->staging, pathStart, fileName);
    }
    if (saved.saved) {
        // Shown after the screen was read, so the toast is not in the saved picture.
        MakeToast(outside::Text("Painter_CaptureSaved", "Capture image at") + " " +
                  saved.path.string());
    } else {
        engine::log::Error("The picture " + (pathStart / fileName).string() +
                           " was not saved: " + saved.reason);
        MakeToast(outside::Text("Painter_CaptureFailed", "The picture could not be saved"));
    }
    isProcessing = false;
    SwitchOffObjects(true);
}

}  // namespace paint_photo
