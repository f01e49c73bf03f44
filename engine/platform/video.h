#pragma once
// Video files through FFmpeg (libavformat, libavcodec, libswscale): a decoder that hands out
// frames as RGBA, and the writer of the game's own promotion clip. Only local files are opened:
// the protocol allow-list is "file", so a path can never make the library reach the network or
// run anything.
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct VideoFrame {
    int width = 0;
    int height = 0;
    // Seconds from the start of the clip.
    double time = 0;
    // Four bytes a pixel, the top row first.
    std::vector<std::uint8_t> rgba;
};

class VideoDecoder {
public:
    // Empty, with the reason in error, when the file cannot be opened or holds no video stream.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file,
                                              std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;
    double frameRate() const;
    // Seconds; 0 when the file does not say.
    double duration() const;

    // The next frame; false at the end of the clip or on an error (then error() says which).
    bool Next(VideoFrame& frame);
    // Back to the first frame.
    bool Rewind();
    const std::string& error() const;

    struct Impl;

private:
    explicit VideoDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The promotion clip: `seconds` at `fps` of a light marker crossing a dark frame from left to
// right; silent. False, with the reason, when it cannot be written.
bool WriteMarkerClip(const std::filesystem::path& file, int width, int height, int fps,
                     double seconds, std::string& error);
// The marker's centre in frame k of n (pixels, top row 0), for whoever checks the clip.
glm::ivec2 MarkerCentre(int frame, int frameCount, int width, int height);
inline constexpr int kMarkerSize = 48;

}  // namespace engine
