#pragma once
// The desktop's cameras through V4L2 with libv4l2, which converts whatever a camera sends into
// RGB. Capture nodes are the /dev/video* nodes whose capabilities say video capture with
// streaming; one opened camera streams from memory-mapped buffers on a worker thread, which
// keeps the newest frame for the main thread to take. A node the player may not open means no
// permission.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/camera.h"

namespace platform {

class V4l2Camera final : public engine::CameraSource {
public:
    explicit V4l2Camera(std::filesystem::path deviceFolder = "/dev");
    ~V4l2Camera() override;

    bool RequestPermission() override;
    std::vector<engine::CameraDevice> Devices() override;
    bool Open(const std::string& deviceName, int width, int height, int fps,
              std::string& error) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return streaming_; }
    void Close() override;
    bool LatestFrame(uint64_t afterSequence, engine::CameraFrame& out) override;

private:
    struct Node {
        std::filesystem::path path;
        std::string card;
    };
    struct Buffer {
        void* start = nullptr;
        size_t length = 0;
    };
    // Capture nodes with their names; `denied` counts the video nodes that could not be opened
    // for lack of rights.
    std::vector<Node> CaptureNodes(int* denied) const;
    void Capture();

    std::filesystem::path folder_;
    int fd_ = -1;
    std::vector<Buffer> buffers_;
    int width_ = 0, height_ = 0;
    std::atomic<bool> streaming_{false};
    std::atomic<bool> stopCapture_{false};
    std::thread worker_;
    std::mutex frameMutex_;
    engine::CameraFrame latest_;
};

}  // namespace platform
