#pragma once
// The live camera picture of the photo booth on a UI texture, and the switch between the front
// and back cameras (the second is shown mirrored, as a mirror would). Without permission, or
// with no camera at all, the view says so and snapping is off; the gallery still works.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/platform/camera.h"

namespace engine {
class Label;
class Object;
class TextureWidget;
}  // namespace engine

namespace paint_photo {

class WebCamHandler : public engine::Component {
public:
    static constexpr const char* kNoPermission = "no permission!";
    static constexpr const char* kNoProblems = "no problems";
    static constexpr int kRequestFPS = 24;

    bool disableOnStart = false;
    std::vector<engine::Handle<engine::Object>> disableObjects;
    int requestWidth = 320;
    int requestHeight = 240;
    engine::Handle<engine::TextureWidget> texture;
    std::vector<engine::CameraDevice> devices;
    std::string deviceName;
    std::unique_ptr<engine::CameraTexture> wct;
    std::string resultString;
    bool frontCamera = false;
    // Says why there is no picture; hidden while there is one.
    engine::Handle<engine::Label> statusLabel;
    // Off while there is no picture to snap.
    engine::Handle<engine::Object> captureButton;
    // Off unless there is a second camera to switch to.
    engine::Handle<engine::Object> switchButton;

    static WebCamHandler* Instance();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void StartWebCam();
    void StopWebCam();
    void SwitchModeCamera();
    void DisableObjects();
    // A picture is on the view.
    bool HasPicture() const;

private:
    void ShowStatus(const std::string& text);
    void Mirror(bool mirrored);
};

// Asks for the camera permission as soon as the game starts, so the question is not put in the
// middle of the booth, then goes.
class WebCamBugFix : public engine::Component {
public:
    std::vector<engine::CameraDevice> devices;
    void Awake() override;

private:
    engine::Routine AskAndGo();
};

}  // namespace paint_photo
