/*
 * Builds sprites from checked input and converts their pixel rectangle into texture coordinates
 * and local units. Both Create overloads end in the same checks, and a sprite's geometry has no
 * setters, so uvRect() and bounds() can divide by the texture size and pixels per unit without
 * checking again.
 */
#include "engine/render/sprite.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       glm::vec2 pivot, float pixelsPerUnit, glm::vec4 border) {
    if (!texture) {
        log::Error("Sprite without a texture; refused");
        return nullptr;
    }
    // Comparisons with NaN are false, so a NaN in the rectangle is refused too. Touching the
    // texture's far edge is allowed.
    const bool inside = rect.x >= 0.0f && rect.y >= 0.0f && rect.width > 0.0f &&
                        rect.height > 0.0f && rect.x + rect.width <= texture->width() &&
                        rect.y + rect.height <= texture->height();
    if (!inside) {
        log::Error("Sprite rectangle " + std::to_string(rect.x) + ", " + std::to_string(rect.y) +
                   ", " + std::to_string(rect.width) + " x " + std::to_string(rect.height) +
                   " is not inside its " + std::to_string(texture->width()) + " x " +
                   std::to_string(texture->height()) + " texture; refused");
        return nullptr;
    }
    // Written as a negated comparison so that NaN fails it. The pivot only has to be finite; it
    // may lie outside 0 to 1, which puts the origin outside the picture.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit) || !std::isfinite(pivot.x) ||
        !std::isfinite(pivot.y)) {
        log::Error("Sprite needs a positive pixels per unit and a finite pivot; refused");
        return nullptr;
    }
    // Opposite borders may meet but not overlap: on a rectangle 10 pixels wide, left 4 and right 6
    // fit, left 5 and right 6 do not.
    const bool bordersFit = border.x >= 0.0f && border.y >= 0.0f && border.z >= 0.0f &&
                            border.w >= 0.0f && border.x + border.z <= rect.width &&
                            border.y + border.w <= rect.height;
    if (!bordersFit) {
        log::Error("Sprite slice borders do not fit its rectangle; refused");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // Goes through the full overload so the missing texture is logged there, before the size is
    // read below.
    if (!texture) return Create(nullptr, {});
    const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                     static_cast<float>(texture->height())};
    return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::White() {
    // Built on the first call and kept for the rest of the program. Every caller holds the same
    // object, so a change to its name or texture shows everywhere.
    static const std::shared_ptr<Sprite> white = [] {
        auto texture = Texture2D::Create(4, 4);
        texture->Fill(glm::vec4(1));
        texture->Apply();
        return Create(texture);
    }();
    return white;
}

Rect Sprite::uvRect() const {
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Bounds Sprite::bounds() const {
    const glm::vec2 size = rect_.size() / pixelsPerUnit_;
    // The pivot lands on the origin: 200 x 100 pixels at 100 per unit measure 2 x 1 units, and a
    // centred pivot puts the low corner at (-1, -0.5).
    const glm::vec2 lo = -pivot_ * size;
    return Bounds::FromMinMax(glm::vec3(lo, 0.0f), glm::vec3(lo + size, 0.0f));
}

}  // namespace engine
