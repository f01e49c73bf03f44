// The rules every mini-game shares, without a scene.
#include "games/common/mini_game_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/common/mini_game_kinds.h"

namespace minigame {
namespace {

TEST(MiniGameRules, LevelsAreHeldBetweenOneAndTheLast) {
    // The lowest int, written as a subtraction because 2147483648 does not fit an int as a
    // literal.
    EXPECT_EQ(ClampLevel(-2147483647 - 1), 1);
    EXPECT_EQ(ClampLevel(0), 1);
    EXPECT_EQ(ClampLevel(1), 1);
    EXPECT_EQ(ClampLevel(57), 57);
    EXPECT_EQ(ClampLevel(kMaxLevel), kMaxLevel);
    EXPECT_EQ(ClampLevel(2147483647), kMaxLevel);
}

TEST(MiniGameRules, EveryNthLossBringsAnInterstitialFromTheRulesLevel) {
    // An advert every 4 losses, from level 10 on.
    const InterstitialRules rules{nullptr, 4, 10};
    int countLoses = 0;
    // CountLoss() changes the caller's counter. At level 12 three losses answer false, the fourth
    // answers true and sets it to 0; the second round shows that the cycle repeats from there.
    for (int round = 0; round < 2; ++round) {
        for (int loss = 1; loss <= 3; ++loss) EXPECT_FALSE(CountLoss(rules, countLoses, 12));
        EXPECT_TRUE(CountLoss(rules, countLoses, 12));
        EXPECT_EQ(countLoses, 0);
    }
    // Level 9 is one below the limit, so even the fourth loss answers false.
    for (int loss = 1; loss <= 4; ++loss) EXPECT_FALSE(CountLoss(rules, countLoses, 9));
    EXPECT_EQ(countLoses, 0) << "below the level the count starts over all the same";
    // An interval of 0 turns loss adverts off. Level 100 is well above this rule's level 1, so
    // only the interval can be the reason.
    const InterstitialRules never{nullptr, 0, 1};
    for (int loss = 1; loss <= 50; ++loss) EXPECT_FALSE(CountLoss(never, countLoses, 100));
}

// The stored keys and kinds of the seven games, as the save files hold them.
TEST(MiniGameKinds, EachGameHasItsOwnStoredLevelAndKinds) {
    // Spelled out here instead of taken from the code under test: a changed key would no longer
    // find the level a player has saved. Some games have no play-time kind or no level
    // achievement, and those gaps are checked too.
    const struct {
        MiniGameId game;
        const char* levelKey;
        PlayTimeKind playTime;
        std::optional<AchievementKind> levelReached;
    } table[] = {
        {MiniGameId::Helix, "HelixGame_CurrentLevel", PlayTimeKind::InHelixGame,
         AchievementKind::HelixLevelReached},
        {MiniGameId::RadazEzuv, "RadazEzuv_CurrentLevel", PlayTimeKind::InRadazEzuvGame,
         std::nullopt},
        {MiniGameId::SR, "SR_CurrentLevel", PlayTimeKind::InSRGame,
         AchievementKind::SR_LevelReached},
        {MiniGameId::PaintPop, "PaintPop_Controller_CurrentLevel", PlayTimeKind::InPaintPopGame,
         AchievementKind::PaintPop_LevelReached},
        {MiniGameId::SlimeHit, "SlimeHit_CurrentLevel", PlayTimeKind::None,
         AchievementKind::SlimeHit_LevelReached},
        {MiniGameId::Amaze, "Amaze_CurrentLevel", PlayTimeKind::InAmazeGame,
         AchievementKind::Amaze_LevelReached},
        {MiniGameId::HG, "HG_Controller_CurrentLevel", PlayTimeKind::InGameHG, std::nullopt},
    };
    // A set drops duplicates, so its size at the end equals the number of games only if no two
    // share a key and overwrite each other's level.
    std::set<std::string> keys;
    for (const auto& row : table) {
        const MiniGameKinds kinds = KindsOf(row.game);
        SCOPED_TRACE(row.levelKey);
        // Compared as a std::string, so the text counts and not the pointer.
        EXPECT_EQ(std::string(kinds.levelKey), row.levelKey);
        EXPECT_EQ(kinds.playTime, row.playTime);
        EXPECT_EQ(kinds.levelReached, row.levelReached);
        keys.insert(kinds.levelKey);
    }
    EXPECT_EQ(keys.size(), 7u);
}

}  // namespace
}  // namespace minigame
