#pragma once
// The photo panel's two views and what they show: UIScript keeps the last photo taken (the one
// texture the booth holds; the one it replaces goes once nothing else shows it) and the buttons
// a capture hides; SelectScript switches between the live camera and the photo.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Texture2D;
class TextureWidget;
}  // namespace engine

namespace paint_photo {

class GameScript_Photo;

class UIScript : public engine::Component {
public:
    engine::Handle<GameScript_Photo> GS;
    engine::Handle<engine::Object> captureButton;
    std::vector<engine::Handle<engine::Object>> swichableUIElements;
    bool lastSaveButtonState = false;
    std::shared_ptr<engine::Texture2D> basePhotoTexture;
    engine::Handle<engine::TextureWidget> currentPhoto;
    int currentPhotoIndex = 0;

    static UIScript* Instance();
    void Awake() override;
    void Start() override;

    void BasePhotoTexture(std::shared_ptr<engine::Texture2D> texture);
    void SwitchOffObjects(bool active);
    // Hides the switchable elements and reads the screen into a picture nothing uses yet; the
    // elements stay hidden (a control that wants them back shows them).
    void SaveNewPhotoByIndex();

private:
    engine::Routine ReadScreenWithoutElements();
};

class SelectScript : public engine::Component {
public:
    engine::Handle<engine::Object> gameContainer;
    engine::Handle<engine::Object> webCamContaner;
    engine::Handle<engine::Object> currentPhotoContaner;

    static SelectScript* Instance();
    void Awake() override;
    void Start() override { ShowGame(); }

    void ShowGame();
    void OpenWebCamContainer();
    void OpenCurrentPhotoContainer();
};

}  // namespace paint_photo
