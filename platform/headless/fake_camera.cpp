/*
 * Stands in for real cameras with generated frames. Open chooses a device and a frame size, Play
 * takes effect only while a device is open, and LatestFrame then draws a new numbered picture on
 * every call. The pattern depends on the frame number, the size and the device index alone, so
 * equal calls give equal pixels.
 */
#include "platform/headless/fake_camera.h"

#include <algorithm>

namespace platform {

std::string FakeCamera::DeviceName(int index) {
    return "Fake camera " + std::to_string(index);
}

bool FakeCamera::RequestPermission() {
    ++permissionRequests_;
    return permission_;
}

std::vector<engine::CameraDevice> FakeCamera::Devices() {
    std::vector<engine::CameraDevice> devices;
    // A denied permission lists nothing, in step with Open, which also refuses then.
    if (!permission_) return devices;
    for (int i = 0; i < deviceCount_; ++i) devices.push_back({DeviceName(i)});
    return devices;
}

bool FakeCamera::Open(const std::string& deviceName, int width, int height, int /*fps*/,
                      std::string& error) {
    if (!permission_) {
        error = "no permission";
        return false;
    }
    for (int i = 0; i < deviceCount_; ++i) {
        // An empty name takes the first device. With no devices the loop does not run and the call
        // ends in the error below.
        if (deviceName.empty() || deviceName == DeviceName(i)) {
            open_ = DeviceName(i);
            openIndex_ = i;
            // Each side is clamped by itself, so the aspect ratio may change: 4000 by 8 becomes
            // 1920 by 16.
            width_ = std::clamp(width, 16, 1920);
            height_ = std::clamp(height, 16, 1080);
            return true;
        }
    }
    error = "no camera named \"" + deviceName + "\"";
    return false;
}

void FakeCamera::Play() {
    if (!open_.empty()) playing_ = true;
}

void FakeCamera::Close() {
    open_.clear();
    playing_ = false;
}

bool FakeCamera::LatestFrame(uint64_t afterSequence, engine::CameraFrame& out) {
    if (!playing_) return false;
    ++sequence_;
    // The number must exceed the caller's last one to count as new: with 3 stored and 10 passed
    // in, 4 is too low and becomes 11.
    if (sequence_ <= afterSequence) sequence_ = afterSequence + 1;
    out.width = width_;
    out.height = height_;
    out.sequence = sequence_;
    out.rgb.resize(static_cast<size_t>(width_) * height_ * 3);
    // A diagonal of soft bands sliding along each frame, teal on camera 0 and orange on 1, with
    // a bright bar that marks the left edge (so a mirrored view shows it on the right).
    const int shift = static_cast<int>(sequence_ * 3);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            uint8_t* p = &out.rgb[(static_cast<size_t>(y) * width_ + x) * 3];
            // Bands are 24 pixels wide along x + y. On frame 1 the shift is 3, so on row 0 x = 60
            // gives 63 / 24 = 2, even and darker, while x = 80 gives 83 / 24 = 3, odd and lighter.
            const int band = ((x + y + shift) / 24) % 2;
            const uint8_t light = band ? 210 : 150;
            // At a width of 320 the bar covers 26 columns; the minimum width of 16 still leaves it
            // one.
            if (x < width_ / 12) {
                p[0] = p[1] = p[2] = 250;
            } else if (openIndex_ == 0) {
                p[0] = 40, p[1] = light, p[2] = static_cast<uint8_t>(light - 20);
            } else {
                p[0] = light, p[1] = static_cast<uint8_t>(light / 2), p[2] = 40;
            }
        }
    }
    return true;
}

}  // namespace platform
