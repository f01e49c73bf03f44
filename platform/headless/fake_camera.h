#pragma once
// Cameras for runs with no device: as many as asked (0, 1 or 2), with the permission granted or
// not, each showing a moving pattern of its own colour, a new frame every time the game asks.
// Tests read what the game asked of them.
#include <string>
#include <vector>

#include "engine/platform/camera.h"

namespace platform {

class FakeCamera final : public engine::CameraSource {
public:
    explicit FakeCamera(int deviceCount = 1, bool permission = true)
        : deviceCount_(deviceCount), permission_(permission) {}

    bool RequestPermission() override;
    std::vector<engine::CameraDevice> Devices() override;
    bool Open(const std::string& deviceName, int width, int height, int fps,
              std::string& error) override;
    void Play() override;
    void Stop() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }
    void Close() override;
    bool LatestFrame(uint64_t afterSequence, engine::CameraFrame& out) override;

    // The device now open ("" when none), how many times permission was asked, frames given.
    const std::string& openDevice() const { return open_; }
    int permissionRequests() const { return permissionRequests_; }
    uint64_t framesGiven() const { return sequence_; }
    // The first device's name is "Fake camera 0", the second's "Fake camera 1".
    static std::string DeviceName(int index);

private:
    int deviceCount_;
    bool permission_;
    int permissionRequests_ = 0;
    std::string open_;
    int openIndex_ = 0;
    int width_ = 0, height_ = 0;
    bool playing_ = false;
    uint64_t sequence_ = 0;
};

}  // namespace platform
