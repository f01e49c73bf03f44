// Texture pixels, sampling and PNG reading and writing, JPEG reading, with the files that must
// be refused.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Texture2D;

// Gives six pixels that all differ, so a swapped row, column or channel shows up in a comparison.
// The white pixel with alpha 0 also catches code that drops the colour of transparent pixels.
std::shared_ptr<Texture2D> Checker() {
    auto t = Texture2D::Create(3, 2);
    t->SetPixel(0, 0, {1, 0, 0, 1});
    t->SetPixel(1, 0, {0, 1, 0, 1});
    t->SetPixel(2, 0, {0, 0, 1, 1});
    t->SetPixel(0, 1, {1, 1, 1, 0});
    t->SetPixel(1, 1, {0, 0, 0, 1});
    t->SetPixel(2, 1, {0.2f, 0.4f, 0.6f, 0.8f});
    return t;
}

TEST(TextureTest, PngRoundTripKeepsEveryPixelWithTheBottomRowFirst) {
    auto original = Checker();
    const std::vector<uint8_t> png = original->EncodePng();
    ASSERT_FALSE(png.empty());
    auto decoded = Texture2D::DecodePng(png);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->width(), 3);
    ASSERT_EQ(decoded->height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Pixels are stored row by row, so (2, 1) is at 1 * 3 + 2 = 5.
            EXPECT_EQ(decoded->pixels32()[y * 3 + x], original->pixels32()[y * 3 + x])
                << x << ", " << y;
        }
    }
}

// The parameter is the number of bytes cut from the end of a valid PNG.
class TruncatedPngTest : public ::testing::TestWithParam<size_t> {};

TEST_P(TruncatedPngTest, IsRefusedWithAMessage) {
    std::vector<uint8_t> png = Checker()->EncodePng();
    // The sizes are unsigned, so a cut longer than the file would wrap round to a huge size in the
    // resize below.
    ASSERT_GT(png.size(), GetParam());
    png.resize(png.size() - GetParam());
    LogCapture log;
    EXPECT_EQ(Texture2D::DecodePng(png), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart("truncated"));
}

// Bytes cut from the end: the end chunk's checksum only, the whole end chunk, most of the file.
INSTANTIATE_TEST_SUITE_P(Cuts, TruncatedPngTest, ::testing::Values(1u, 12u, 30u, 50u));

TEST(TextureTest, PngLargerThanTheCapIsRefusedBeforeDecoding) {
    std::vector<uint8_t> png = Checker()->EncodePng();
    // The header's width sits right after the signature and the chunk's length and type.
    const uint32_t width = Texture2D::kMaxSize + 1;
    // PNG stores numbers with the high byte first: 4097 is 0x1001, which gives the bytes 0, 0, 16,
    // 1.
    png[16] = width >> 24;
    png[17] = (width >> 16) & 0xFF;
    png[18] = (width >> 8) & 0xFF;
    png[19] = width & 0xFF;
    LogCapture log;
    EXPECT_EQ(Texture2D::DecodePng(png), nullptr);
    // The header's checksum is not recomputed after the edit, so this message appears only if the
    // size is reported despite a checksum that no longer matches.
    EXPECT_TRUE(log.Contains("PNG picture of 4097 x 2 is outside 1 to 4096; refused"));
}

// Found by the fuzzer: the decoder would copy an empty first picture chunk from a null buffer.
TEST(TextureTest, PngWhosePictureStartsWithAnEmptyChunkIsRefused) {
    std::vector<uint8_t> png = Checker()->EncodePng();
    // An empty IDAT chunk (length, type, checksum) right after the 25-byte header chunk.
    const uint8_t empty[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    png.insert(png.begin() + 33, std::begin(empty), std::end(empty));
    LogCapture log;
    EXPECT_EQ(Texture2D::DecodePng(png), nullptr);
    EXPECT_TRUE(log.Contains("PNG data starts its picture with an empty chunk; refused"));
}

// Found by the fuzzer: the JPEG decoder wrote a Huffman table of more than 256 codes past its
// room. Here the table's counts say 200 codes of 8 bits and 100 of 9.
TEST(TextureTest, JpegWithAHuffmanTableLargerThanItsRoomIsRefused) {
    std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x3F, 0x00};  // 319 bytes long
    const uint8_t counts[16] = {0, 0, 0, 0, 0, 0, 0, 200, 100};
    jpeg.insert(jpeg.end(), std::begin(counts), std::end(counts));
    jpeg.resize(jpeg.size() + 300, 0x01);  // the codes' values
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    LogCapture log;
    EXPECT_EQ(Texture2D::DecodeJpeg(jpeg), nullptr);
    EXPECT_TRUE(log.Contains(
        "JPEG data has a Huffman table of 300 codes, past the 256 a table holds; refused"));
}

// Found by the fuzzer: the JPEG decoder decoded a scan with a Huffman table no segment had
// defined, reading codes from memory it never wrote. One 1 x 1 grey frame, and its scan names
// DC and AC table 0 with no table segment before it.
TEST(TextureTest, JpegWhoseScanUsesATableNeverDefinedIsRefused) {
    const std::vector<uint8_t> jpeg = {
        0xFF, 0xD8,                                                              // start
        0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x11, 0x00,  // frame
        0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00,              // scan
        0x00, 0xFF, 0xD9};
    LogCapture log;
    EXPECT_EQ(Texture2D::DecodeJpeg(jpeg), nullptr);
    EXPECT_TRUE(
        log.Contains("JPEG data has a scan that uses a Huffman table never defined; refused"));
}

TEST(TextureTest, DataThatIsNoPngIsRefused) {
    LogCapture log;
    const std::vector<uint8_t> junk = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    EXPECT_EQ(Texture2D::DecodePng(junk), nullptr);
    // Empty input has no signature to read at all, and must give an error of its own like the junk
    // above.
    EXPECT_EQ(Texture2D::DecodePng({}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(TextureTest, SizesOutsideTheCapAreRefused) {
    LogCapture log;
    EXPECT_EQ(Texture2D::Create(4097, 16), nullptr);
    EXPECT_EQ(Texture2D::Create(0, 16), nullptr);
    // The cap itself is still allowed; 4096 passes where 4097 failed.
    auto t = Texture2D::Create(4096, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->Resize(16, 5000));
    // A refused resize leaves the old size in place. The errors counted next are the two failed
    // creations and this resize.
    EXPECT_EQ(t->width(), 4096);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(TextureTest, ReadsOutsideFollowTheWrapModeAndWritesOutsideAreIgnored) {
    auto t = Checker();
    // A copy, so the writes below cannot change what they are compared with.
    const std::vector<glm::u8vec4> before(t->pixels32().begin(), t->pixels32().end());
    t->SetPixel(-1, 0, glm::vec4(1));
    t->SetPixel(3, 5, glm::vec4(1));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), t->pixels32().begin()));

    t->wrapMode = engine::WrapMode::Clamp;
    // Clamp limits each axis by itself: x -4 becomes 0, and (7, 9) becomes the last column and
    // row, (2, 1).
    EXPECT_EQ(t->GetPixel(-4, 0), t->GetPixel(0, 0));
    EXPECT_EQ(t->GetPixel(7, 9), t->GetPixel(2, 1));
    t->wrapMode = engine::WrapMode::Repeat;
    // Repeat has to bring negative coordinates back into range, where a plain C++ remainder would
    // stay at -1. Here -1 wraps to column 2, and (4, 3) wraps to (4 - 3, 3 - 2) = (1, 1).
    EXPECT_EQ(t->GetPixel(-1, 0), t->GetPixel(2, 0));
    EXPECT_EQ(t->GetPixel(4, 3), t->GetPixel(1, 1));
}

TEST(TextureTest, BilinearReadsBlendNeighbouringTexelCentres) {
    auto t = Texture2D::Create(2, 1);
    t->SetPixel(0, 0, {0, 0, 0, 1});
    t->SetPixel(1, 0, {1, 1, 1, 1});
    // With two texels across, the centres lie at u 0.25 and 0.75, so u 0.5 mixes black and white
    // equally and u 0.25 returns the left texel unmixed.
    const glm::vec4 middle = t->GetPixelBilinear(0.5f, 0.5f);
    EXPECT_NEAR(middle.r, 0.5f, 1e-6f);
    EXPECT_EQ(t->GetPixelBilinear(0.25f, 0.5f), t->GetPixel(0, 0));
    t->wrapMode = engine::WrapMode::Repeat;
    // Past the right edge a repeating texture blends back into its left column.
    EXPECT_NEAR(t->GetPixelBilinear(1.0f, 0.5f).r, 0.5f, 1e-6f);
    // Both texels have alpha 1, so any blend of them has alpha 1 too. The check therefore holds
    // wherever so large a coordinate wraps to, as long as it reads real texels.
    EXPECT_NEAR(t->GetPixelBilinear(1e9f, 0.5f).a, 1.0f, 1e-6f);
}

TEST(TextureTest, ApplyMovesTheVersionOnAndSetPixelDoesNot) {
    auto t = Checker();
    // Pixel writes alone leave the version as it is; a caller that watches the version sees them
    // only after Apply.
    const uint64_t v = t->version();
    t->SetPixel(0, 0, glm::vec4(0));
    EXPECT_EQ(t->version(), v);
    t->Apply();
    EXPECT_GT(t->version(), v);
}

// A reader that uploaded at some version asks what changed since: the regions applied after it
// add up; a whole Apply, or a version older than the history, means the whole picture.
TEST(TextureTest, RegionsAppliedSinceAVersionAddUpUntilAWholeApply) {
    auto t = Texture2D::Create(64, 32);
    const uint64_t start = t->version();
    EXPECT_EQ(t->ChangedSince(start), engine::PixelRegion{}) << "nothing changed yet";
    t->ApplyRegion({10, 4, 5, 5});
    const uint64_t afterFirst = t->version();
    t->ApplyRegion({-3, 20, 6, 40});  // clipped to the picture
    EXPECT_EQ(t->ChangedSince(afterFirst), (engine::PixelRegion{0, 20, 3, 12}));
    EXPECT_EQ(t->ChangedSince(start), (engine::PixelRegion{0, 4, 15, 28}));
    t->ApplyRegion({100, 100, 5, 5});  // wholly outside: nothing to send, no new version
    EXPECT_EQ(t->ChangedSince(afterFirst), (engine::PixelRegion{0, 20, 3, 12}));
    EXPECT_EQ(t->ChangedSince(start - 1), std::nullopt) << "a version it never had";
    t->Apply();
    EXPECT_EQ(t->ChangedSince(afterFirst), std::nullopt);
    const uint64_t whole = t->version();
    for (int i = 0; i < 40; ++i) t->ApplyRegion({i, 0, 1, 1});
    EXPECT_EQ(t->ChangedSince(whole), std::nullopt) << "older than the history it keeps";
}

TEST(SpriteTest, RectanglesOutsideTheTextureAreRefused) {
    auto t = Checker();
    LogCapture log;
    // The rectangle is x, y, width, height: 1 + 3 = 4 passes the texture's width of 3.
    EXPECT_EQ(engine::Sprite::Create(t, {1, 0, 3, 2}), nullptr);
    EXPECT_EQ(engine::Sprite::Create(nullptr), nullptr);
    // The rectangle fits, but the two borders of 2 need 4 pixels of a width of 3.
    EXPECT_EQ(engine::Sprite::Create(t, {0, 0, 3, 2}, {0.5f, 0.5f}, 100, {2, 0, 2, 0}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    auto whole = engine::Sprite::Create(t);
    ASSERT_NE(whole, nullptr);
    // Three pixels across come to 0.03 units, so the default scale is 100 pixels to the unit.
    EXPECT_FLOAT_EQ(whole->bounds().size().x, 0.03f);
}

}  // namespace
