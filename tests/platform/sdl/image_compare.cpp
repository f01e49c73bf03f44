/*
 * Compares two pictures channel by channel, alpha included, and paints a picture of where they
 * differ; Matches then turns the counts into a verdict.
 */
#include "tests/platform/sdl/image_compare.h"

#include <cstdlib>

namespace testing_images {

Comparison Compare(const engine::Texture2D& actual, const engine::Texture2D& expected,
                   int tolerance) {
    Comparison c;
    c.sameSize = actual.width() == expected.width() && actual.height() == expected.height();
    c.total = static_cast<size_t>(actual.width()) * actual.height();
    if (!c.sameSize) {
        // All pixels count as differing and no difference picture is made, so callers must check
        // that pointer for null.
        c.differing = c.total;
        return c;
    }
    c.difference = engine::Texture2D::Create(actual.width(), actual.height());
    std::vector<glm::u8vec4> marks(c.total);
    const auto a = actual.pixels32();
    const auto e = expected.pixels32();
    for (size_t i = 0; i < c.total; ++i) {
        bool differs = false;
        for (int ch = 0; ch < 4; ++ch)
            differs |= std::abs(int(a[i][ch]) - int(e[i][ch])) > tolerance;
        // Dividing the sum of three channels by 6 halves the brightness: white becomes 127, and
        // the red marks stand out.
        const auto grey = static_cast<uint8_t>((a[i].r + a[i].g + a[i].b) / 6);
        marks[i] = differs ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(grey, grey, grey, 255);
        c.differing += differs;
    }
    c.difference->SetPixels32(marks);
    return c;
}

bool Matches(const Comparison& c, double maxDifferingFraction) {
    return c.sameSize && c.differingFraction() <= maxDifferingFraction;
}

}  // namespace testing_images
