#pragma once
// The photo booth: a snap of the screen over the live camera becomes the photo slime (mode 5),
// and the screen can be saved as a picture into the pictures folder. Its panel is the selection
// screen's mode-5 panel.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/painter_api.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Texture2D;
}  // namespace engine

namespace paint_photo {

class UIScript;

class GameScript_Photo final : public core::PhotoBoothApi {
public:
    engine::Handle<UIScript> UI;
    // Prefix of saved pictures; a name that could leave the folder is refused.
    std::string productName;
    // Toasts go under it.
    engine::Handle<engine::Object> toastContainer;
    std::vector<engine::Handle<engine::Object>> switchoffObjects;
    std::filesystem::path pathStart;
    bool canCapture = true;
    bool isProcessing = false;
    // The mode-5 panel: the live view, the photo view and their buttons.
    engine::Handle<engine::Object> photoPanel;

    static GameScript_Photo* Instance();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // core::PhotoBoothApi
    void OpenPhotoPanel() override;
    void ClosePhotoPanel() override;
    bool IsPhotoPanelOpen() const override;

    void CapturePicture();
    void CaptureDonePicture();
    void StartCamera();
    void StopCamera();
    void SwitchOffObjects(bool active);
    void MakeToast(const std::string& message);

private:
    engine::Routine PhotoSlime();
    engine::Routine SaveScreen();
    // Off while the booth has no camera picture to snap.
    bool CanSnap() const;
};

}  // namespace paint_photo
