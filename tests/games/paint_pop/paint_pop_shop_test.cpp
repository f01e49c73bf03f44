// Zezev Ovo's skin shop on the mini-games' shop: a click dresses the slime, rebuilds its colours
// and closes the shop; the game stands still meanwhile; a stored skin out of range is the first;
// the page stays as it was while the rainbow attack sounds; and the slime is coloured alike
// whichever of the shop and the game starts first.
#include "games/paint_pop/paint_pop_shop.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "games/paint_pop/paint_pop_colors_controller.h"
#include "games/paint_pop/paint_pop_content_parts.h"
#include "tests/games/paint_pop/paint_pop_fixture.h"

namespace paint_pop::testing {
namespace {

// The store key of the worn skin's index. The tests write it before the scene opens and read it
// back afterwards, so it has to be the very key the shop uses.
constexpr const char* kSkinKey = "PaintPop_Shop_Skins_CurrentItemNum";

class PaintPopShopTest : public PaintPopFixture {
protected:
    // The default -100 stands for "store nothing", so that number cannot itself be tried as a
    // stored skin. The value goes in through Open's callback, because the tests expect the stored
    // skin to be worn already when this returns.
    void OpenWithShop(int storedSkin = -100) {
        Open(0, 7, [storedSkin](engine::World& w) {
            if (storedSkin != -100) w.store().SetInt(kSkinKey, storedSkin);
        });
        shop = engine::Instance<PaintPop_Shop>::Get();
        ASSERT_NE(shop, nullptr);
        colors = game->pp_colorsController.get();
    }
    // The cast is unchecked: the items of the first shop must be PaintPop_SelectItem. An index
    // past the end, or a negative one turned into a huge size_t, makes at() throw.
    PaintPop_SelectItem& Item(int index) {
        return static_cast<PaintPop_SelectItem&>(
            *shop->shopsInfos.front().items.at(static_cast<size_t>(index)));
    }
    // Reads the colour from the material itself, so the tests compare what is painted with the
    // skin table and not two copies of the table.
    glm::vec4 Paint(size_t i) const {
        return colors->basic_Colored.at(i)->GetColor(engine::Material::kColor);
    }
    const Skin& SkinOf(int index) const {
        return ContentOf(*world)->skins.skins.at(static_cast<size_t>(index));
    }

    // Neither pointer owns its object. Both must be fetched again after another Open, as the last
    // test does.
    PaintPop_Shop* shop = nullptr;
    PaintPop_ColorsController* colors = nullptr;
};

TEST_F(PaintPopShopTest, WithNothingStoredTheFirstSkinIsWornAndStored) {
    OpenWithShop();
    EXPECT_EQ(player->curSlimeMaterialIndex, 0);
    // The fallback of -1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(world->store().GetInt(kSkinKey, -1), 0);
    EXPECT_EQ(Paint(0), SkinOf(0).palette[0]);
}

TEST_F(PaintPopShopTest, AClickDressesTheSlimeRebuildsItsColoursAndClosesTheShop) {
    OpenWithShop();
    ASSERT_TRUE(RunUntilPlaying());
    shop->BtnOpenShop();
    EXPECT_TRUE(shop->shopContainer->activeSelf());
    EXPECT_EQ(world->time().timeScale, 0.0f) << "the game stands still under the shop";
    // Skin 3 is not the one worn by default, so the index, the material, the stored value and the
    // marks must all change.
    Item(3).SelectThis();
    EXPECT_FALSE(shop->shopContainer->activeSelf()) << "Zezev's click closes the shop";
    EXPECT_EQ(world->time().timeScale, 1.0f);
    EXPECT_EQ(player->curSlimeMaterialIndex, 3);
    EXPECT_EQ(player->slimeSMR->sharedMaterial(), player->slimeMaterials[3]);
    EXPECT_EQ(world->store().GetInt(kSkinKey), 3);
    // Runs over the palette's length, so basic_Colored needs at least that many materials; at()
    // throws if it has fewer.
    for (size_t i = 0; i < SkinOf(3).palette.size(); ++i) EXPECT_EQ(Paint(i), SkinOf(3).palette[i]);
    EXPECT_TRUE(Item(3).selectedObj->activeSelf());
    EXPECT_FALSE(Item(0).selectedObj->activeSelf());
}

TEST_F(PaintPopShopTest, AStoredSkinOutOfRangeIsTheFirstLoggedAndStored) {
    // The capture starts before the scene opens, since the message is written while the stored
    // skin is applied.
    engine::LogCapture log;
    OpenWithShop(99);
    EXPECT_EQ(player->curSlimeMaterialIndex, 0);
    EXPECT_EQ(world->store().GetInt(kSkinKey), 0);
    EXPECT_TRUE(log.ContainsPart(std::string(kSkinKey) + ": stored 99"));
}

TEST_F(PaintPopShopTest, DuringTheRainbowAttackTheShopShowsThePageShownLast) {
    OpenWithShop();
    ASSERT_TRUE(RunUntilPlaying());
    // Starting the sound directly brings about the condition without earning an attack through
    // near misses.
    game->soundRainbowAttackActivated->Play();
    ASSERT_TRUE(game->IsRainbowAttackSounding());
    shop->shopsInfos.front().objectShop->SetActive(true);
    world->store().SetInt(shop->LastShopIndexKey(), 0);
    shop->BtnOpenShop();
    EXPECT_TRUE(shop->shopContainer->activeSelf());
    EXPECT_TRUE(shop->shopsInfos.front().objectShop->activeSelf());
    shop->CloseShop();
    EXPECT_EQ(world->time().timeScale, 1.0f);
}

// The controller reads its level in its first run; the shop may apply its stored skin before it.
TEST_F(PaintPopShopTest, TheSlimeIsColouredAlikeWhicheverStartsFirst) {
    // Holds everything by value, so the first snapshot can still be compared after the second
    // Open.
    struct Colours {
        int skin;
        PaintPop_ColorsController_TypeColored type;
        std::vector<glm::vec4> paints;
        glm::vec4 environment;
        std::vector<engine::GradientColorKey> gradient;
    };
    // Reads player and colors as they stand at each call, so colors must point at the newly opened
    // game before the second snapshot.
    auto colours = [&] {
        Colours c{player->curSlimeMaterialIndex,
                  colors->typeColored,
                  {},
                  colors->curColorEnvironment,
                  colors->grad.colorKeys()};
        for (size_t i = 0; i < colors->basic_Colored.size(); ++i) c.paints.push_back(Paint(i));
        return c;
    };
    // The game first, as the scene builds them, then the shop first.
    OpenWithShop(4);
    const Colours gameFirst = colours();
    Open(
        0, 7, [](engine::World& w) { w.store().SetInt(kSkinKey, 4); }, true);
    shop = engine::Instance<PaintPop_Shop>::Get();
    colors = game->pp_colorsController.get();
    const Colours shopFirst = colours();

    EXPECT_EQ(gameFirst.skin, 4);
    EXPECT_EQ(shopFirst.skin, 4);
    EXPECT_EQ(shopFirst.type, gameFirst.type);
    EXPECT_EQ(shopFirst.paints, gameFirst.paints);
    EXPECT_EQ(shopFirst.environment, gameFirst.environment);
    ASSERT_EQ(shopFirst.gradient.size(), gameFirst.gradient.size());
    for (size_t i = 0; i < gameFirst.gradient.size(); ++i) {
        EXPECT_EQ(shopFirst.gradient[i].color, gameFirst.gradient[i].color);
    }
    // Two equal snapshots could both be wrong, so one paint is also held against the skin table.
    EXPECT_EQ(Paint(0), SkinOf(4).palette[0]);
}

}  // namespace
}  // namespace paint_pop::testing
