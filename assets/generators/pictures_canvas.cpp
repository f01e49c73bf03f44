/*
 * Sets up an all-transparent canvas and converts the painted result to a straight-alpha texture,
 * choosing a colour even for pixels that nothing covered.
 */
#include "assets/generators/pictures_canvas.h"

namespace assets {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(size_t(width) * height, glm::vec4(0)),
      under_(pixels_.size(), glm::vec4(0)) {}

std::shared_ptr<engine::Texture2D> Canvas::ToTexture() const {
    // Away from every shape, transparent pixels take the mean of the solid ones.
    glm::vec3 sum(0);
    float weight = 0;
    for (const glm::vec4& p : pixels_) {
        if (p.a > 0.5f) {
            sum += glm::vec3(p) / p.a;
            weight += 1;
        }
    }
    // With no pixel above half alpha there is no mean to take; white is used instead of dividing
    // by zero.
    const glm::vec3 mean = weight > 0 ? sum / weight : glm::vec3(1);

    std::vector<glm::u8vec4> straight(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const glm::vec4& p = pixels_[i];
        const glm::vec3 under = under_[i].a > 0 ? glm::vec3(under_[i]) : mean;
        // Dividing undoes the premultiplication: half-covered red is stored as (0.5, 0, 0, 0.5)
        // and comes out as (1, 0, 0) with alpha 0.5.
        const glm::vec3 rgb = p.a > 1e-4f ? glm::vec3(p) / p.a : under;
        straight[i] = engine::ToColor32(glm::vec4(rgb, p.a));
    }
    auto texture = engine::Texture2D::Create(width_, height_);
    texture->SetPixels32(straight);
    texture->Apply();
    return texture;
}

}  // namespace assets
