#pragma once
// A picture held as RGBA8 pixels on the CPU, rows from the bottom up, so pixel (0, 0) is the
// bottom-left corner and texture coordinate (0, 0) lands on it. Edits collect on the CPU side;
// Apply() marks them for the renderer to upload (it compares version()).
//
// Sizes are 1 to kMaxSize on each side. PNG data is checked chunk by chunk before decoding, so a
// truncated or oversized file is refused with a logged error instead of being half read.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/data_version.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// A rectangle of whole pixels; empty when either side is 0 or less.
struct PixelRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    // The smallest region holding both (an empty one adds nothing).
    PixelRegion United(const PixelRegion& other) const;
    // The part inside a width x height picture.
    PixelRegion ClippedTo(int pictureWidth, int pictureHeight) const;
    bool operator==(const PixelRegion&) const = default;
};
enum class WrapMode { Clamp, Repeat };

class Texture2D {
public:
    static constexpr int kMaxSize = 4096;

    // Null (and a logged error) for a size outside 1 to kMaxSize. Pixels start transparent black.
    static std::shared_ptr<Texture2D> Create(int width, int height);
    // Null (and a logged error) for data that is not a whole PNG within the size cap.
    static std::shared_ptr<Texture2D> DecodePng(std::span<const uint8_t> data);
    // The same for JPEG data; the size is checked from the header before decoding.
    static std::shared_ptr<Texture2D> DecodeJpeg(std::span<const uint8_t> data);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    int width() const { return width_; }
    int height() const { return height_; }

    // Coordinates outside the texture follow the wrap mode on reads; writes outside are ignored,
    // since a brush at the edge of a canvas overlaps it as a matter of course.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // Bilinear at texture coordinates (0 to 1 across), whatever the filter mode.
    glm::vec4 GetPixelBilinear(float u, float v) const;
    // Whole-texture writes: width * height values, bottom row first; other lengths are refused.
    bool SetPixels(std::span<const glm::vec4> colors);
    bool SetPixels32(std::span<const glm::u8vec4> colors);
    void Fill(const glm::vec4& color);
    std::span<const glm::u8vec4> pixels32() const { return pixels_; }
    // For code that writes many pixels a frame (a painting canvas); Apply or ApplyRegion after.
    std::span<glm::u8vec4> mutablePixels32() { return pixels_; }

    // New size with transparent black pixels; refused (false, logged) outside the size cap.
    bool Resize(int width, int height);
    // Marks the CPU pixels for upload.
    void Apply();
    // Marks only this part for upload, so a brush stroke sends a few rows, not the picture.
    void ApplyRegion(const PixelRegion& region);
    uint64_t version() const { return version_; }
    // What changed after `version` (an empty region when nothing did), or nullopt when the whole
    // picture must go up again: it was applied whole since, or `version` is too old to tell.
    std::optional<PixelRegion> ChangedSince(uint64_t version) const;

    std::vector<uint8_t> EncodePng() const;

private:
    Texture2D(int width, int height);
    static bool CheckSize(int width, int height);
    glm::u8vec4 Texel(int x, int y) const;

    int width_;
    int height_;
    std::vector<glm::u8vec4> pixels_;
    uint64_t version_ = NextDataVersion();
    // The regions applied since the last whole Apply, oldest first, a few at most.
    struct AppliedRegion {
        uint64_t before;
        PixelRegion region;
    };
    std::vector<AppliedRegion> regions_;
};

// 8-bit channels from [0, 1] floats (clamped, rounded; NaN gives 0) and back.
glm::u8vec4 ToColor32(const glm::vec4& color);
glm::vec4 FromColor32(const glm::u8vec4& color);

}  // namespace engine
