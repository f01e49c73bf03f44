// Floating pickups and decorations: where pickups may ride, taking them with a finger, their
// lifetime, the bounded vertex draw, and the flat decorations' tints and sizes.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "slime/coin.h"
#include "slime/swimming_object.h"
#include "tests/slime/play_screen_fixture.h"

namespace {

using slime_test::PlayScreenFixture;

// The index of the vertex an object rides, valid for the deformer's per-vertex arrays. The object
// must carry a SwimmingObject, since the component is used without a check.
int VertexOf(const engine::Object& object) {
    return object.GetComponent<slime::SwimmingObject>()->numberOfVertex;
}

TEST_F(PlayScreenFixture, PickupsNeverRideTheEndsOfTheVertexArrayNorThePinnedRim) {
    BuildPlayScreen();
    OpenQuietly();
    const int count = static_cast<int>(deformer->vertexCount());
    // The margin is cut from both ends of the array, so the slime needs more than twice that many
    // vertices for a draw to have any to choose from.
    ASSERT_GT(count, 2 * slime::SwimmingObjectsController::kPickupVertexMargin);
    // The vertex is drawn anew for each pickup, so one draw proves little; 300 draws, half coins
    // and half crystals, make a stray one likely to show.
    for (int n = 0; n < 300; ++n) {
        engine::Object* pickup = n % 2 ? controller->CreatNewCoin() : controller->CreatNewCrystal();
        ASSERT_NE(pickup, nullptr);
        const int a = VertexOf(*pickup);
        // The margin is written out as 400 here, so changing kPickupVertexMargin means changing
        // these two lines as well. With 5000 vertices the allowed indices run from 400 to 4599.
        EXPECT_GE(a, 400);
        EXPECT_LT(a, count - 400);
        EXPECT_FALSE(deformer->IsBorder(static_cast<size_t>(a))) << a;
    }
}

TEST_F(PlayScreenFixture, APickupDrawOnASlimeWithNoFreeVertexGivesUpAndSaysSo) {
    BuildPlayScreen();
    OpenQuietly();
    // With each vertex marked as border no draw can succeed, so the creation has to stop trying by
    // itself; an unbounded search would hang here.
    std::fill(deformer->isVertexBorder.begin(), deformer->isVertexBorder.end(), 1);
    EXPECT_EQ(controller->CreatNewCoin(), nullptr);
    // GenerateCrystal meets the same failed draw and must cope with it, leaving nothing under the
    // parent.
    controller->GenerateCrystal();
    EXPECT_EQ(controller->crystalsParent->childCount(), 0u);
}

TEST_F(PlayScreenFixture, AFingerOnTheVertexOfACoinPaysTenAndOfACrystalOneCrystal) {
    BuildPlayScreen();
    OpenQuietly();
    // The coin goes first on purpose: the crystal count carries over between the rounds, so it
    // must still be 0 after the coin and 1 after the crystal.
    for (bool crystal : {false, true}) {
        SCOPED_TRACE(crystal ? "crystal" : "coin");
        engine::Object* pickup =
            crystal ? controller->CreatNewCrystal() : controller->CreatNewCoin();
        ASSERT_NE(pickup, nullptr);
        // The handle turns false once the object is destroyed, while the raw pointer would dangle,
        // so only the handle is used after the press.
        const engine::Handle<engine::Object> held(pickup);
        runner.RunFrame();  // its first run finds its vertex
        // Read after the frame has run and in the slime's local space, which is what Press
        // expects.
        const glm::vec3 at = deformer->displacedVertices[static_cast<size_t>(VertexOf(*pickup))];
        wallet->paid.clear();
        Press(0, at);
        runner.RunFrame();
        EXPECT_FALSE(held) << "taken and gone in the frame the finger came down";
        Lift(0, at);
        runner.RunFrames(3);
        // The finger also squishes the slime and earns touch coins of 1, so only the payments of
        // 10 are counted.
        const int tens = static_cast<int>(std::count(wallet->paid.begin(), wallet->paid.end(), 10));
        EXPECT_EQ(tens, crystal ? 0 : 1);
        EXPECT_EQ(crystals->crystals, crystal ? 1 : 0);
    }
}

TEST_F(PlayScreenFixture, UncollectedPickupsVanishAfterTheirLifetime) {
    BuildPlayScreen();
    OpenQuietly();
    controller->GenerateCoin();
    controller->GenerateCrystal();
    ASSERT_EQ(controller->coinsParent->childCount(), 1u);
    // Stops five frames short of the lifetime, and the ten frames below end five past it. For a
    // lifetime of 10 s the checks fall at frames 595 and 605. Crystals are held to the same
    // timeDestroyCoin.
    runner.RunFrames(static_cast<int>(game->timeDestroyCoin * 60) - 5);
    EXPECT_EQ(controller->coinsParent->childCount(), 1u);
    EXPECT_EQ(controller->crystalsParent->childCount(), 1u);
    runner.RunFrames(10);
    EXPECT_EQ(controller->coinsParent->childCount(), 0u);
    EXPECT_EQ(controller->crystalsParent->childCount(), 0u);
}

TEST_F(PlayScreenFixture, DecorationsComeAtTheFrameEndRideTheirVertexAndCanAllBeRemoved) {
    BuildPlayScreen();
    OpenQuietly();
    controller->SetItem(2, false);
    controller->CreateObjects(5);
    // CreateObjects only asks for the items; they are made at the end of the next frame, so the
    // count is still 0.
    EXPECT_EQ(controller->GetCountItems(), 0);
    runner.RunFrame();
    EXPECT_EQ(controller->GetCountItems(), 5);
    // The items appeared at the end of the previous frame, so this is the first one in which they
    // can move to their vertex.
    runner.RunFrame();
    const engine::Object* item = controller->parent3dItems->child(0);
    const size_t a = static_cast<size_t>(VertexOf(*item));
    EXPECT_EQ(item->transform().localPosition(), controller->clothVertices[a]);
    controller->RemoveAllItems();
    runner.RunFrame();
    EXPECT_EQ(controller->GetCountItems(), 0);
}

TEST_F(PlayScreenFixture, FlatMiniDecorationsAreTintedAndSmallOthersWhiteAndLarger) {
    BuildPlayScreen();
    OpenQuietly();
    struct Case {
        int number;
        bool mini;
    };
    // Item -13 counts as mini and item 2 does not; both are set as flat ones, which the second
    // argument of SetItem selects.
    for (const Case c : {Case{-13, true}, Case{2, false}}) {
        SCOPED_TRACE(c.number);
        controller->SetItem(c.number, true);
        ASSERT_NE(controller->selectedSprite, nullptr);
        engine::Object* item = controller->CreatNewObject_2d();
        ASSERT_NE(item, nullptr);
        const auto* renderer = item->GetComponent<engine::SpriteRenderer>();
        const glm::vec3 scale = item->transform().localScale();
        // extents is half the sprite's size, hence the 2. Measuring the drawn width instead of the
        // scale keeps the check independent of the sprite: extents of 0.5 at scale 4 and extents
        // of 1 at scale 2 both draw 4 wide.
        const float drawn = scale.x * controller->selectedSprite->bounds().extents.x * 2;
        EXPECT_NEAR(drawn, (c.mini ? 4 : 7) * slime::SwimmingObjectsController::kFlatDrawnUnit,
                    1e-5);
        // With false as second argument the passed number is ignored and the item chosen by
        // SetItem decides, which is why 0 gives a different answer in each case.
        EXPECT_EQ(controller->IsNewMiniItems(0, false), c.mini);
        const auto& colours = controller->randomColors;
        if (c.mini) {
            EXPECT_NE(std::find(colours.begin(), colours.end(), renderer->color), colours.end());
        } else {
            // Colour and opacity are checked apart, because the alpha may be anything from one
            // half up.
            EXPECT_EQ(glm::vec3(renderer->color), glm::vec3(1));
            EXPECT_GE(renderer->color.a, 0.5f);
        }
    }
    // With true the passed number decides: item 2, which is not mini, is still selected here and
    // the answer is true all the same.
    EXPECT_TRUE(controller->IsNewMiniItems(-19, true));
    EXPECT_FALSE(controller->IsNewMiniItems(-9, true));
}

}  // namespace
