// The painter as a player uses it, through the program: plain painting, a red stroke across, a
// blue one down through it, undo, and the picture saved into the pictures folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/texture2d.h"
#include "tests/support/files.h"
#include "tests/support/program_run.h"

namespace {

// The number that opens a line is the frame it acts on. The strokes cross at (360, 640), so
// undoing the blue one has to bring back red at that point and white elsewhere along its path.
constexpr const char* kScript = R"(# red across, blue down through it, undo the blue, save
10 tap 54 1132
14 down 0 150 640
15 move 0 300 640
16 move 0 450 640
17 move 0 570 640
18 up 0 570 640
22 tap 326 1132
26 down 0 360 300
27 move 0 360 500
28 move 0 360 700
29 move 0 360 900
30 up 0 360 900
34 tap 498 1046
38 tap 636 1046
)";

// Searches subfolders too, because the program saves into one below the folder it is given. With
// the error code, a folder that does not exist gives an empty list instead of an exception, and
// the size check then reports it.
std::vector<std::filesystem::path> Pictures(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file()) found.push_back(e.path());
    return found;
}

TEST(PainterProgramTest, SavesThePaintingWithoutTheUndoneStrokeAndWithoutItsControls) {
    test_support::ProgramRun run;
    const std::filesystem::path pictures = run.File("PICS");
    // The last tap is on frame 38, so a run of 50 frames leaves the save some frames to finish in.
    ASSERT_TRUE(run.Run({"--offscreen", "--scene", "Painter", "--fixed-dt", "0.0166667", "--frames",
                         "50", "--pictures-dir", pictures.string()},
                        kScript));
    const auto saved = Pictures(pictures);
    ASSERT_EQ(saved.size(), 1u) << run.output();
    EXPECT_EQ(saved[0].parent_path(), pictures / "squishbox");
    // rfind from position 0 can match only at the start, so this is a prefix test; the rest of the
    // name is left open.
    EXPECT_EQ(saved[0].filename().string().rfind("squishbox_", 0), 0u);
    // A staged copy of the picture left behind would make this two.
    EXPECT_TRUE(Pictures(run.dataFolder()).size() == 1) << "only the save stays in the data folder";

    const std::string bytes = test_support::ReadFile(saved[0]);
    const auto picture = engine::Texture2D::DecodePng(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 720);
    ASSERT_EQ(picture->height(), 1280);
    auto isRed = [](glm::vec4 p) { return p.r > 0.8f && p.g < 0.4f && p.b < 0.4f; };
    auto isWhite = [](glm::vec4 p) { return p.r > 0.95f && p.g > 0.95f && p.b > 0.95f; };
    // These points lie on the red stroke, which runs from x 150 to 570. At x 360 the blue stroke
    // had covered it, so that one shows that undo restored what was underneath.
    for (int x : {200, 300, 360, 450, 540}) EXPECT_TRUE(isRed(picture->GetPixel(x, 640))) << x;
    // These points lie on the blue stroke, from y 300 to 900, but well clear of the red one at
    // 640.
    for (int y : {350, 450, 800, 880})
        EXPECT_TRUE(isWhite(picture->GetPixel(360, y))) << "the undone stroke at y " << y;
    // Where the palette's save button and colours were.
    EXPECT_TRUE(isWhite(picture->GetPixel(636, 1046)));
    EXPECT_TRUE(isWhite(picture->GetPixel(326, 1132)));
}

// Without the flag the environment names the folder.
TEST(PainterProgramTest, TheEnvironmentNamesThePicturesFolderWhenTheFlagDoesNot) {
    test_support::ProgramRun run;
    const std::filesystem::path pictures = run.File("FROM_ENV");
    // Has to be set before Run and stay alive through it, so that the program finds the variable.
    const test_support::ScopedEnvironment env("SQUISHBOX_PICTURES_DIR", pictures.string());
    // The only tap is on the save button, so an unpainted canvas must give a picture as well.
    ASSERT_TRUE(
        run.Run({"--headless", "--scene", "Painter", "--frames", "20"}, "10 tap 636 1046\n"));
    EXPECT_EQ(Pictures(pictures).size(), 1u) << run.output();
}

}  // namespace
