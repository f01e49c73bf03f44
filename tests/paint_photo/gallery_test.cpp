// The gallery: what it lists (PNG and JPEG, newest first, the product's sub-folder, no links or
// oversized files), what a pick does to the photo slime (PNG, JPEG, corrupt, too large, nothing
// picked), the browser's pages and thumbnails, and which photo textures stay alive.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "paint_photo/gallery_browser.h"
#include "paint_photo/gallery_image_picker.h"
#include "paint_photo/photo_views.h"
#include "tests/paint_photo/booth_fixture.h"

namespace {

using booth_test::BoothFixture;
namespace fs = std::filesystem;

// Returns the encoded bytes as a string, so a test can write them out as they are, or cut or patch
// them first.
std::string Png(int w, int h, glm::vec4 colour) {
    auto t = engine::Texture2D::Create(w, h);
    t->Fill(colour);
    const std::vector<uint8_t> bytes = t->EncodePng();
    return {bytes.begin(), bytes.end()};
}

// Makes an even grey picture, 200 in each of three channels, at quality 90. The encoder may
// deliver its output in several pieces, so the callback appends. It is a plain C function pointer
// and cannot capture, which is why the string travels through the context argument.
std::string Jpeg(int w, int h) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3, 200);
    std::string out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
        },
        &out, w, h, 3, rgb.data(), 90);
    return out;
}

// Sets the modification time back by hand, so the order by age does not depend on how fast the
// files were written.
void WriteAged(const fs::path& file, const std::string& bytes, int secondsAgo) {
    ASSERT_TRUE(test_support::WriteFile(file, bytes));
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

TEST(GalleryListTest, ListsPicturesNewestFirstFromTheFolderAndTheProductFolderOnly) {
    test_support::TempFolder folder;
    fs::create_directories(folder / "Slime");
    fs::create_directories(folder / "Other");
    WriteAged(folder / "old.png", Png(2, 2, glm::vec4(1)), 300);
    // The upper-case extension checks that the match ignores case.
    WriteAged(folder / "Slime" / "new.PNG", Png(2, 2, glm::vec4(1)), 10);
    WriteAged(folder / "middle.jpeg", Jpeg(4, 4), 100);
    // This file and elsewhere.png are younger than every expected picture, so either would head
    // the list if it were let in.
    WriteAged(folder / "notes.txt", "text", 5);
    WriteAged(folder / "Other" / "elsewhere.png", Png(2, 2, glm::vec4(1)), 1);
    // The link points to a picture that is itself accepted, and the next line gives a directory a
    // picture's name. Both have a fitting extension, so the extension alone cannot decide.
    fs::create_symlink(folder / "old.png", folder / "link.png");
    fs::create_directories(folder / "folder.png");
    const auto entries = engine::ListGalleryPictures(folder.path(), "Slime");
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.path.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"new.PNG", "middle.jpeg", "old.png"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(engine::ListGalleryPictures(folder / "missing", "Slime").empty());
}

class GalleryPick : public BoothFixture {
protected:
    void SetUp() override { Open(1); }
    // Hands the path straight to the picker's callback, as if the browser had returned it, so
    // these tests need no open browser. The frame afterwards lets the outcome reach the screen.
    void Pick(const fs::path& file) {
        paint_photo::GalleryImagePicker* picker =
            booth->gameObject().GetComponent<paint_photo::GalleryImagePicker>();
        picker->CallBack(file.string());
        runner.RunFrame();
    }
    // Returns an empty string when no toast object exists, so "no toast" and "empty toast" look
    // the same to the tests.
    std::string Toast() {
        engine::Object* text = booth->toastContainer->Find("Toast/Text");
        return text ? text->GetComponent<engine::Label>()->text : "";
    }
};

TEST_F(GalleryPick, APngOrAJpegBecomesThePhotoSlimeWithoutTheTextureWindow) {
    ASSERT_TRUE(test_support::WriteFile(pictures / "a.png", Png(30, 20, {1, 0, 0, 1})));
    ASSERT_TRUE(test_support::WriteFile(pictures / "b.jpg", Jpeg(40, 24)));
    Pick(pictures / "a.png");
    ASSERT_EQ(selection->loads.size(), 1u);
    EXPECT_FALSE(selection->loads[0].canChangeTexture);
    EXPECT_EQ(selection->worn->width(), 30);
    // PNG is lossless, so the colour can be compared exactly. JPEG is not, so for the second
    // picture only the size is checked.
    EXPECT_EQ(selection->worn->GetPixel(5, 5), glm::vec4(1, 0, 0, 1));
    Pick(pictures / "b.jpg");
    ASSERT_EQ(selection->loads.size(), 2u);
    EXPECT_EQ(selection->worn->width(), 40);
    EXPECT_EQ(selection->worn->height(), 24);
    EXPECT_EQ(achievements->photoSlimes, 0) << "a pick is no photo";
}

TEST_F(GalleryPick, NothingPickedCorruptOrTooLargeKeepsTheSlimeAndSaysSo) {
    // An empty path is what the browser hands over on Cancel.
    Pick("");
    EXPECT_TRUE(selection->loads.empty());
    EXPECT_EQ(Toast(), "") << "a cancelled pick says nothing";

    std::string broken = Png(30, 20, glm::vec4(1));
    // Half the bytes are gone, so the file starts as a PNG but breaks off before its end.
    broken.resize(broken.size() / 2);
    ASSERT_TRUE(test_support::WriteFile(pictures / "broken.png", broken));
    // Begins with the bytes that open a JPEG, so looking at the first bytes alone would not be
    // enough to refuse it.
    ASSERT_TRUE(test_support::WriteFile(pictures / "noise.jpg", "\xFF\xD8\xFF not a jpeg at all"));
    // A header that says 4097 pixels across.
    std::string wide = Png(2, 1, glm::vec4(1));
    // In a PNG the width is a big-endian number in bytes 16 to 19, after the 8-byte signature and
    // the header chunk's length and type. 00 00 10 01 is 4096 + 1 = 4097.
    wide[16] = 0, wide[17] = 0, wide[18] = 0x10, wide[19] = 0x01;
    ASSERT_TRUE(test_support::WriteFile(pictures / "wide.png", wide));
    // 33 shifted left by 20 is 33 MiB of the letter x.
    ASSERT_TRUE(test_support::WriteFile(pictures / "huge.png", std::string(33u << 20, 'x')));
    for (const char* name : {"broken.png", "noise.jpg", "wide.png", "huge.png", "missing.png"}) {
        Pick(pictures / name);
        // The list is not cleared between names, so one accepted file would fail this check for
        // each name after it as well.
        EXPECT_TRUE(selection->loads.empty()) << name;
        EXPECT_EQ(Toast(), "This picture cannot be used") << name;
    }
}

// The booth keeps the last photo; the one before goes once the slime no longer wears it.
TEST_F(GalleryPick, AfterTwentyPhotosAndTwentyPicksOnePhotoTextureLives) {
    // Every round hands over two textures, one from the camera and one from the file, which makes
    // 40 in 20 rounds even though the same file is picked each time.
    ASSERT_TRUE(test_support::WriteFile(pictures / "a.png", Png(8, 8, glm::vec4(1))));
    std::vector<std::weak_ptr<engine::Texture2D>> made;
    for (int i = 0; i < 20; ++i) {
        booth->CapturePicture();
        runner.RunFrames(2);
        Pick(pictures / "a.png");
    }
    for (const auto& load : selection->loads) made.push_back(load.texture);
    ASSERT_EQ(made.size(), 40u);
    int alive = 0;
    // Adds 1 for a texture that still exists and 0 for a freed one.
    for (const auto& t : made) alive += !t.expired();
    EXPECT_EQ(alive, 1);
    // The booth's last photo and the worn texture are the same object, which is why one texture is
    // alive and not two.
    EXPECT_EQ(paint_photo::UIScript::Instance()->basePhotoTexture, selection->worn);
}

TEST_F(GalleryPick, TheBrowserPagesThePicturesMakesThumbnailsAFewAFrameAndLetsThemGo) {
    // p0 is 100 seconds old and p10 is 90, so the listing runs from p10 down to p0.
    for (int i = 0; i < 11; ++i)
        WriteAged(pictures / ("p" + std::to_string(i) + ".png"), Png(256, 128, glm::vec4(1)),
                  100 - i);
    paint_photo::GalleryBrowser* browser = paint_photo::GalleryBrowser::Instance();
    std::vector<std::string> picked;
    browser->Open([&](const std::string& path) { picked.push_back(path); });
    ASSERT_TRUE(browser->IsOpen());
    ASSERT_EQ(browser->entries().size(), 11u);
    EXPECT_FALSE(browser->emptyLabel->gameObject().activeSelf());
    int withThumbnails = 0;
    // Counted before any frame has run, so opening the browser may make no more than one frame's
    // share of thumbnails.
    for (auto& t : browser->thumbnails) withThumbnails += t->texture != nullptr;
    EXPECT_LE(withThumbnails, paint_photo::GalleryBrowser::kThumbnailsPerFrame);
    runner.RunFrames(6);
    withThumbnails = 0;
    // Weak, so the check after the pick sees whether the browser let the texture go.
    std::weak_ptr<engine::Texture2D> thumbnail = browser->thumbnails[0]->texture;
    for (auto& t : browser->thumbnails) withThumbnails += t->texture != nullptr;
    EXPECT_EQ(withThumbnails, 9) << "the first page";
    // The 256 by 128 picture is halved to 128 by 64, keeping its two-to-one shape.
    EXPECT_EQ(browser->thumbnails[0]->texture->width(), 128);
    EXPECT_EQ(browser->thumbnails[0]->texture->height(), 64);
    // Eleven pictures at nine a page leave two for the second page, in cells 0 and 1.
    browser->NextPage();
    runner.RunFrames(3);
    EXPECT_EQ(browser->cells[1]->activeSelf(), true);
    EXPECT_EQ(browser->cells[2]->activeSelf(), false) << "two on the last page";
    // The index counts cells on the current page: cell 1 of the second page is entry 9 + 1 = 10,
    // the oldest picture, p0.
    browser->Pick(1);
    EXPECT_FALSE(browser->IsOpen());
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(fs::path(picked[0]).filename(), "p0.png") << "newest first: p10, p9, ... p0";
    EXPECT_TRUE(thumbnail.expired()) << "thumbnails go with the browser";

    browser->Open([&](const std::string& path) { picked.push_back(path); });
    // Cancelling still calls the callback, with an empty path, so whoever opened the browser gets
    // an answer either way.
    browser->Cancel();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1], "");
}

// Open creates the pictures folder new and empty, and this test writes nothing into it, so the
// label shows and every cell stays hidden.
TEST_F(GalleryPick, AnEmptyFolderSaysSo) {
    paint_photo::GalleryBrowser* browser = paint_photo::GalleryBrowser::Instance();
    browser->Open([](const std::string&) {});
    EXPECT_TRUE(browser->emptyLabel->gameObject().activeSelf());
    for (auto& c : browser->cells) EXPECT_FALSE(c->activeSelf());
}

}  // namespace
