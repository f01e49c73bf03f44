/*
 * Plays a video by letting a worker thread fill a bounded queue of decoded frames that Update
 * empties on the game's thread. The mutex guards the queue and the stop and finished flags, and
 * one condition variable wakes either side when they change. Play stops the previous worker before
 * it resets the shared state and starts a new one; Stop must join the worker before the player
 * goes away.
 */
#include "engine/platform/video_player.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

VideoPlayer::~VideoPlayer() {
    Stop();
}

bool VideoPlayer::Play() {
    Stop();
    std::string error;
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(source, error);
    if (!decoder) {
        log::Error("The video cannot play: " + error);
        return false;
    }
    if (!texture_ || texture_->width() != decoder->width() ||
        texture_->height() != decoder->height()) {
        texture_ = Texture2D::Create(decoder->width(), decoder->height());
        if (!texture_) return false;
        texture_->name = "Video";
    }
    // No worker runs at this point, so the shared fields are reset without the lock.
    playTime_ = 0;
    shownTime_ = -1;
    framesShown_ = 0;
    stop_ = false;
    finished_ = false;
    frames_.clear();
    worker_ = std::thread([this, d = std::move(decoder)]() mutable { Decode(std::move(d)); });
    return true;
}

void VideoPlayer::Stop() {
    if (!worker_.joinable()) return;
    {
        // Set under the lock, so the worker cannot miss it between testing its wait condition and
        // falling asleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
    frames_.clear();
}

// Loops add the clip's length to the times of the frames after the end, so time only grows.
void VideoPlayer::Decode(std::unique_ptr<VideoDecoder> decoder) {
    double offset = 0;
    double last = 0;
    const double step = 1.0 / std::max(1.0, decoder->frameRate());
    while (true) {
        VideoFrame frame;
        bool got = decoder->Next(frame);
        if (!got && loop && decoder->error().empty() && decoder->Rewind()) {
            // With 25 frames a second and a last frame at 9.96, the next round starts at 10.0.
            offset = last + step;
            got = decoder->Next(frame);
        }
        std::unique_lock lock(mutex_);
        if (!got) {
            if (!decoder->error().empty()) log::Error(decoder->error());
            finished_ = true;
            changed_.notify_all();
            return;
        }
        frame.time += offset;
        last = frame.time;
        changed_.wait(lock, [this] { return stop_ || frames_.size() < kFramesAhead; });
        if (stop_) return;
        frames_.push_back(std::move(frame));
        changed_.notify_all();
    }
}

void VideoPlayer::Update() {
    if (!worker_.joinable()) return;
    playTime_ += world().time().unscaledDeltaTime;
    std::optional<VideoFrame> due;
    {
        std::unique_lock lock(mutex_);
        // Takes the frames that are due and keeps the last: at play time 0.10 with frames at 0.04,
        // 0.08 and 0.12, it shows 0.08 and leaves 0.12 queued. An empty queue blocks until the
        // worker delivers or finishes.
        while (true) {
            if (!frames_.empty() && frames_.front().time <= playTime_) {
                due = std::move(frames_.front());
                frames_.pop_front();
                changed_.notify_all();
                continue;
            }
            if (!frames_.empty() || finished_) break;
            changed_.wait(lock, [this] { return !frames_.empty() || finished_; });
        }
    }
    if (due) Show(*due);
}

// The texture's rows run from the bottom up.
void VideoPlayer::Show(const VideoFrame& frame) {
    if (!texture_ || frame.width != texture_->width() || frame.height != texture_->height()) return;
    flipped_.resize(static_cast<size_t>(frame.width) * frame.height);
    const size_t row = static_cast<size_t>(frame.width) * 4;
    for (int y = 0; y < frame.height; ++y) {
        std::memcpy(&flipped_[static_cast<size_t>(frame.height - 1 - y) * frame.width],
                    frame.rgba.data() + row * y, row);
    }
    texture_->SetPixels32(flipped_);
    texture_->Apply();
    shownTime_ = frame.time;
    ++framesShown_;
}

}  // namespace engine
