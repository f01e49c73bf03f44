// The V4L2 cameras over a device folder of the test's own: no test machine has a camera, so
// these check what the game sees when there is none. A real camera was tried by hand.
#include "platform/sdl/v4l2_camera.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace {

TEST(V4l2CameraTest, AnEmptyDeviceFolderHasNoCameraAndOpensNone) {
    test_support::TempFolder dev;
    platform::V4l2Camera cameras(dev.path());
    EXPECT_TRUE(cameras.RequestPermission()) << "nothing refused: there is just nothing";
    EXPECT_TRUE(cameras.Devices().empty());
    std::string error;
    EXPECT_FALSE(cameras.Open("", 320, 240, 24, error));
    EXPECT_EQ(error, "no camera found");
    engine::CameraFrame frame;
    EXPECT_FALSE(cameras.LatestFrame(0, frame));
    EXPECT_FALSE(cameras.IsPlaying());
}

TEST(V4l2CameraTest, NodesThatAreNoCaptureDevicesAreNotListed) {
    test_support::TempFolder dev;
    // A file named as a node answers no capability query; other names are not looked at.
    ASSERT_TRUE(test_support::WriteFile(dev / "video0", "not a device"));
    ASSERT_TRUE(test_support::WriteFile(dev / "videoX", "not a node name"));
    platform::V4l2Camera cameras(dev.path());
    EXPECT_TRUE(cameras.Devices().empty());
    std::string error;
    EXPECT_FALSE(cameras.Open("", 320, 240, 24, error));
}

}  // namespace
