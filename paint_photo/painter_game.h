#pragma once
// The painter of mode 3: plain painting with its palette, and the colour-mixing game, in which
// two big blobs (and a third the player may add) are smeared into each other with a soft brush
// that drags the colour under it. Pictures of the screen are saved into the pictures folder,
// under productName.
#include <filesystem>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/page_loader_api.h"
#include "core/painter_api.h"
#include "engine/core/handle.h"
#include "paint_photo/mode3_select_color.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

namespace paint_photo {

class CanvasPainter;

class PainterGame final : public core::PainterApi {
public:
    // The brush of the mixing game: soft, so a stroke carries colour a little way.
    static constexpr float kMixingAlphaStrength = 0.22f;
    // How long a capture keeps the screen's controls away (real seconds).
    static constexpr float kCaptureSeconds = 1;

    int levelIndex = 0;
    // Prefix and folder name of saved pictures; a name that could leave the folder is refused.
    std::string productName;
    // Toasts go under it.
    engine::Handle<engine::Object> toastContainer;
    float toastHoldTime = 1.5f;
    std::vector<engine::Handle<engine::Object>> switchoffObjects;
    std::vector<engine::Handle<engine::Object>> webcamControls;
    std::vector<engine::Handle<engine::Object>> paintControls;
    bool isProcessing = false;
    // The pictures folder.
    std::filesystem::path pathStart;
    bool webCamActive = false;
    std::vector<engine::Handle<Mode3_SelectColor>> colorsUP;
    std::vector<engine::Handle<Mode3_SelectColor>> colorsDown;
    // The loaders of the two rows and of the third-colour picker.
    std::vector<engine::Handle<core::PageLoaderApi>> selectColors;
    glm::vec4 colorUp{1}, colorDown{1};
    engine::Handle<engine::Object> thirdColorSelect;
    engine::Handle<core::PageLoaderApi> selectMode3;
    engine::Handle<engine::Object> btnOpenThirdColorSelect;

    // The painter's own screens: the whole palette layer (the selection screen's mode-3
    // panel), plain painting's palette and its drawing button, the mixing game's rows and
    // start button, the colour circle and the width slider.
    engine::Handle<engine::Object> paletteRoot;
    engine::Handle<engine::Object> mode3_simpleColors;
    engine::Handle<engine::Object> btnDrawUI;
    engine::Handle<engine::Object> mode3_mixingGame;
    engine::Handle<engine::Object> mixingStarted;
    engine::Handle<engine::Object> colorCircle;
    engine::Handle<engine::Object> widthSlider;
    engine::Handle<CanvasPainter> painter;
    std::shared_ptr<engine::Material> paintingMaterial;

    static PainterGame* Instance();

    void Awake() override;
    // A capture cut short gives the controls back.
    void OnDisable() override;

    // core::PainterApi
    std::shared_ptr<engine::Material> PaintingMaterial() override { return paintingMaterial; }
    void OpenPainter(bool isMixingGame) override;
    void ClosePainter() override;
    bool IsPainterOpen() const override { return open_; }
    void BtnDrawing() override;

    void OpenMixingGame();
    void BtnStart();
    void MixingGame_SetColor(glm::vec4 color, bool isUp);
    void UpdateColors();
    void DeselectAllColors_Up();
    void DeselectAllColors_Down();
    void OpenThirdColorSelect();
    void CloseThirdColorSelect();
    void AddThirdColor(glm::vec4 clr);
    void ShowColorCircle();
    void CloseColorCircle();
    void ShowWidthSlider();
    void CloseWidthSlider();
    void ToggleWebcam();
    void CapturePicture();
    void MakeToast(const std::string& message);
    void SwitchOffObjects(bool active);
    void LoadLevel(const std::vector<int>& menuArgs);

    // The plain palette's tools.
    void BtnUndo();
    void BtnFill();

    void AddRowButton(core::ColourButtonApi& button) override;
    void RemoveRowButton(core::ColourButtonApi& button) override;

private:
    engine::Routine Capture();
    void Show(engine::Object* object, bool shown);
    void ShowPlayScreenButtons(bool shown);

    bool open_ = false;
    bool paletteOpen_ = false;
};

}  // namespace paint_photo
