/*
 * Drives a camera texture through the component's life. Start asks for permission, lists the
 * devices and begins playing; Update passes the picture to the widget; enabling and disabling
 * resume and stop it; destruction releases it. The members share wct, which stays null when Start
 * ends before creating it, so they check it before use. A second small component asks for
 * permission early and then removes its own object.
 */
#include "paint_photo/web_cam_handler.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "paint_photo/paint_photo_outside.h"

namespace paint_photo {

WebCamHandler* WebCamHandler::Instance() {
    return engine::Instance<WebCamHandler>::Get();
}

void WebCamHandler::Awake() {
    engine::Instance<WebCamHandler>::Set(this);
    if (!texture) texture = gameObject().GetComponent<engine::TextureWidget>();
}

void WebCamHandler::ShowStatus(const std::string& text) {
    if (!statusLabel) return;
    statusLabel->text = text;
    statusLabel->gameObject().SetActive(!text.empty());
}

void WebCamHandler::Start() {
    engine::CameraSource* cameras = engine::CameraHost::Find(world());
    // Hidden before the early returns, so a failed start leaves no switch button behind.
    if (switchButton) switchButton->SetActive(false);
    if (!cameras || !cameras->RequestPermission()) {
        resultString = kNoPermission;
        ShowStatus(outside::Text("Photo_NoPermission", "No permission for the camera"));
        if (captureButton) captureButton->SetActive(false);
        return;
    }
    resultString = kNoProblems;
    // Stopping here leaves wct null and devices empty, so the start, stop, switch and update calls
    // do nothing.
    if (disableOnStart) return;
    devices = cameras->Devices();
    if (switchButton) switchButton->SetActive(devices.size() >= 2);
    if (devices.empty()) {
        ShowStatus(outside::Text("Photo_NoCamera", "No camera found"));
        if (captureButton) captureButton->SetActive(false);
        return;
    }
    wct = std::make_unique<engine::CameraTexture>(*cameras, deviceName, requestWidth, requestHeight,
                                                  kRequestFPS);
    if (!wct->Play()) {
        ShowStatus(outside::Text("Photo_NoCamera", "No camera found"));
        if (captureButton) captureButton->SetActive(false);
        return;
    }
    ShowStatus("");
    Mirror(false);
}

void WebCamHandler::OnEnable() {
    // Before Start has run there is nothing to resume, since Start itself creates wct and plays
    // it.
    if (!disableOnStart && started()) StartWebCam();
}

void WebCamHandler::OnDisable() {
    if (!disableOnStart) StopWebCam();
}

void WebCamHandler::OnDestroy() {
    wct.reset();
}

void WebCamHandler::StartWebCam() {
    if (wct && !wct->isPlaying()) wct->Play();
}

void WebCamHandler::StopWebCam() {
    if (wct && wct->isPlaying()) wct->Stop();
}

void WebCamHandler::Update() {
    // The widget keeps its present texture until the camera texture reports an update.
    if (wct && wct->Update() && texture) texture->texture = wct->texture();
}

bool WebCamHandler::HasPicture() const {
    // Both sides must hold a texture: the camera may have one that Update has not yet handed to
    // the widget.
    return wct && wct->texture() && texture && texture->texture;
}

void WebCamHandler::Mirror(bool mirrored) {
    if (!texture) return;
    // Running u from 1 to 0 instead of 0 to 1 flips the view left to right and leaves the camera's
    // pixels as they are.
    texture->uvRect = mirrored ? engine::UIRect{{1, 0}, {0, 1}} : engine::UIRect{{0, 0}, {1, 1}};
}

void WebCamHandler::SwitchModeCamera() {
    // With one camera (or none, or no picture yet) there is nothing to switch to.
    if (devices.size() < 2 || !wct) return;
    StopWebCam();
    frontCamera = !frontCamera;
    // The list order decides: entry 0 counts as the back camera and entry 1 as the front one, so a
    // third device is not reached. The camera is stopped before the change and started again after
    // it.
    wct->ChangeDevice(devices[frontCamera ? 1 : 0].name);
    Mirror(frontCamera);
    StartWebCam();
}

void WebCamHandler::DisableObjects() {
    for (auto& o : disableObjects) {
        if (o) o->SetActive(false);
    }
}

void WebCamBugFix::Awake() {
    StartRoutine(AskAndGo());
}

engine::Routine WebCamBugFix::AskAndGo() {
    if (engine::CameraSource* cameras = engine::CameraHost::Find(world())) {
        if (cameras->RequestPermission()) devices = cameras->Devices();
    }
    // Requested whether or not a camera source exists or permission was given, so the object goes
    // in every case.
    world().Destroy(&gameObject(), 0.1f);
    co_await engine::WaitEndOfFrame{};
}

}  // namespace paint_photo
