/*
 * Checks the asset registry: which paths it takes, how typed loads answer, and how long assets
 * live. An asset enters either whole through Add or as a recipe through AddRecipe, and both refuse
 * a path that could climb out of the resource tree. A recipe runs on the first Load, later loads
 * share its result, and UnloadUnused drops that result once no caller holds it, so the next Load
 * runs the recipe again.
 */
#include "engine/scene/resources.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourcePaths, OnlyFolderAndNamePathsAreAccepted) {
    struct Case {
        const char* path;
        bool valid;
    };
    // Refused are empty paths and empty parts, a leading or trailing slash, "." and ".." parts,
    // drive letters and backslashes.
    const Case cases[] = {
        {"UI/Coin", true},      {"HelixOptimization/BallModels/Ball_3", true},
        {"Coin", true},         {"", false},
        {"/etc/passwd", false}, {"../secret", false},
        {"UI/../../x", false},  {"UI//Coin", false},
        {"UI/./Coin", false},   {"C:/Windows", false},
        {"UI\\Coin", false},    {"UI/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Resources::IsValidPath(c.path), c.valid) << c.path;
}

TEST(ResourcePaths, AssetsLoadByPathAndTypeAndMissingOnesAreLogged) {
    engine::Resources resources;
    engine::LogCapture log;
    ASSERT_TRUE(resources.Add("Data/Answer", std::make_shared<int>(42)));
    EXPECT_EQ(*resources.Load<int>("Data/Answer"), 42);
    EXPECT_EQ(resources.Load<float>("Data/Answer"), nullptr);  // wrong type reads as missing
    EXPECT_EQ(resources.Load<int>("Data/Missing"), nullptr);
    EXPECT_FALSE(resources.Add("../Escape", std::make_shared<int>(1)));
    EXPECT_TRUE(log.Contains("Resource \"Data/Missing\" not found"));
    EXPECT_TRUE(log.ContainsPart("\"../Escape\" refused"));
    // List takes a prefix and gives full paths; the refused asset left no entry behind.
    EXPECT_EQ(resources.List("Data/"), std::vector<std::string>{"Data/Answer"});
}

}  // namespace

namespace {

TEST(ResourceRecipes, AnAssetIsMadeOnItsFirstLoadAndReleasedOnceNothingHoldsIt) {
    engine::Resources resources;
    int makes = 0;
    ASSERT_TRUE(resources.AddRecipe<int>("Art/Icon", [&makes] {
        ++makes;
        return std::make_shared<int>(7);
    }));
    EXPECT_TRUE(resources.Has<int>("Art/Icon"));
    EXPECT_FALSE(resources.IsLoaded("Art/Icon"));
    EXPECT_EQ(makes, 0);  // listing or asking costs nothing

    std::shared_ptr<int> held = resources.Load<int>("Art/Icon");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, 7);
    EXPECT_EQ(resources.Load<int>("Art/Icon"), held);  // made once, then shared
    EXPECT_EQ(makes, 1);

    EXPECT_EQ(resources.UnloadUnused(), 0u);  // still held outside
    EXPECT_TRUE(resources.IsLoaded("Art/Icon"));
    // The registry's own reference does not count as use, so dropping this one makes the asset
    // free to unload.
    held.reset();
    EXPECT_EQ(resources.UnloadUnused(), 1u);
    EXPECT_FALSE(resources.IsLoaded("Art/Icon"));

    EXPECT_NE(resources.Load<int>("Art/Icon"), nullptr);  // made again on demand
    EXPECT_EQ(makes, 2);
    // Counts runs of the recipe, not loads: three loads, two makes.
    EXPECT_EQ(resources.madeCount(), 2u);
}

// An asset added whole has no recipe to make it again, so unloading must pass it by even when
// nobody else holds it.
TEST(ResourceRecipes, AssetsGivenWholeAreNeverUnloaded) {
    engine::Resources resources;
    resources.Add("Data/Answer", std::make_shared<int>(42));
    EXPECT_EQ(resources.UnloadUnused(), 0u);
    EXPECT_TRUE(resources.IsLoaded("Data/Answer"));
    EXPECT_FALSE(resources.AddRecipe<int>("../Escape", [] { return std::make_shared<int>(1); }));
}

}  // namespace
