/*
 * Keeps one GL texture per engine picture, with colours premultiplied by alpha as they are
 * uploaded. Get finds or creates the entry and calls Upload when version, filter or wrap differ;
 * Upload sends the whole picture or, through UploadRegion, just the changed rectangle. Entries
 * hold their picture weakly, so Sweep can free textures whose picture is gone. The two scratch
 * vectors are reused between uploads.
 */
#include "platform/sdl/gl_texture_cache.h"

#include <algorithm>

namespace platform {
namespace {

// Null when every pixel is opaque, so the common picture goes up as it is.
const glm::u8vec4* Premultiply(std::span<const glm::u8vec4> pixels,
                               std::vector<glm::u8vec4>& scratch) {
    const bool opaque =
        std::all_of(pixels.begin(), pixels.end(), [](glm::u8vec4 p) { return p.a == 255; });
    if (opaque) return nullptr;
    scratch.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), scratch.begin(), [](glm::u8vec4 p) {
        // Adding 127 rounds to the nearest value: c = 3, a = 128 gives (384 + 127) / 255 = 2,
        // where plain division gives 1. The product is computed as int, so it cannot overflow a
        // byte.
        auto scale = [a = p.a](uint8_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
        return glm::u8vec4(scale(p.r), scale(p.g), scale(p.b), p.a);
    });
    // Points into scratch, so it holds only until the next call with the same vector.
    return scratch.data();
}

}  // namespace

GlTextureCache::GlTextureCache() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps; with only level 0 the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [source, entry] : entries_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return white_;
    Entry& entry = entries_[texture.get()];
    // A new picture may reuse the address of one that is gone.
    if (entry.source.owner_before(texture) || texture.owner_before(entry.source)) {
        // Ownership is compared, which works even after the old picture has expired. A brand-new
        // entry also lands here; deleting name 0 does nothing. The reset forgets the old version
        // and size along with the name.
        glDeleteTextures(1, &entry.name);
        entry = Entry{};
    }
    if (!entry.name) {
        entry.source = texture;
        glGenTextures(1, &entry.name);
    }
    // Filter and wrap are compared separately, so changing either takes effect even if the version
    // stands still.
    if (entry.version != texture->version() || entry.filter != texture->filterMode ||
        entry.wrap != texture->wrapMode) {
        Upload(*texture, entry);
    }
    return entry.name;
}

void GlTextureCache::Upload(const engine::Texture2D& texture, Entry& entry) {
    glBindTexture(GL_TEXTURE_2D, entry.name);
    const glm::ivec2 size(texture.width(), texture.height());
    // Rows run bottom up in both the picture and GL, so no flip is needed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A partial update needs storage of the same size, so a resized picture goes up whole.
    const std::optional<engine::PixelRegion> changed =
        size == entry.size ? texture.ChangedSince(entry.version) : std::nullopt;
    // Three outcomes: a filled region uploads that part, an empty one uploads no pixels and just
    // sets the parameters below, and no region at all uploads everything.
    if (changed && !changed->empty()) {
        UploadRegion(texture, *changed);
    } else if (!changed) {
        const glm::u8vec4* data = Premultiply(texture.pixels32(), premultiplied_);
        // Null means fully opaque, so the picture's own pixels serve unchanged.
        if (!data) data = texture.pixels32().data();
        if (size == entry.size) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            data);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         data);
        }
    }
    const bool point = texture.filterMode == engine::FilterMode::Point;
    const GLint wrap = texture.wrapMode == engine::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    entry.version = texture.version();
    entry.size = size;
    entry.filter = texture.filterMode;
    entry.wrap = texture.wrapMode;
}

void GlTextureCache::UploadRegion(const engine::Texture2D& texture,
                                  const engine::PixelRegion& region) {
    // GL reads the rows back to back, so the rectangle is first packed without the rest of each
    // picture row.
    region_.resize(static_cast<size_t>(region.width) * region.height);
    const std::span<const glm::u8vec4> pixels = texture.pixels32();
    for (int row = 0; row < region.height; ++row) {
        // For a picture 64 wide and a region at x = 3, y = 2, row 1 starts at (2 + 1) * 64 + 3 =
        // 195.
        const auto from =
            pixels.begin() + static_cast<ptrdiff_t>(region.y + row) * texture.width() + region.x;
        std::copy(from, from + region.width,
                  region_.begin() + static_cast<ptrdiff_t>(row) * region.width);
    }
    // Each pixel depends on its own alpha alone, so a region comes out the same as in a full
    // upload.
    const glm::u8vec4* data = Premultiply(region_, premultiplied_);
    if (!data) data = region_.data();
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, data);
}

void GlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.name);
        // erase invalidates the iterator, so the loop goes on from the one it returns.
        it = entries_.erase(it);
    }
}

}  // namespace platform
