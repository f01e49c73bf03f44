#pragma once
// The picture on the screen, for the screenshots the game saves. The back end installs the
// reader: the GL frame buffer on a desktop or phone, a fixed picture headless. The picture is
// the frame drawn last, so read it from a routine that waited for the end of the frame.
#include <memory>

#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "engine/render/texture2d.h"

namespace engine {

class ScreenReader {
public:
    virtual ~ScreenReader() = default;
    // Screen-sized and opaque; null (with a log line) when nothing can be read.
    virtual std::shared_ptr<Texture2D> ReadScreen() = 0;
};

class ScreenCaptureHost final : public WorldSystem {
public:
    explicit ScreenCaptureHost(std::unique_ptr<ScreenReader> reader) : reader_(std::move(reader)) {}

    ScreenReader& reader() { return *reader_; }

    static ScreenReader& Install(World& world, std::unique_ptr<ScreenReader> reader) {
        return world.AddSystem<ScreenCaptureHost>(std::move(reader))->reader();
    }
    // Null when the back end installed none.
    static ScreenReader* Find(const World& world) {
        ScreenCaptureHost* host = world.GetSystem<ScreenCaptureHost>();
        return host ? &host->reader() : nullptr;
    }

private:
    std::unique_ptr<ScreenReader> reader_;
};

}  // namespace engine
