/*
 * Runs the painting screen: it opens and closes panels, switches the painter between modes, keeps
 * the mixing game's two colour rows and saves screenshots. OpenPainter starts either plain
 * painting or the mixing game. In the latter, button presses reach MixingGame_SetColor, which
 * restarts the gradient, until BtnStart lets the brush paint. Shapes mode is used while the brush
 * must rest, so each method that opens a panel over the canvas has a partner that returns to brush
 * mode. Scene objects, the painter and the picture manager may be missing, and their steps are
 * then skipped.
 */
#include "paint_photo/painter_game.h"

#include <algorithm>

#include "core/game_clock.h"
#include "core/ui_kit_toast.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/gallery_folder.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/screen_sleep.h"
#include "paint_photo/canvas_painter.h"
#include "paint_photo/paint_photo_outside.h"
#include "paint_photo/paint_photo_rules.h"
#include "paint_photo/picture_files.h"
#include "paint_photo/picture_manager.h"

namespace paint_photo {

PainterGame* PainterGame::Instance() {
    return engine::Instance<PainterGame>::Get();
}

void PainterGame::Awake() {
    // Registered under two types, so callers that know only the core interface find the same
    // object.
    engine::Instance<PainterGame>::Set(this);
    engine::Instance<core::PainterApi>::Set(this);
    engine::SetScreenSleepTimeout(world(), engine::SleepTimeout::NeverSleep);
    if (!rules::IsSafeProductName(productName)) {
        engine::log::Error("The product name \"" + productName +
                           "\" could name a folder outside the pictures folder; pictures are "
                           "saved without it");
        // With an empty name pictures go directly into the pictures folder and their file names
        // begin with "_".
        productName.clear();
    }
    if (const engine::PictureFolders* folders = engine::GalleryFolder::Of(world())) {
        pathStart = folders->pictures;
        // Taking an error code keeps a failure from throwing: it is logged and the painter still
        // starts.
        std::error_code ec;
        std::filesystem::create_directories(pathStart, ec);
        if (ec)
            engine::log::Warning("Cannot make the pictures folder " + pathStart.string() + ": " +
                                 ec.message());
    }
    for (auto& o : webcamControls) Show(o.get(), false);
}

// Repeats the closing steps of Capture. A painter disabled in the middle of one would otherwise
// leave the objects hidden, and a flag still set would make CapturePicture ignore later presses.
void PainterGame::OnDisable() {
    if (!isProcessing) return;
    isProcessing = false;
    SwitchOffObjects(true);
}

void PainterGame::Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PainterGame::ShowPlayScreenButtons(bool shown) {
    outside::ShowScreenButton(core::PlayScreenButton::Settings, shown);
    outside::ShowScreenButton(core::PlayScreenButton::SlimeSound, shown);
    outside::ShowScreenButton(core::PlayScreenButton::Back, shown);
}

// ---- opening and closing -----------------------------------------------------------------------

void PainterGame::OpenPainter(bool isMixingGame) {
    open_ = true;
    Show(paletteRoot.get(), true);
    // These panels may still be open from last time, so both kinds of game start with them closed.
    Show(colorCircle.get(), false);
    Show(widthSlider.get(), false);
    Show(thirdColorSelect.get(), false);
    if (painter) painter->SetEnabled(true);
    if (isMixingGame) {
        Show(mode3_simpleColors.get(), false);
        Show(btnDrawUI.get(), false);
        Show(mode3_mixingGame.get(), true);
        Show(mixingStarted.get(), false);
        // Nothing paints until the colours are chosen and the game is started.
        if (painter) painter->SetDrawModeShapes();
        OpenMixingGame();
        return;
    }
    Show(mode3_mixingGame.get(), false);
    Show(mixingStarted.get(), false);
    Show(mode3_simpleColors.get(), true);
    Show(btnDrawUI.get(), true);
    // Matches the palette just shown, so the first press of BtnDrawing closes it.
    paletteOpen_ = true;
    if (PictureManager* pictures = PictureManager::Instance()) pictures->ClearMainTexture_White();
    if (painter) {
        // The painter outlives a game, so leftovers are put back: the strength set by
        // OpenMixingGame and the fill tool chosen by BtnFill.
        painter->isGradientGame = false;
        painter->SetBrushAlphaStrength(1);
        painter->tool = PaintTool::Stroke;
        painter->SetDrawModeBrush();
    }
}

void PainterGame::ClosePainter() {
    open_ = false;
    paletteOpen_ = false;
    Show(paletteRoot.get(), false);
    if (painter) {
        painter->SetDrawModeShapes();
        painter->SetEnabled(false);
    }
    // The mixing game hides these buttons until BtnStart, and the painter can be closed before
    // that.
    ShowPlayScreenButtons(true);
}

// Flips the palette. Opening it returns to the brush; closing it leaves the mode alone and counts
// one towards the drawing achievement.
void PainterGame::BtnDrawing() {
    paletteOpen_ = !paletteOpen_;
    Show(mode3_simpleColors.get(), paletteOpen_);
    if (paletteOpen_) {
        if (painter) painter->SetDrawModeBrush();
    } else {
        outside::AddAchievement(core::TypeAchive::DrawOnSlime, 1);
    }
}

// ---- the mixing game ---------------------------------------------------------------------------

void PainterGame::OpenMixingGame() {
    // The loaders run before the rows are used, since the first button of each row is picked
    // below.
    for (auto& loader : selectColors) {
        if (loader) loader->Load();
    }
    DeselectAllColors_Up();
    DeselectAllColors_Down();
    // An empty row has no first button: its colour stays as it was.
    if (!colorsUP.empty() && colorsUP.front()) {
        colorsUP.front()->SetThisColor();
    } else {
        engine::log::Warning("The mixing game's upper colour row is empty");
    }
    if (!colorsDown.empty() && colorsDown.front()) {
        colorsDown.front()->SetThisColor();
    } else {
        engine::log::Warning("The mixing game's lower colour row is empty");
    }
    // Needed even after the picks above: with both rows empty nothing else would start the
    // gradient, which then uses the colours already held.
    UpdateColors();
    if (painter) painter->SetBrushAlphaStrength(kMixingAlphaStrength);
    // The play screen's buttons give way to the plus buttons while colours are chosen; BtnStart
    // swaps them back.
    ShowPlayScreenButtons(false);
    outside::ShowPlusButtons(true);
}

void PainterGame::UpdateColors() {
    if (PictureManager* pictures = PictureManager::Instance())
        pictures->StartGradient(colorUp, colorDown);
}

// Only the chosen row is cleared, and the other keeps its colour and mark. The pressed button is
// deselected with the rest, so it has to select itself after this call, not before.
void PainterGame::MixingGame_SetColor(glm::vec4 color, bool isUp) {
    if (isUp) {
        DeselectAllColors_Up();
        colorUp = color;
    } else {
        DeselectAllColors_Down();
        colorDown = color;
    }
    UpdateColors();
}

void PainterGame::DeselectAllColors_Up() {
    for (auto& b : colorsUP) {
        if (b) b->Deselect();
    }
}

void PainterGame::DeselectAllColors_Down() {
    for (auto& b : colorsDown) {
        if (b) b->Deselect();
    }
}

void PainterGame::AddRowButton(core::ColourButtonApi& button) {
    // The core interface admits other kinds of colour button, and only this one has a place in the
    // rows.
    auto* colour = dynamic_cast<Mode3_SelectColor*>(&button);
    if (!colour) {
        engine::log::Error("PainterGame: \"" + button.gameObject().name() +
                           "\" is no colour button of the mixing game");
        return;
    }
    std::vector<engine::Handle<Mode3_SelectColor>>* row =
        colour->type == Mode3_SelectColor_Type::Up     ? &colorsUP
        : colour->type == Mode3_SelectColor_Type::Down ? &colorsDown
                                                       : nullptr;
    // An additional button belongs to neither row and is passed over without an error.
    if (!row) return;
    // Adding a button twice has no effect. Order matters, as OpenMixingGame picks the first of
    // each row.
    if (std::none_of(row->begin(), row->end(), [&](auto& h) { return h.get() == colour; }))
        row->push_back(colour);
}

// Searches both rows without asking the button's type, and clears out handles that no longer point
// to a button.
void PainterGame::RemoveRowButton(core::ColourButtonApi& button) {
    for (auto* row : {&colorsUP, &colorsDown}) {
        std::erase_if(*row, [&button](const engine::Handle<Mode3_SelectColor>& h) {
            return !h || h.get() == &button;
        });
    }
}

// Ends the choosing of colours: the brush starts to paint, the play screen's buttons come back and
// the third colour can be opened.
void PainterGame::BtnStart() {
    Show(mode3_mixingGame.get(), false);
    Show(mixingStarted.get(), true);
    if (painter) painter->SetDrawModeBrush();
    ShowPlayScreenButtons(true);
    Show(btnOpenThirdColorSelect.get(), true);
    outside::ShowPlusButtons(false);
}

void PainterGame::OpenThirdColorSelect() {
    // Other panels are closed first, so they do not overlap the colour choice.
    outside::CloseScreenPanels();
    Show(thirdColorSelect.get(), true);
    if (selectMode3) selectMode3->Load();
    outside::ShowPlusButtons(true);
}

void PainterGame::CloseThirdColorSelect() {
    Show(thirdColorSelect.get(), false);
    outside::ShowPlusButtons(false);
}

void PainterGame::AddThirdColor(glm::vec4 clr) {
    // Closing here also hides the plus buttons, so choosing a colour and cancelling leave the
    // screen the same.
    CloseThirdColorSelect();
    if (PictureManager* pictures = PictureManager::Instance()) pictures->AddThirdColor(clr);
}

// ---- plain painting ----------------------------------------------------------------------------

void PainterGame::ShowColorCircle() {
    Show(colorCircle.get(), true);
    // The brush rests while the panel is open, so a touch on it leaves no paint; CloseColorCircle
    // wakes it again. The width slider works the same way.
    if (painter) painter->SetDrawModeShapes();
}

void PainterGame::CloseColorCircle() {
    Show(colorCircle.get(), false);
    if (painter) painter->SetDrawModeBrush();
}

void PainterGame::ShowWidthSlider() {
    Show(widthSlider.get(), true);
    if (painter) painter->SetDrawModeShapes();
}

void PainterGame::CloseWidthSlider() {
    Show(widthSlider.get(), false);
    if (painter) painter->SetDrawModeBrush();
}

void PainterGame::ToggleWebcam() {
    // The old state decides everything below. Turning the camera on rests the brush, shows the
    // camera controls and hides the painting ones; turning it off does the reverse.
    const bool wasOn = webCamActive;
    webCamActive = !webCamActive;
    if (painter) wasOn ? painter->SetDrawModeBrush() : painter->SetDrawModeShapes();
    for (auto& o : webcamControls) Show(o.get(), !wasOn);
    for (auto& o : paintControls) Show(o.get(), wasOn);
}

void PainterGame::BtnUndo() {
    if (painter) painter->Undo();
}

void PainterGame::BtnFill() {
    if (!painter) return;
    // Any tool other than Fill becomes Fill, and a second press always gives Stroke.
    painter->tool = painter->tool == PaintTool::Fill ? PaintTool::Stroke : PaintTool::Fill;
}

void PainterGame::LoadLevel(const std::vector<int>& menuArgs) {
    // With no arguments the level stays as it was.
    if (!menuArgs.empty()) levelIndex = menuArgs.front();
    // Time runs at normal speed again even if it was slowed or stopped before.
    world().time().timeScale = 1;
}

// ---- pictures ----------------------------------------------------------------------------------

void PainterGame::SwitchOffObjects(bool active) {
    for (auto& o : switchoffObjects) Show(o.get(), active);
}

void PainterGame::MakeToast(const std::string& message) {
    // Without a container the message is dropped, so a caller that needs a trace must log it as
    // well.
    if (toastContainer) core::ShowToast(*toastContainer, message, toastHoldTime);
}

void PainterGame::CapturePicture() {
    // The flag stays set through the wait at the end of Capture, so presses during that time are
    // ignored too.
    if (isProcessing) return;
    StartRoutine(Capture(), "Capture");
}

engine::Routine PainterGame::Capture() {
    // Hidden before the wait for the end of the frame, so the frame that is read is drawn without
    // them.
    SwitchOffObjects(false);
    outside::PlayCaptureSound(world());
    isProcessing = true;
    co_await engine::WaitEndOfFrame{};

    const std::string fileName = rules::CaptureFileName(productName, core::Now());
    const std::filesystem::path folder = productName.empty() ? pathStart : pathStart / productName;
    // Empty means success. Each stage that fails puts its reason here, and one place below reports
    // it.
    std::string failure;
    engine::ScreenReader* reader = engine::ScreenCaptureHost::Find(world());
    const std::shared_ptr<engine::Texture2D> screen = reader ? reader->ReadScreen() : nullptr;
    const engine::PictureFolders* folders = engine::GalleryFolder::Of(world());
    // The screen is checked first, so its reason is the one given when the folder is missing too.
    if (!screen) {
        failure = "the screen could not be read";
    } else if (!folders || pathStart.empty()) {
        failure = "there is no pictures folder";
    } else {
        const SavedPicture saved =
            SavePicture(screen->EncodePng(), folders->staging, folder, fileName);
        if (!saved.saved) failure = saved.reason;
    }
    if (failure.empty()) {
        MakeToast(outside::Text("Painter_CaptureSaved", "Capture image at") + " " +
                  folder.string());
    } else {
        // The log gets the full path and the reason, while the player sees only a general message.
        engine::log::Error("The picture " + (folder / fileName).string() +
                           " was not saved: " + failure);
        MakeToast(outside::Text("Painter_CaptureFailed", "The picture could not be saved"));
    }
    // The objects stay hidden for this time after a failure as well as after a success.
    co_await engine::WaitRealSeconds{kCaptureSeconds};
    isProcessing = false;
    SwitchOffObjects(true);
}

}  // namespace paint_photo
