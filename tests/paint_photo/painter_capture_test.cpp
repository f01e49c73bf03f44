// Saving pictures of the painter: their names and folders, one file for two quick presses,
// a folder that cannot be written, and a clock set back onto a name already taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/game_clock.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "tests/paint_photo/painter_fixture.h"

namespace {

using painter_test::PainterFixture;

std::vector<std::string> Files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file())
            names.push_back(std::filesystem::relative(e.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

class PainterCapture : public PainterFixture {
protected:
    void SetUp() override { Open(game::kPainterScene); }
    // A press, then the second the capture keeps the controls away.
    void CaptureAndWait() {
        game->CapturePicture();
        runner.RunFrames(70);
    }
    std::string LastToast() {
        engine::Object* text = game->toastContainer->Find("Toast/Text");
        auto* label = text ? text->GetComponent<engine::Label>() : nullptr;
        return label ? label->text : std::string();
    }
    core::ScopedClock clock{[] { return engine::StoredDate::FromLocal(2024, 3, 5, 7, 15, 2); }};
};

TEST_F(PainterCapture, NamesThePictureByProductAndTimeInTheProductFolder) {
    game->productName = "Slime";
    CaptureAndWait();
    EXPECT_EQ(Files(pictures.path()),
              std::vector<std::string>{"Slime/Slime_2024-03-05-071502.png"});
    EXPECT_TRUE(Files(data.path()).empty()) << "nothing is left in the data folder";
    EXPECT_FALSE(game->isProcessing);
    EXPECT_TRUE(game->paletteRoot->activeSelf()) << "the controls are back";

    game->productName.clear();
    CaptureAndWait();
    EXPECT_EQ(Files(pictures.path()), (std::vector<std::string>{"Slime/Slime_2024-03-05-071502.png",
                                                                "_2024-03-05-071502.png"}))
        << "an empty product name saves straight into the pictures folder";
}

TEST_F(PainterCapture, ASecondPressWithinTheSecondWritesOneFileAndHidesTheControlsMeanwhile) {
    game->productName = "Slime";
    game->CapturePicture();
    EXPECT_FALSE(game->paletteRoot->activeSelf());
    runner.RunFrames(10);
    game->CapturePicture();
    EXPECT_TRUE(game->isProcessing);
    runner.RunFrames(70);
    EXPECT_EQ(Files(pictures.path()).size(), 1u);
    EXPECT_TRUE(game->paletteRoot->activeSelf());
}

TEST_F(PainterCapture, AClockSetBackOntoATakenNameAddsANumber) {
    game->productName = "Slime";
    CaptureAndWait();
    CaptureAndWait();
    CaptureAndWait();
    EXPECT_EQ(Files(pictures.path()),
              (std::vector<std::string>{"Slime/Slime_2024-03-05-071502.png",
                                        "Slime/Slime_2024-03-05-071502_2.png",
                                        "Slime/Slime_2024-03-05-071502_3.png"}));
}

// The product folder cannot be made (a file stands in its place): the player is told the
// picture was not saved, the controls come back, and once the way is clear the next one works.
TEST_F(PainterCapture, AFolderThatCannotBeWrittenToastsAFailureAndTheNextCaptureWorks) {
    game->productName = "Slime";
    ASSERT_TRUE(test_support::WriteFile(pictures / "Slime", "in the way"));
    engine::LogCapture log;
    CaptureAndWait();
    EXPECT_EQ(LastToast(), "The picture could not be saved");
    EXPECT_TRUE(log.ContainsPart("was not saved")) << "the path and the reason are logged";
    EXPECT_FALSE(game->isProcessing);
    EXPECT_TRUE(game->paletteRoot->activeSelf());
    std::filesystem::remove(pictures / "Slime");
    CaptureAndWait();
    EXPECT_EQ(Files(pictures.path()),
              std::vector<std::string>{"Slime/Slime_2024-03-05-071502.png"});
    EXPECT_EQ(LastToast(), "Capture image at " + (pictures / "Slime").string());
}

}  // namespace
