#pragma once
// Plays a local video file into a texture on real time: a worker thread decodes a few frames
// ahead, and each frame the player shows the last frame whose time has come, counting real
// seconds, so it plays on while the game stands still (time scale 0). It waits for a frame the
// worker still owes, so a run on a fixed frame time shows the same frames every time.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/component.h"
#include "engine/platform/video.h"
#include "engine/render/texture2d.h"

namespace engine {

class VideoPlayer final : public Component {
public:
    std::filesystem::path source;
    bool loop = true;

    ~VideoPlayer() override;

    void OnDisable() override { Stop(); }
    void Update() override;

    // From the first frame; false (with the reason logged) when the source cannot be played.
    bool Play();
    void Stop();
    bool isPlaying() const { return worker_.joinable(); }

    // The frame on show, made at the video's size by Play.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Frames shown since Play, and the clip time of the one on show.
    int framesShown() const { return framesShown_; }
    double shownTime() const { return shownTime_; }
    double playTime() const { return playTime_; }

private:
    void Decode(std::unique_ptr<VideoDecoder> decoder);
    void Show(const VideoFrame& frame);

    static constexpr size_t kFramesAhead = 6;

    std::shared_ptr<Texture2D> texture_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<VideoFrame> frames_;
    bool stop_ = false;
    bool finished_ = false;
    double playTime_ = 0;
    double shownTime_ = -1;
    int framesShown_ = 0;
    std::vector<glm::u8vec4> flipped_;
};

}  // namespace engine
