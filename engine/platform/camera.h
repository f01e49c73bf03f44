#pragma once
// The device's cameras as the game sees them: the permission to use them, their list, and a
// live picture at a size and rate asked for. Back ends deliver RGB frames from wherever they
// capture (a worker thread on a desktop); the game reads the newest one on the main thread
// through CameraTexture, which keeps it in a texture for the screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/world_system.h"

namespace engine {

class Texture2D;

struct CameraDevice {
    std::string name;
};

// 8-bit RGB, rows from the top, as cameras send them.
struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    // Counts up with each new frame of the open camera.
    uint64_t sequence = 0;
};

class CameraSource {
public:
    virtual ~CameraSource() = default;
    // Whether the game may use the cameras (asking the player where the platform asks).
    virtual bool RequestPermission() = 0;
    virtual std::vector<CameraDevice> Devices() = 0;
    // Opens the camera (the first for an empty name), ready to play; false with the reason in
    // `error`. The size and rate are asked for; the camera may give its nearest.
    virtual bool Open(const std::string& deviceName, int width, int height, int fps,
                      std::string& error) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Close() = 0;
    // The newest frame when it is newer than `afterSequence`; false otherwise.
    virtual bool LatestFrame(uint64_t afterSequence, CameraFrame& out) = 0;
};

class CameraHost final : public WorldSystem {
public:
    explicit CameraHost(std::unique_ptr<CameraSource> source) : source_(std::move(source)) {}
    CameraSource& source() { return *source_; }

    static CameraSource& Install(World& world, std::unique_ptr<CameraSource> source) {
        return world.AddSystem<CameraHost>(std::move(source))->source();
    }
    // Null when the back end installed none (a world with no cameras at all).
    static CameraSource* Find(const World& world) {
        CameraHost* host = world.GetSystem<CameraHost>();
        return host ? &host->source() : nullptr;
    }

private:
    std::unique_ptr<CameraSource> source_;
};

// The live picture of one camera as a texture, updated from the main thread.
class CameraTexture {
public:
    CameraTexture(CameraSource& source, std::string deviceName, int requestedWidth,
                  int requestedHeight, int requestedFPS);
    ~CameraTexture();
    CameraTexture(const CameraTexture&) = delete;
    CameraTexture& operator=(const CameraTexture&) = delete;

    const std::string& deviceName() const { return deviceName_; }
    // Opens the camera when it is not open yet, then plays; false (logged) when it cannot open.
    bool Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Closes the camera and plays the other one when this one was playing.
    bool ChangeDevice(const std::string& deviceName);
    // Takes the newest frame into the texture; true when it changed.
    bool Update();
    // Null until the first frame.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

private:
    CameraSource& source_;
    std::string deviceName_;
    int width_, height_, fps_;
    bool open_ = false;
    bool playing_ = false;
    uint64_t sequence_ = 0;
    CameraFrame frame_;
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
