/*
 * Keeps a picture's pixels in a row-major array and tells readers which part of it changed. Pixel
 * writes leave the version alone, so a series of edits needs one Apply or ApplyRegion at its end;
 * Resize calls Apply itself. A reader remembers the version it last saw and passes it to
 * ChangedSince to learn what to take again. Reads go through Texel, which applies the wrap mode,
 * while SetPixel ignores the wrap mode.
 */
#include "engine/render/texture2d.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

int Wrap(int i, int size, WrapMode mode) {
    if (mode == WrapMode::Clamp) return std::clamp(i, 0, size - 1);
    // The remainder of a negative number is negative or 0 in C++: for size 4, -1 gives -1 and
    // becomes 3, the last pixel.
    const int r = i % size;
    return r < 0 ? r + size : r;
}

// Older regions are forgotten: a reader that far behind takes the whole picture.
constexpr size_t kRegionHistory = 32;

}  // namespace

// The result can cover pixels that neither region holds: 2 x 2 at (0, 0) with 1 x 1 at (3, 3)
// gives 4 x 4 at (0, 0). Empty regions are handled first, since their position would otherwise
// stretch the result.
PixelRegion PixelRegion::United(const PixelRegion& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const int x0 = std::min(x, other.x), y0 = std::min(y, other.y);
    const int x1 = std::max(x + width, other.x + other.width);
    const int y1 = std::max(y + height, other.y + other.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Works on the edges, so a cut on the left also shortens the width: x = -2 with width 5 becomes x
// = 0 with width 3.
PixelRegion PixelRegion::ClippedTo(int pictureWidth, int pictureHeight) const {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, pictureWidth), y1 = std::min(y + height, pictureHeight);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

glm::u8vec4 ToColor32(const glm::vec4& color) {
    glm::u8vec4 out;
    for (int i = 0; i < 4; ++i) {
        const float c = color[i];
        // The comparison is false for NaN, which therefore gives 0.
        const float clamped = c > 0.0f ? std::min(c, 1.0f) : 0.0f;
        // Rounds to the nearest step rather than down: 0.5 gives 127.5 and is stored as 128.
        out[i] = static_cast<uint8_t>(std::lround(clamped * 255.0f));
    }
    return out;
}

// A stored colour comes back as the nearest of 256 steps, so 0.5 written and read again is about
// 0.502.
glm::vec4 FromColor32(const glm::u8vec4& color) {
    return glm::vec4(color) / 255.0f;
}

// Does not check the size; Create does so before it gets here.
Texture2D::Texture2D(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

bool Texture2D::CheckSize(int width, int height) {
    if (width >= 1 && height >= 1 && width <= kMaxSize && height <= kMaxSize) return true;
    log::Error("Texture size " + std::to_string(width) + " x " + std::to_string(height) +
               " is outside 1 to " + std::to_string(kMaxSize) + "; refused");
    return false;
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
    if (!CheckSize(width, height)) return nullptr;
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<Texture2D>(new Texture2D(width, height));
}

glm::u8vec4 Texture2D::Texel(int x, int y) const {
    return pixels_[static_cast<size_t>(Wrap(y, height_, wrapMode)) * width_ +
                   Wrap(x, width_, wrapMode)];
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    return FromColor32(Texel(x, y));
}

void Texture2D::SetPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = ToColor32(color);
}

glm::vec4 Texture2D::GetPixelBilinear(float u, float v) const {
    if (!std::isfinite(u) || !std::isfinite(v)) return glm::vec4(0.0f);
    // Texel centres sit at half-pixel offsets, so (0.5 / width) reads pixel 0 exactly.
    const float fx = u * width_ - 0.5f;
    const float fy = v * height_ - 0.5f;
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    // The fractions are taken before the coordinates are brought near, so they stay those of the
    // original point. At width 4, u = 0.5 gives fx = 1.5: texels 1 and 2, half of each.
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    // Far-out coordinates are brought near the texture first so the int conversion cannot
    // overflow; the texel they read is the same.
    const auto near = [this](float f, int size) {
        // Clamping to -1 and size, one step outside on each side, makes both neighbours read the
        // same edge texel. For Repeat, fmod keeps the sign, and Wrap later turns a negative index
        // into a valid one.
        const float s = static_cast<float>(size);
        return static_cast<int>(wrapMode == WrapMode::Clamp ? std::clamp(f, -1.0f, s)
                                                            : std::fmod(f, s));
    };
    const int x0 = near(x0f, width_);
    const int y0 = near(y0f, height_);
    const glm::vec4 a = GetPixel(x0, y0);
    const glm::vec4 b = GetPixel(x0 + 1, y0);
    const glm::vec4 c = GetPixel(x0, y0 + 1);
    const glm::vec4 d = GetPixel(x0 + 1, y0 + 1);
    return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), ty);
}

// Clearing the history makes ChangedSince answer nullopt for earlier versions, so their readers
// take the whole picture.
void Texture2D::Apply() {
    version_ = NextDataVersion();
    regions_.clear();
}

void Texture2D::ApplyRegion(const PixelRegion& region) {
    const PixelRegion clipped = region.ClippedTo(width_, height_);
    // A region wholly outside the picture leaves the version as it is, so no reader uploads
    // anything.
    if (clipped.empty()) return;
    if (regions_.size() == kRegionHistory) regions_.erase(regions_.begin());
    // The entry stores the version from before this change, so it must be added before version_
    // moves on.
    regions_.push_back({version_, clipped});
    version_ = NextDataVersion();
}

std::optional<PixelRegion> Texture2D::ChangedSince(uint64_t version) const {
    if (version == version_) return PixelRegion{};
    PixelRegion changed;
    // Walks from the newest region back, gathering them until it meets the change made right after
    // the reader's version. A reader two regions behind gets the union of both.
    for (auto it = regions_.rbegin(); it != regions_.rend(); ++it) {
        changed = changed.United(it->region);
        if (it->before == version) return changed;
    }
    return std::nullopt;
}

bool Texture2D::SetPixels(std::span<const glm::vec4> colors) {
    // The length is checked before anything is written, so a refused call leaves the pixels
    // unchanged.
    if (colors.size() != pixels_.size()) {
        log::Error("Texture \"" + name + "\": " + std::to_string(colors.size()) + " colours for " +
                   std::to_string(pixels_.size()) + " pixels; refused");
        return false;
    }
    std::transform(colors.begin(), colors.end(), pixels_.begin(), ToColor32);
    return true;
}

bool Texture2D::SetPixels32(std::span<const glm::u8vec4> colors) {
    if (colors.size() != pixels_.size()) {
        log::Error("Texture \"" + name + "\": " + std::to_string(colors.size()) + " colours for " +
                   std::to_string(pixels_.size()) + " pixels; refused");
        return false;
    }
    std::copy(colors.begin(), colors.end(), pixels_.begin());
    return true;
}

void Texture2D::Fill(const glm::vec4& color) {
    std::fill(pixels_.begin(), pixels_.end(), ToColor32(color));
}

bool Texture2D::Resize(int width, int height) {
    // A refused size leaves the picture and its version as they were.
    if (!CheckSize(width, height)) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, glm::u8vec4(0));
    // The recorded regions were clipped to the old size, so they are dropped and the whole picture
    // is marked.
    Apply();
    return true;
}

}  // namespace engine
