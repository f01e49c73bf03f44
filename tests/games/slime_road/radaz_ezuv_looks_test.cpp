// Colour themes, road looks and ball models: what each choice does to the shared materials and
// the models, how it is stored, how a bad stored number is refused, and the shop's locks, which
// wait for the helix tower's stored level.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "games/common/skin_shop.h"
#include "games/slime_road/radaz_ezuv_color_settings.h"
#include "tests/games/slime_road/radaz_ezuv_fixture.h"

namespace slime_road::testing {
namespace {

// Returns the colour by value and the tests compare it with EXPECT_EQ, so a theme colour must
// reach a material exactly, with no tolerance for blending or rounding.
glm::vec4 ColorOf(const std::shared_ptr<engine::Material>& material) {
    return material->GetColor(engine::Material::kColor);
}

TEST(RadazEzuvLooks, LevelOneWearsTheFirstThemeWithStripes) {
    // No level is stored here, so the game starts at level 1 and the theme index is expected to be
    // 0.
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    const RadazEzuv_ColorSettings& colors = *RadazEzuv_ColorSettings::Instance();
    ASSERT_GE(colors.colorSettings.size(), 5u);
    const ColorSetting& theme = colors.colorSettings[0];
    EXPECT_EQ(colors.currentColorSettings_Num, 0);
    const auto& mats = game.generator().mats;
    EXPECT_EQ(ColorOf(mats[0]), theme.road[0]);
    EXPECT_EQ(ColorOf(mats[1]), theme.road[1]);
    // The jumper materials are separate from the generator's, so they are checked on their own for
    // the same pair of colours.
    EXPECT_EQ(ColorOf(colors.jumper[0]), theme.road[0]);
    EXPECT_EQ(ColorOf(colors.jumper[1]), theme.road[1]);
    EXPECT_EQ(ColorOf(game.ball().BallMaterial()), theme.ballColor);
    EXPECT_EQ(game.ball().color(), theme.ballColor);
}

TEST(RadazEzuvLooks, ARoadLookColoursBothMaterialsAndBackToTheFirstBringsTheStripes) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    RadazEzuv_ColorSettings& colors = *RadazEzuv_ColorSettings::Instance();
    // A reference, not a copy: the comparisons below read the theme in force at that moment, and
    // changing the road look must leave that theme's colours as they are.
    const ColorSetting& theme = colors.currentColorSettings;
    const auto& mats = game.generator().mats;
    // Any look but 0 gives up the stripes: with look 2 both materials take road[1] and the texture
    // of roadMaterials[2]. Look 0 gives mats[0] road[0] again and mats[1] road[1].
    colors.ChangeRoad(2);
    EXPECT_EQ(game.world().store().GetInt(RadazEzuv_ColorSettings::kRoadKey), 2);
    for (const auto& mat : mats) {
        EXPECT_EQ(ColorOf(mat), theme.road[1]);
        EXPECT_EQ(mat->GetTexture(engine::Material::kMainTex),
                  colors.roadMaterials[2]->GetTexture(engine::Material::kMainTex));
    }
    colors.ChangeRoad(0);
    EXPECT_EQ(game.world().store().GetInt(RadazEzuv_ColorSettings::kRoadKey), 0);
    EXPECT_EQ(ColorOf(mats[0]), theme.road[0]);
    EXPECT_EQ(ColorOf(mats[1]), theme.road[1]);
}

TEST(RadazEzuvLooks, AStoredLookOrModelOutsideTheListsIsRefusedAtEveryAttempt) {
    // One number past the end of the lists and one below zero; both must be refused with the same
    // message.
    for (int stored : {7, -1}) {
        // Made before the game starts, so that it catches what the first frame logs.
        engine::LogCapture log;
        RadazEzuvAlone game;
        // Both numbers go into the store before Start, whose first frame applies the stored look
        // and model.
        game.world().store().SetInt(RadazEzuv_ColorSettings::kRoadKey, stored);
        game.world().store().SetInt(RadazEzuv_Ball::kModelKey, stored);
        ASSERT_TRUE(game.Start());
        EXPECT_TRUE(log.ContainsPart("_roadNum >= roadMaterials.Length")) << stored;
        EXPECT_TRUE(log.ContainsPart("_index >= models.Length")) << stored;
        const RadazEzuv_ColorSettings& colors = *RadazEzuv_ColorSettings::Instance();
        // Not the first look: both stripes the theme's second colour.
        for (const auto& mat : game.generator().mats) {
            EXPECT_EQ(ColorOf(mat), colors.currentColorSettings.road[1]);
        }
        EXPECT_TRUE(game.ball().models[0]->activeSelf()) << "the first model shows";
        EXPECT_EQ(game.world().store().GetInt(RadazEzuv_Ball::kModelKey), stored) << "kept";
        // Emptied so that the message found next can only come from ResetGame, which has to read
        // the stored number again.
        log.Clear();
        game.game().ResetGame();
        EXPECT_TRUE(log.ContainsPart("_roadNum >= roadMaterials.Length")) << "again";
    }
}

TEST(RadazEzuvLooks, AModelShowsAloneAndKeepsTheBallsColour) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    RadazEzuv_Ball& ball = game.ball();
    // Copied before the change, so the material of the new model is compared with the colour the
    // ball had under the old one.
    const glm::vec4 colour = ball.color();
    ball.ChangeModel(3);
    for (size_t i = 0; i < ball.models.size(); ++i) {
        EXPECT_EQ(ball.models[i]->activeSelf(), i == 3) << "model " << i;
    }
    EXPECT_EQ(game.world().store().GetInt(RadazEzuv_Ball::kModelKey), 3);
    EXPECT_EQ(ColorOf(ball.BallMaterial()), colour);
}

TEST(RadazEzuvLooks, ShopItemsWaitForTheStoredHelixLevel) {
    // 0 stands for a store without the helix key, 4 is the last level that keeps the Gem locked
    // and 5 the first that opens it.
    for (int helix : {0, 4, 5}) {
        RadazEzuvAlone game;
        if (helix > 0) game.world().store().SetInt("HelixGame_CurrentLevel", helix);
        ASSERT_TRUE(game.Start());
        RadazEzuv_Controller& controller = game.game();
        controller.OpenShopBalls();
        minigame::SkinShop& shop = *controller.selectBallsAndRoads;
        // The Gem opens at helix level 5, whatever the level of this game.
        minigame::SkinShopItem& gem = *shop.shopsInfos[0].items[2];
        EXPECT_EQ(gem.isLocked, helix < 5) << "helix level " << helix;
        // Selecting a locked item must change nothing: at level 4 model 2 stays hidden and the
        // shop stays open, while at level 5 the model shows and the shop closes.
        gem.SelectThis();
        EXPECT_EQ(game.ball().models[2]->activeSelf(), helix >= 5);
        EXPECT_EQ(shop.isOpen(), helix < 5) << "a choice closes the shop";
    }
}

TEST(RadazEzuvLooks, TheShopsRoadsChooseTheLookAndTheGameStandsStillWhileItIsOpen) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    RadazEzuv_Controller& controller = game.game();
    controller.OpenShopRoads();
    EXPECT_EQ(game.world().time().timeScale, 0.0f);
    // The second list holds the roads, and its item 1 stores look 1. The choice also closes the
    // shop, which must bring the time scale from 0 back to 1.
    controller.selectBallsAndRoads->shopsInfos[1].items[1]->SelectThis();
    EXPECT_EQ(game.world().store().GetInt(RadazEzuv_ColorSettings::kRoadKey), 1);
    EXPECT_FALSE(controller.selectBallsAndRoads->isOpen());
    EXPECT_EQ(game.world().time().timeScale, 1.0f);
}

}  // namespace
}  // namespace slime_road::testing
