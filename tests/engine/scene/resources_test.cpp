/*
 * Checks which resource paths are accepted and how stored assets are found again. One test runs a
 * table of strings through the static path check; the other adds a shared value to a resource
 * table and reads it back by path and type, watching the log for misses and refusals.
 */
#include "engine/scene/resources.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourcePaths, OnlyFolderAndNamePathsAreAccepted) {
    struct Case {
        const char* path;
        bool valid;
    };
    // A valid path is relative, uses forward slashes and has no empty, "." or ".." part. A drive
    // colon, a backslash or a trailing slash also rules it out.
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
    // The list is filtered by prefix, and the failed load of "Data/Missing" has left no entry
    // behind.
    EXPECT_EQ(resources.List("Data/"), std::vector<std::string>{"Data/Answer"});
}

}  // namespace
