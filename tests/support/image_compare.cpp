/*
 * Compares pictures pixel by pixel and checks them against references in the source tree.
 * ExpectMatchesReference either records the picture or reads the reference, compares the two and,
 * on a mismatch, leaves pictures on disk to look at.
 */
#include "tests/support/image_compare.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/support/files.h"

namespace test_support {

Comparison Compare(const engine::Texture2D& actual, const engine::Texture2D& expected,
                   int tolerance) {
    Comparison c;
    c.sameSize = actual.width() == expected.width() && actual.height() == expected.height();
    c.total = static_cast<size_t>(actual.width()) * actual.height();
    if (!c.sameSize) {
        // Pictures of different sizes have no pixel pairing, so all of the actual picture counts
        // as differing, and `difference` stays null. Callers must check it before use.
        c.differing = c.total;
        return c;
    }
    c.difference = engine::Texture2D::Create(actual.width(), actual.height());
    std::vector<glm::u8vec4> marks(c.total);
    const auto a = actual.pixels32();
    const auto e = expected.pixels32();
    for (size_t i = 0; i < c.total; ++i) {
        bool differs = false;
        // Alpha counts like the colours. The limit is inclusive: with a tolerance of 4, 100
        // against 104 is equal and 100 against 105 differs.
        for (int ch = 0; ch < 4; ++ch)
            differs |= std::abs(int(a[i][ch]) - int(e[i][ch])) > tolerance;
        // Dividing the sum of three channels by 6 gives half their average, so white (765) becomes
        // 127 and the red marks stand out even on bright pictures.
        const auto grey = static_cast<uint8_t>((a[i].r + a[i].g + a[i].b) / 6);
        marks[i] = differs ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(grey, grey, grey, 255);
        c.differing += differs;
    }
    c.difference->SetPixels32(marks);
    return c;
}

bool Matches(const Comparison& c, double maxDifferingFraction) {
    // At the default 0.005, a 200 by 100 picture may have 100 differing pixels but not 101. Two
    // empty pictures do not match, since their fraction is 1.0.
    return c.sameSize && c.differingFraction() <= maxDifferingFraction;
}

std::shared_ptr<engine::Texture2D> ReadPng(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    if (bytes.empty()) return nullptr;
    return engine::Texture2D::DecodePng(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool WritePng(const engine::Texture2D& picture, const std::filesystem::path& file) {
    const std::vector<uint8_t> png = picture.EncodePng();
    return WriteFile(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

void ExpectMatchesReference(const engine::Texture2D& picture, std::string_view references,
                            const std::string& name) {
    const std::filesystem::path reference = SourcePath(references) / (name + ".png");
    // Only the exact value "1" records; "true" or an empty value still compares.
    if (const char* bless = std::getenv("SQUISH_BLESS"); bless && std::string(bless) == "1") {
        std::filesystem::create_directories(reference.parent_path());
        ASSERT_TRUE(WritePng(picture, reference)) << "could not write " << reference;
        std::printf("recorded %s\n", reference.c_str());
        return;
    }
    const auto expected = ReadPng(reference);
    // ASSERT_TRUE leaves only this function, so the calling test goes on after a missing reference
    // unless it checks for the failure itself.
    ASSERT_TRUE(expected) << "no reference picture " << reference
                          << "; record one with SQUISH_BLESS=1";
    const Comparison c = Compare(picture, *expected);
    if (Matches(c)) return;

    // Made absolute so that the paths in the failure message can be found whatever folder the
    // tests ran in.
    const std::filesystem::path failures = std::filesystem::absolute("screenshot_failures");
    std::filesystem::create_directories(failures);
    const std::filesystem::path actualPath = failures / (name + ".actual.png");
    const std::filesystem::path differencePath = failures / (name + ".difference.png");
    WritePng(picture, actualPath);
    if (c.difference) WritePng(*c.difference, differencePath);
    ADD_FAILURE() << name << ": " << c.differing << " of " << c.total << " pixels differ ("
                  << c.differingFraction() * 100.0 << " %, at most "
                  << kMaxDifferingFraction * 100.0 << " % may)"
                  << (c.sameSize ? "" : "; the sizes differ")
                  << "\n  actual: " << actualPath.string()
                  << (c.difference ? "\n  difference: " + differencePath.string() : "");
}

}  // namespace test_support
