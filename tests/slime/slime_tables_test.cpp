// The slime-kind and slime-mesh tables: the shipped files, and what a broken file does.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/data_folder.h"
#include "slime/slime_kind_table.h"
#include "slime/slime_mesh_recipe.h"

namespace {

// Loads the mesh and kind tables and checks both the rows that come back and the messages that go
// to the log. The parsers carry on after a bad field, so a test needs both views: the log tells
// what was wrong, the rows tell which value was used instead. Each LogCapture is therefore created
// before the load or parse whose messages it must hold. The shipped files are read from the data
// folder, while broken input is mostly JSON text written in the test.
std::string ShippedFile(const char* name) {
    return engine::DataFile(name).string();
}

TEST(SlimeTables, ShippedTablesLoadCleanAndHoldTheKindsTheCodeAsksFor) {
    engine::LogCapture log;
    const auto meshes = slime::LoadSlimeMeshRecipes(ShippedFile("slime_meshes.json"));
    // The meshes load first because their count is the limit for each kind's meshNumber.
    const auto kinds =
        slime::LoadSlimeKinds(ShippedFile("slime_kinds.json"), static_cast<int>(meshes.size()));
    // A bad field falls back to its default without losing the row, so damage to a shipped file
    // would show here and not in the row count.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // Kinds are numbered from 0 and asked for up to 59, which takes 60 rows. The test stops here
    // if there are fewer, as the lines below index by kind number.
    ASSERT_GE(kinds.size(), 60u);

    // Goes from a kind number to its row, then by that row's meshNumber to the mesh. Both lookups
    // use at(), so a number out of range throws instead of reading outside the vector.
    auto meshOf = [&](int kind) {
        return meshes.at(
            static_cast<size_t>(kinds.at(static_cast<size_t>(kind)).setting.meshNumber));
    };
    EXPECT_EQ(meshOf(slime::kPaintingSlimeKind).shape, slime::SlimeShape::ScreenSheet);
    EXPECT_FALSE(kinds[slime::kPaintingSlimeKind].effects.has_value())
        << "nothing should move the painting";
    EXPECT_FALSE(kinds[slime::kPhotoSlimeKind].effects.has_value());

    // The kinds feel different: many stiffnesses and dampings, both liquid modes' factors and
    // every effect in use, and exactly one piano on the piano mesh.
    std::set<std::pair<float, float>> feel;
    int water = 0, waves = 0, worms = 0, bubbles = 0, pushes = 0, pianos = 0;
    for (const slime::SlimeKindRow& k : kinds) {
        // Equal pairs fall together in the set, so its size is the number of different stiffness
        // and damping combinations.
        feel.insert({k.setting.springForce, k.setting.damping});
        water += k.setting.isWater2;
        // The water flag sits in the setting and is counted before this line; a kind without
        // effects has nothing more to add.
        if (!k.effects) continue;
        // A kind with both wave flags still adds one.
        waves += k.effects->isClickWave || k.effects->isWave;
        worms += k.effects->isWorms;
        bubbles += k.effects->isBubbles;
        pushes += k.effects->isFingerUpForce;
        if (k.effects->IsPiano) {
            ++pianos;
            EXPECT_EQ(meshes.at(static_cast<size_t>(k.setting.meshNumber)).shape,
                      slime::SlimeShape::Piano);
        }
    }
    EXPECT_GE(feel.size(), 30u);
    EXPECT_GE(water, 5);
    EXPECT_GE(waves, 5);
    EXPECT_GE(worms, 3);
    EXPECT_GE(bubbles, 3);
    EXPECT_GE(pushes, 3);
    EXPECT_EQ(pianos, 1);
}

struct BadKind {
    const char* row;
    const char* logged;
};

TEST(SlimeTables, BadFieldsAreLoggedByFileAndFieldAndKeepTheirDefaults) {
    const BadKind rows[] = {
        {R"({"springForce": "stiff"})", "kinds.json: kinds[0].springForce: expected a number"},
        {R"({"damping": 400})", "kinds.json: kinds[0].damping: 400 is outside 0 ... 30"},
        {R"({"meshNumber": 7})", "kinds.json: kinds[0].meshNumber: 7 is outside 0 ... 2"},
        {R"({"isWater2": 1})", "kinds.json: kinds[0].isWater2: expected true or false"},
        {R"({"sprngForce": 3})", "kinds.json: kinds[0].sprngForce: unknown field"},
        {R"({"additionalSettings": {"wormsTime": -1}})",
         "kinds.json: kinds[0].additionalSettings.wormsTime: -1 is outside 0 ... 60"},
        {R"({"additionalSettings": 5})",
         "kinds.json: kinds[0].additionalSettings: expected an object or null"},
        {R"([1, 2])", "kinds.json: kinds[0]: expected an object"},
    };
    for (const BadKind& bad : rows) {
        SCOPED_TRACE(bad.row);
        engine::LogCapture log;
        // The bad row becomes the first of two. For the damping case the text is {"kinds":
        // [{"damping": 400}, {"name": "next"}]}.
        const auto document = nlohmann::json::parse(std::string(R"({"kinds": [)") + bad.row +
                                                    R"(, {"name": "next"}]})");
        // Three meshes make 2 the highest valid meshNumber, the limit named in the message for 7.
        const auto kinds = slime::ParseSlimeKinds(document, "kinds.json", 3);
        EXPECT_TRUE(log.Contains(bad.logged));
        // Kinds are found by position, so dropping a row would shift the ones after it.
        ASSERT_EQ(kinds.size(), 2u) << "a bad row keeps its place";
        // These defaults must hold for all eight cases, also where the bad field is a different
        // one or the row is no object at all.
        EXPECT_EQ(kinds[0].setting.springForce, 20);
        EXPECT_EQ(kinds[0].setting.damping, 5);
        EXPECT_EQ(kinds[0].setting.meshNumber, 0);
        EXPECT_EQ(kinds[1].setting.name, "next");
    }
}

TEST(SlimeTables, AShortOrBrokenFileIsLogged) {
    engine::LogCapture log;
    EXPECT_TRUE(
        slime::ParseSlimeKinds(nlohmann::json::parse(R"({"kinds": []})"), "kinds.json", 1).empty());
    // The file parses and has its list, so the missing rows are reported on their own; 59 is the
    // highest kind number, not a count.
    EXPECT_TRUE(log.Contains("kinds.json: kinds: 0 rows, but the game asks for kinds up to 59"));
    EXPECT_TRUE(slime::LoadSlimeKinds("/nonexistent/slime_kinds.json", 1).empty());
    EXPECT_TRUE(log.ContainsPart("slime_kinds.json: cannot read the file"));
    EXPECT_TRUE(
        slime::ParseSlimeMeshRecipes(nlohmann::json::parse(R"({"meshes": 3})"), "meshes.json")
            .empty());
    EXPECT_TRUE(log.Contains("meshes.json: meshes: expected a list"));
}

TEST(SlimeTables, BadMeshRowsAreLoggedAndKeepTheirDefaults) {
    engine::LogCapture log;
    // Four bad fields in one row, each with its own message, so the first must not end the reading
    // of the row.
    const auto recipes = slime::ParseSlimeMeshRecipes(
        nlohmann::json::parse(R"({"meshes": [{"shape": "cube", "rings": 500, "scale": [1, 0, 1],
                                              "boxColliderSize": [1, 2]}]})"),
        "meshes.json");
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_TRUE(
        log.Contains("meshes.json: meshes[0].shape: \"cube\" is none of dome, disc, piano, sheet"));
    EXPECT_TRUE(log.Contains("meshes.json: meshes[0].rings: 500 is outside 1 ... 120"));
    EXPECT_TRUE(log.Contains("meshes.json: meshes[0].scale: every side must be above 0"));
    // Two numbers fail on length, whereas the scale above has its three and fails on the zero
    // side.
    EXPECT_TRUE(log.Contains("meshes.json: meshes[0].boxColliderSize: expected three numbers"));
    EXPECT_EQ(recipes[0].shape, slime::SlimeShape::Dome);
    EXPECT_EQ(recipes[0].rings, 72);
    EXPECT_EQ(recipes[0].scale, glm::vec3(1));
}

}  // namespace
