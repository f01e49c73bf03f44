// PNG reading and writing for textures. The chunk walk before decoding is what refuses a
// truncated file (the decoder itself accepts one that only lacks its end) and an oversized one
// before any pixel memory is taken.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Each byte is widened to unsigned 32 bits before its shift, which keeps the top byte out of the
// sign bit of an int. Bytes 0, 0, 1, 0 give 256.
uint32_t ReadBigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Checks the chunk layout and the size in the header; logs and returns false for anything else.
bool CheckPngLayout(std::span<const uint8_t> data) {
    if (data.size() < sizeof kSignature || std::memcmp(data.data(), kSignature, 8) != 0) {
        log::Error("Not PNG data (" + std::to_string(data.size()) + " bytes); refused");
        return false;
    }
    if (data.size() > static_cast<size_t>(INT_MAX)) {
        log::Error("PNG data of " + std::to_string(data.size()) + " bytes is too large; refused");
        return false;
    }
    size_t pos = sizeof kSignature;
    bool first = true;
    bool pictureData = false;
    while (data.size() - pos >= 12) {
        const uint32_t length = ReadBigEndian(&data[pos]);
        const uint8_t* type = &data[pos + 4];
        if (length > data.size() - pos - 12) break;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                log::Error("PNG data does not start with its header; refused");
                return false;
            }
            const uint32_t width = ReadBigEndian(&data[pos + 8]);
            const uint32_t height = ReadBigEndian(&data[pos + 12]);
            if (width == 0 || height == 0 || width > Texture2D::kMaxSize ||
                height > Texture2D::kMaxSize) {
                log::Error("PNG picture of " + std::to_string(width) + " x " +
                           std::to_string(height) + " is outside 1 to " +
                           std::to_string(Texture2D::kMaxSize) + "; refused");
                return false;
            }
            first = false;
        }
        // stb_image copies a first picture-data chunk that is empty from a buffer it has not
        // made yet (a null pointer); no encoder writes one, so such data is refused.
        if (std::memcmp(type, "IDAT", 4) == 0 && !pictureData) {
            if (length == 0) {
                log::Error("PNG data starts its picture with an empty chunk; refused");
                return false;
            }
            pictureData = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        pos += 12 + static_cast<size_t>(length);
    }
    log::Error("PNG data is truncated (" + std::to_string(data.size()) + " bytes); refused");
    return false;
}

// Callback for the PNG writer: context is the output vector, and each block is appended, so the
// result does not depend on how many blocks arrive.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// The layout check has to come first, as it bounds both the data length and the picture size
// before the decoder allocates.
std::shared_ptr<Texture2D> Texture2D::DecodePng(std::span<const uint8_t> data) {
    if (!CheckPngLayout(data)) return nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels makes the decoder expand grey or RGB pictures to RGBA, which the row
    // copy below needs. The channels variable receives the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width,
                                             &height, &channels, 4);
    if (!decoded) {
        log::Error(std::string("PNG data could not be decoded (") + stbi_failure_reason() +
                   "); refused");
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture = Create(width, height);
    // A refused texture skips the copy but still reaches the free below, so the decoder's buffer
    // is released either way.
    if (texture) {
        // PNG rows run from the top; ours from the bottom.
        const size_t row = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            // With a height of 3, decoded row 0 goes to row 2 and row 2 to row 0.
            std::memcpy(&texture->pixels_[static_cast<size_t>(height - 1 - y) * width],
                        decoded + row * y, row);
        }
    }
    stbi_image_free(decoded);
    return texture;
}

std::vector<uint8_t> Texture2D::EncodePng() const {
    // The flip is done in a temporary, which leaves the texture's own rows as they are.
    std::vector<glm::u8vec4> topFirst(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&topFirst[static_cast<size_t>(height_ - 1 - y) * width_],
                    &pixels_[static_cast<size_t>(y) * width_], static_cast<size_t>(width_) * 4);
    }
    std::vector<uint8_t> out;
    // The last argument is the distance between rows in bytes; the rows are packed, 4 bytes per
    // pixel.
    if (!stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, topFirst.data(),
                                width_ * 4)) {
        log::Error("Texture \"" + name + "\" could not be encoded as PNG");
        // On failure the caller gets an empty vector, never a partial file.
        out.clear();
    }
    return out;
}

}  // namespace engine
