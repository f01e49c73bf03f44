// The video decoder and player on the game's own promotion clip, written here with the same
// library.
#include "engine/platform/video.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/platform/video_player.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"
#include "tests/support/loopback_server.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kFps = 24;

// Luma-like brightness of a pixel of a decoded frame (top row 0).
int Brightness(const engine::VideoFrame& f, glm::ivec2 at) {
    const size_t i = (static_cast<size_t>(at.y) * f.width + at.x) * 4;
    return (f.rgba[i] + f.rgba[i + 1] + f.rgba[i + 2]) / 3;
}

class VideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::WriteMarkerClip(clip, kWidth, kHeight, kFps, 2.0, error)) << error;
    }

    test_support::TempFolder folder;
    std::filesystem::path clip = folder / "clip.avi";
};

TEST_F(VideoTest, TheClipDecodesToItsFramesWithTheMarkerWhereItWasDrawn) {
    std::string error;
    auto decoder = engine::VideoDecoder::Open(clip, error);
    ASSERT_NE(decoder, nullptr) << error;
    EXPECT_EQ(decoder->width(), kWidth);
    EXPECT_EQ(decoder->height(), kHeight);
    EXPECT_NEAR(decoder->frameRate(), kFps, 0.01);
    std::vector<engine::VideoFrame> frames;
    engine::VideoFrame frame;
    while (decoder->Next(frame)) frames.push_back(frame);
    EXPECT_TRUE(decoder->error().empty()) << decoder->error();
    ASSERT_EQ(frames.size(), 48u);
    for (int k : {0, 11, 30, 47}) {
        const engine::VideoFrame& f = frames[static_cast<size_t>(k)];
        SCOPED_TRACE(k);
        EXPECT_EQ(f.width, kWidth);
        EXPECT_NEAR(f.time, k / double(kFps), 1e-6);
        const glm::ivec2 marker = engine::MarkerCentre(k, 48, kWidth, kHeight);
        EXPECT_GT(Brightness(f, marker), 180);
        // Where the marker stands at the other end of its way, the ground is dark.
        const glm::ivec2 away = engine::MarkerCentre(47 - k, 48, kWidth, kHeight);
        EXPECT_LT(Brightness(f, away), 90);
    }
    ASSERT_TRUE(decoder->Rewind());
    ASSERT_TRUE(decoder->Next(frame));
    EXPECT_EQ(frame.time, 0);
}

TEST_F(VideoTest, OnlyLocalFilesOpen) {
    test_support::LoopbackServer server;
    std::string error;
    EXPECT_EQ(engine::VideoDecoder::Open(server.Url("clip.avi"), error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(server.requests(), 0) << "the player never reaches the network";
    ASSERT_TRUE(test_support::WriteFile(folder / "not_a_video.avi", "squish"));
    EXPECT_EQ(engine::VideoDecoder::Open(folder / "not_a_video.avi", error), nullptr);
    EXPECT_EQ(engine::VideoDecoder::Open(folder / "missing.avi", error), nullptr);
    EXPECT_NE(error.find("missing.avi"), std::string::npos) << error;
}

class VideoPlayerTest : public test_support::HeadlessTest {};

TEST_F(VideoPlayerTest, AfterTSecondsOfRealTimeItShowsTheFrameOfTEvenWhileTheGameStandsStill) {
    test_support::TempFolder folder;
    const auto clip = folder / "clip.avi";
    std::string error;
    ASSERT_TRUE(engine::WriteMarkerClip(clip, kWidth, kHeight, kFps, 2.0, error)) << error;
    auto* player = world.CreateObject("Player")->AddComponent<engine::VideoPlayer>();
    player->source = clip;
    world.time().timeScale = 0;
    ASSERT_TRUE(player->Play());
    runner.RunFrames(30);  // half a second
    EXPECT_NEAR(player->playTime(), 0.5, 1e-6);
    EXPECT_NEAR(player->shownTime(), 12.0 / kFps, 1e-6) << "frame 12 is due at 0.5 s";
    ASSERT_NE(player->texture(), nullptr);
    // The texture's rows run bottom up: the marker's row is the same, the middle of the frame.
    const glm::ivec2 marker = engine::MarkerCentre(12, 48, kWidth, kHeight);
    EXPECT_GT(player->texture()->GetPixel(marker.x, kHeight - 1 - marker.y).r, 0.7f);
    // Looping: the clip's two seconds and a quarter show frame 6 of the second round.
    runner.RunFrames(105);
    EXPECT_NEAR(player->shownTime(), 2.0 + 6.0 / kFps, 1e-6);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
