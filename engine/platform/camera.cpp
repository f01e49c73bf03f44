/*
 * Carries frames from a camera source into a texture. Play opens the device on demand and starts
 * it; after that, each Update polls for a newer frame, checks its size, and copies it in. Stop
 * leaves the device open, so a later Play resumes without reopening.
 */
#include "engine/platform/camera.h"

#include "engine/core/log.h"
#include "engine/render/texture2d.h"

namespace engine {

CameraTexture::CameraTexture(CameraSource& source, std::string deviceName, int requestedWidth,
                             int requestedHeight, int requestedFPS)
    : source_(source),
      deviceName_(std::move(deviceName)),
      width_(requestedWidth),
      height_(requestedHeight),
      fps_(requestedFPS) {}

CameraTexture::~CameraTexture() {
    if (open_) source_.Close();
}

bool CameraTexture::Play() {
    if (!open_) {
        std::string error;
        if (!source_.Open(deviceName_, width_, height_, fps_, error)) {
            log::Warning("The camera \"" + deviceName_ + "\" cannot be opened: " + error);
            return false;
        }
        open_ = true;
        // Frame numbers belong to the open camera, so one left from an earlier opening could make
        // new frames look old.
        sequence_ = 0;
    }
    source_.Play();
    playing_ = true;
    return true;
}

void CameraTexture::Stop() {
    if (open_) source_.Stop();
    playing_ = false;
}

bool CameraTexture::ChangeDevice(const std::string& deviceName) {
    // Read before Stop, which clears playing_. If nothing was playing, the new device stays
    // unopened until Play and the result is true.
    const bool wasPlaying = playing_;
    Stop();
    if (open_) source_.Close();
    open_ = false;
    deviceName_ = deviceName;
    return !wasPlaying || Play();
}

bool CameraTexture::Update() {
    if (!playing_ || !source_.LatestFrame(sequence_, frame_)) return false;
    const size_t expected = static_cast<size_t>(frame_.width) * frame_.height * 3;
    // The copy below trusts these sizes: a 640 by 480 frame must hold exactly 921600 bytes.
    if (frame_.width <= 0 || frame_.height <= 0 || frame_.rgb.size() != expected) return false;
    sequence_ = frame_.sequence;
    if (!texture_ || texture_->width() != frame_.width || texture_->height() != frame_.height) {
        texture_ = Texture2D::Create(frame_.width, frame_.height);
        if (!texture_) return false;
        texture_->name = "Camera " + deviceName_;
    }
    std::span<glm::u8vec4> pixels = texture_->mutablePixels32();
    for (int y = 0; y < frame_.height; ++y) {
        const uint8_t* row = frame_.rgb.data() + static_cast<size_t>(y) * frame_.width * 3;
        // Flips the picture vertically: with height 480, source row 0 lands in texture row 479.
        glm::u8vec4* out =
            pixels.data() + static_cast<size_t>(frame_.height - 1 - y) * frame_.width;
        for (int x = 0; x < frame_.width; ++x)
            out[x] = glm::u8vec4(row[3 * x], row[3 * x + 1], row[3 * x + 2], 255);
    }
    texture_->Apply();
    return true;
}

}  // namespace engine
