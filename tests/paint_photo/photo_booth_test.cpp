// The photo booth over fake cameras: permission, no camera, one and two cameras and the switch
// between them; snaps into the photo slime; saved screens; the toast; what textures stay alive.
#include <gtest/gtest.h>

#include "core/ui_kit_toast.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "paint_photo/photo_views.h"
#include "tests/paint_photo/booth_fixture.h"

namespace {

using booth_test::BoothFixture;
using paint_photo::WebCamHandler;

// A rectangle whose left edge is greater than its right one reads the texture from right to left,
// which flips the picture.
bool Mirrored(const WebCamHandler& h) {
    return h.texture->uvRect.min.x > h.texture->uvRect.max.x;
}

TEST_F(BoothFixture, WithoutPermissionTheViewSaysSoAndSnappingIsOff) {
    // Two cameras are present, so whatever stays off here is off for want of permission and not of
    // a device.
    Open(2, false);
    EXPECT_EQ(handler->resultString, "no permission!");
    EXPECT_EQ(handler->statusLabel->text, "No permission for the camera");
    EXPECT_FALSE(handler->captureButton->activeSelf());
    // The capture button is hidden, so the test calls the methods directly: they must refuse by
    // themselves, without relying on the button.
    handler->SwitchModeCamera();
    EXPECT_EQ(camera->openDevice(), "");
    booth->CapturePicture();
    // A snap reaches the selection only after some frames, so an empty list proves something only
    // once these have run.
    runner.RunFrames(2);
    EXPECT_TRUE(selection->loads.empty());
}

TEST_F(BoothFixture, WithNoCameraTheViewSaysNoCameraFoundAndSwitchingDoesNothing) {
    Open(0);
    // A missing camera does not count as a problem in resultString; it shows in the label and the
    // two hidden buttons.
    EXPECT_EQ(handler->resultString, "no problems");
    EXPECT_EQ(handler->statusLabel->text, "No camera found");
    EXPECT_TRUE(handler->statusLabel->gameObject().activeSelf());
    EXPECT_FALSE(handler->captureButton->activeSelf());
    EXPECT_FALSE(handler->switchButton->activeSelf());
    handler->SwitchModeCamera();
    booth->CapturePicture();
    runner.RunFrames(2);
    EXPECT_TRUE(selection->loads.empty()) << "no snap without a picture";
}

TEST_F(BoothFixture, OneCameraPlaysUnmirroredAndSwitchingDoesNothing) {
    Open(1);
    EXPECT_EQ(camera->openDevice(), platform::FakeCamera::DeviceName(0));
    ASSERT_TRUE(handler->texture->texture) << "the live picture is on the view";
    EXPECT_EQ(handler->texture->texture->width(), 320);
    // The count is taken before the frames run, so a still picture that merely stays on the view
    // would fail.
    const uint64_t frames = camera->framesGiven();
    runner.RunFrames(3);
    EXPECT_GT(camera->framesGiven(), frames) << "the picture moves";
    // There is no second device to go to, so the open one, the front flag and the mirroring must
    // stay as they were.
    handler->SwitchModeCamera();
    EXPECT_EQ(camera->openDevice(), platform::FakeCamera::DeviceName(0));
    EXPECT_FALSE(handler->frontCamera);
    EXPECT_FALSE(Mirrored(*handler));
}

TEST_F(BoothFixture, TwoCamerasSwitchToTheSecondMirroredAndBackUnmirrored) {
    Open(2);
    EXPECT_TRUE(handler->switchButton->activeSelf());
    // Device 1 counts as the front camera and is shown mirrored. The second switch goes back from
    // it to device 0, so both the device and the flip have to be undone.
    handler->SwitchModeCamera();
    EXPECT_EQ(camera->openDevice(), platform::FakeCamera::DeviceName(1));
    EXPECT_TRUE(handler->frontCamera);
    EXPECT_TRUE(Mirrored(*handler));
    // Switching has to start the new device as well as select it.
    EXPECT_TRUE(camera->IsPlaying());
    handler->SwitchModeCamera();
    EXPECT_EQ(camera->openDevice(), platform::FakeCamera::DeviceName(0));
    EXPECT_FALSE(Mirrored(*handler));
}

TEST_F(BoothFixture, ClosingThePanelStopsTheCameraAndOpeningItPlaysAgain) {
    Open(1);
    booth->ClosePhotoPanel();
    runner.RunFrame();
    EXPECT_FALSE(camera->IsPlaying());
    booth->OpenPhotoPanel();
    runner.RunFrame();
    EXPECT_TRUE(camera->IsPlaying());
}

TEST_F(BoothFixture, TwoFastPressesMakeOnePhotoSlime) {
    Open(1);
    // No frame runs between the two presses, so the second arrives before the first snap is
    // through and must be dropped: one load and one achievement, not two.
    booth->CapturePicture();
    booth->CapturePicture();
    runner.RunFrames(3);
    ASSERT_EQ(selection->loads.size(), 1u);
    EXPECT_TRUE(selection->loads[0].canChangeTexture);
    EXPECT_EQ(achievements->photoSlimes, 1);
    EXPECT_EQ(paint_photo::UIScript::Instance()->basePhotoTexture, selection->worn);
    EXPECT_FALSE(booth->isProcessing);
    // If the busy state were not cleared after the first snap, this press would be dropped too and
    // the count would stay at one.
    booth->CapturePicture();
    runner.RunFrames(2);
    EXPECT_EQ(selection->loads.size(), 2u) << "the next press after it works";
}

TEST_F(BoothFixture, SavingTheScreenJoinsFolderAndNameAndToastsOnlyWhatWasSaved) {
    Open(1);
    // The product name becomes the start of the file name, so "Slime" must give a file that begins
    // with "Slime_".
    booth->productName = "Slime";
    booth->CaptureDonePicture();
    runner.RunFrames(2);
    std::vector<std::filesystem::path> saved;
    for (const auto& e : std::filesystem::directory_iterator(pictures.path()))
        saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].filename().string().rfind("Slime_", 0), 0u);
    engine::Object* toast = booth->toastContainer->Find("Toast/Text");
    ASSERT_TRUE(toast);
    // The toast has to show the path in the pictures folder, where the file ends up, not the one
    // in the staging folder.
    EXPECT_EQ(toast->GetComponent<engine::Label>()->text, "Capture image at " + saved[0].string());
    EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "nothing left in the data folder";
}

// Fades linearly from full to nothing in a second of real time, also with time stopped.
class BoothToast : public BoothFixture, public ::testing::WithParamInterface<float> {};

TEST_P(BoothToast, FadesOverOneSecondOfRealTime) {
    Open(1);
    // At a scale of 0 the scaled frame time is zero, so the toast can fade only if it counts real
    // time.
    world.time().timeScale = GetParam();
    booth->MakeToast("hello");
    engine::Object* toast = booth->toastContainer->Find("Toast");
    ASSERT_TRUE(toast);
    auto* widget = toast->GetComponent<engine::Widget>();
    // At sixty frames a second, one frame leaves an alpha of about 0.98, 31 frames about 0.48, and
    // 62 frames are past the end. The tolerance of 0.03 covers a frame more or less.
    runner.RunFrame();
    EXPECT_NEAR(widget->alpha(), 1, 0.03f);
    runner.RunFrames(30);
    EXPECT_NEAR(widget->alpha(), 0.5f, 0.03f);
    runner.RunFrames(31);
    // Looked up by name again, because the widget pointer must not be used once the toast is gone.
    EXPECT_FALSE(booth->toastContainer->Find("Toast")) << "gone after a second";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, BoothToast, ::testing::Values(1.0f, 0.0f));

}  // namespace
