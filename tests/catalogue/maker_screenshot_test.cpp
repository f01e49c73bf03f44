// The slime maker and the shelf as the main scene shows them, drawn offscreen and compared with
// their recorded pictures (SQUISH_BLESS=1 records them): each stage's options, a stage being
// kneaded, the finished slime with its play button, the shelf with a plain, a gradient and a
// decorated cup, the sell window, and the make-new cup dimmed at the limit.
#include <gtest/gtest.h>

#include "catalogue/btn_make_new_slime.h"
#include "catalogue/make_tab.h"
#include "catalogue/mode4_button.h"
#include "catalogue/optim_make.h"
#include "catalogue/slime_maker.h"
#include "catalogue/user_slime.h"
#include "catalogue/zod_select.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "game/game_scenes.h"
#include "platform/sdl/test_mode_ad_sdk.h"
#include "slime/zod_game.h"
#include "tests/support/headless_world.h"
#include "tests/support/offscreen_world.h"

namespace {

using catalogue::SlimeMaker;
using catalogue::StageMaking;
using catalogue::ZodSelect;

// Fixture that opens the shipped main scene in an offscreen world and drives the maker and the
// shelf through their singletons. The helpers act by option number and by stage, so a test reads
// as a player's path with a picture taken at each stop. The pictures depend on how far the bar and
// the fades have run, so adding or removing a frame between two of them can change what is
// recorded.
class MakerScreenshots : public test_support::OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is checked
        // here before offscreen is dereferenced.
        if (HasFatalFailure()) return;
        references = "tests/catalogue/references";
        engine::World& world = *offscreen;
        engine::SettingsSystem::Install(world, test_support::ShippedSettings());
        platform::TestModeAdSdk::Install(world);
        game::RegisterScenes(world);
        ASSERT_TRUE(world.scenes().LoadSceneNow(game::kMainScene));
        test_support::RenderFrames(world, 3);
        select = ZodSelect::Instance();
        maker = SlimeMaker::Instance();
        ASSERT_NE(select, nullptr);
        ASSERT_NE(maker, nullptr);
    }
    // The page's objects can include inactive ones, so an option has to be active as well as carry
    // the number. An absent number is a non-fatal failure, and the test goes on to its next
    // picture.
    void Choose(const std::vector<engine::Handle<catalogue::MakeTab>>& tabs, int tab, int num) {
        tabs.at(size_t(tab))->OnPress();
        for (const auto& button : tabs[size_t(tab)]->optim_Make->sceneObjects) {
            auto* option = dynamic_cast<catalogue::OptimPref_Make*>(button.get());
            if (option && option->gameObject().activeSelf() && option->mode4Button->NUM == num) {
                option->mode4Button->OnPress();
                return;
            }
        }
        ADD_FAILURE() << "no option " << num;
    }
    // The cap of 100 is over three times the 30 frames a stage takes here, so a stage that stays
    // put ends the loop instead of hanging the run.
    void FinishStage() {
        const StageMaking stage = maker->stage;
        for (int i = 0; i < 100 && maker->stage == stage; ++i)
            test_support::RenderFrames(*offscreen, 1);
    }
    // Make-new cups have no UserSlime and are skipped, so index 0 is the first saved slime.
    // Children waiting to be destroyed are skipped too.
    std::vector<catalogue::UserSlime*> Cups() const {
        std::vector<catalogue::UserSlime*> cups;
        engine::Object& shelf = *maker->userSlimesParent;
        for (size_t i = 0; i < shelf.childCount(); ++i) {
            auto* cup = shelf.child(i)->GetComponent<catalogue::UserSlime>();
            if (cup && !shelf.child(i)->destroyRequested()) cups.push_back(cup);
        }
        return cups;
    }

    ZodSelect* select = nullptr;
    SlimeMaker* maker = nullptr;
};

TEST_F(MakerScreenshots, EachStagesOptionsAKneadAndTheFinishedSlime) {
    // Quicker bars (a stage in 30 frames), since every frame here is drawn.
    maker->speedProgressFill_Base = 2;
    select->ShowSelect_04();
    select->OpenMaker();
    ExpectFrameMatches(3, "maker_1_bases");
    Choose(maker->tabs_textures, 1, 21);
    // At 2/60 of the bar a frame, 15 frames leave it about half full.
    ExpectFrameMatches(15, "maker_1_kneading");
    FinishStage();
    ExpectFrameMatches(3, "maker_2_colours");
    maker->tabs_colors[1]->OnPress();
    ExpectFrameMatches(3, "maker_2_gradients");
    Choose(maker->tabs_colors, 1, 30);
    ExpectFrameMatches(15, "maker_2_kneading");
    FinishStage();
    ExpectFrameMatches(3, "maker_3_decorations");
    Choose(maker->tabs_items, 1, -12);
    FinishStage();
    // FinishStage gives up quietly at its cap, so the stage is checked before the last picture.
    ASSERT_EQ(maker->stage, StageMaking::S4_Finished);
    ExpectFrameMatches(10, "maker_finished");
}

TEST_F(MakerScreenshots, TheShelfTheSellWindowAndTheDimmedCupAtTheLimit) {
    // Colour 33 is gradient 3, item -1 is no decoration, -12 a mini one and 102 the 3-D decoration
    // 2.
    const struct {
        int texture, color, item, settings;
    } slots[] = {{0, 2, -1, 1}, {20, 33, -1, 1}, {5, 9, -12, 1}, {33, 4, 102, 1}};
    engine::KeyValueStore& store = offscreen->store();
    for (int n = 0; n < 4; ++n) {
        const std::string slot = "UserSlime_" + std::to_string(n) + "_";
        store.SetInt(slot + "Texture", slots[n].texture);
        store.SetInt(slot + "Color", slots[n].color);
        store.SetInt(slot + "Item", slots[n].item);
        store.SetInt(slot + "Settings", slots[n].settings);
    }
    // The shelf goes by this count, so the slots need it, and both have to be stored before the
    // shelf is laid out below.
    store.SetInt("CountUserSlimes", 4);
    select->ShowSelect_04();
    ExpectFrameMatches(5, "maker_shelf");
    ASSERT_EQ(Cups().size(), 4u);
    Cups()[1]->BtnSell();
    ExpectFrameMatches(3, "maker_sell_window");
    maker->BtnSell_No();
    // Lowering the limit to the four slimes present makes the shelf full without storing more. The
    // cup is already laid out and has to dim while it is showing.
    maker->maxUserSlimes = 4;
    ExpectFrameMatches(65, "maker_shelf_limit");
}

}  // namespace
