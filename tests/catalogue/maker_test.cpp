// The slime maker and the shelf of the player's slimes in the main scene as the program builds
// it: the mode-4 tab, the make-new cup, the three stages kneaded at a fixed frame time with and
// without a finger on the slime, leaving midway, the saved slots across a restart, playing and
// selling a slime, the shelf's limit, and a damaged save.
#include <gtest/gtest.h>

#include <climits>

#include "catalogue/btn_make_new_slime.h"
#include "catalogue/make_tab.h"
#include "catalogue/mode4_button.h"
#include "catalogue/optim_helper.h"
#include "catalogue/optim_make.h"
#include "catalogue/slime_maker.h"
#include "catalogue/tab_mode.h"
#include "catalogue/user_slime.h"
#include "catalogue/zod_select.h"
#include "core/stored_values.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "slime/mesh_deformer.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"
#include "tests/support/files.h"
#include "tests/support/main_scene.h"

namespace {

using catalogue::Mode4_TypeBtn;
using catalogue::SlimeMaker;
using catalogue::StageMaking;
using catalogue::ZodSelect;

// On the slime, above the option frame.
constexpr glm::vec2 kOnTheSlime{360, 760};
// Stands in for the balance when the store holds no "shopcurrency" yet, so a gain is measured from
// the starting coins and not from 0.
constexpr int kStartCoins = 300;
// Kind 1 of the kinds' table ("Classic") has a spring of 20; base 0 of the shipped maker
// kneads into it.
constexpr float kClassicSpring = 20;
// Plain colour 2 of the shipped maker, "#F04A5A".
const glm::vec4 kColour2{0xF0 / 255.0f, 0x4A / 255.0f, 0x5A / 255.0f, 1};

// One saved slime as its slot's keys hold it. The numbers go into the store unchecked, which lets
// a test save values that no option has.
struct Slot {
    // A colour of 30 + g is gradient g, so 31 is gradient 1. An item of -1 is none, 100 + n is the
    // 3-D decoration n, and -12 is a mini one. The settings number is the slime's kind.
    int texture, color, item, settings;
};

// Builds a store in memory with the slots numbered from 0. The count normally follows the slots,
// but can be given apart from them to imitate a damaged save. No "IsExist" key is written, and
// such a slot still counts as an existing slime.
engine::WorldConfig StoreWith(const std::vector<Slot>& slots, std::optional<int> count = {}) {
    engine::WorldConfig config;
    config.store = engine::KeyValueStore::InMemory();
    for (size_t n = 0; n < slots.size(); ++n) {
        const std::string slot = "UserSlime_" + std::to_string(n) + "_";
        config.store->SetInt(slot + "Texture", slots[n].texture);
        config.store->SetInt(slot + "Color", slots[n].color);
        config.store->SetInt(slot + "Item", slots[n].item);
        config.store->SetInt(slot + "Settings", slots[n].settings);
    }
    config.store->SetInt("CountUserSlimes", count.value_or(static_cast<int>(slots.size())));
    return config;
}

// Each test calls Open itself instead of relying on SetUp, because the store has to be filled
// before the world is built and some tests open the scene more than once.
class Maker : public ::testing::Test {
protected:
    // Replaces any earlier scene and reads the singletons anew, since the pointers of the previous
    // scene don't outlive it. They are read after five frames, when the scene's objects have had
    // time to start.
    void Open(engine::WorldConfig config = StoreWith({})) {
        main = std::make_unique<test_support::MainScene>(std::move(config));
        ASSERT_TRUE(main->Open());
        Frames(5);
        select = ZodSelect::Instance();
        maker = SlimeMaker::Instance();
        game = slime::ZodGame::Instance();
        ASSERT_NE(select, nullptr);
        ASSERT_NE(maker, nullptr);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(select->select_4) << "the main scene has the shelf";
    }
    engine::World& world() { return main->world; }
    engine::KeyValueStore& store() { return main->world.store(); }
    void Frames(int n) { main->runner.RunFrames(n); }
    // The pointer stays down over the frames that follow until the matching Hold(false), so every
    // Hold(true) needs one.
    void Hold(bool down) {
        if (down) {
            world().input().PointerDown(0, kOnTheSlime);
        } else {
            world().input().PointerUp(0, kOnTheSlime);
        }
    }

    // Goes through the tab button's own click event, so the wiring from the button to the shelf is
    // tested along with the shelf.
    void OpenShelf() {
        select->tabs[ZodSelect::kTabMode4]
            ->gameObject()
            .GetComponent<engine::Button>()
            ->onClick.Raise();
        Frames(2);
    }
    // Counts the make-new cups too: a shelf with n slimes gives n + 2. Cups that are only waiting
    // to be destroyed are left out, or a shelf laid out again would seem to hold both sets.
    std::vector<engine::Object*> Cups() const {
        std::vector<engine::Object*> cups;
        engine::Object& shelf = *maker->userSlimesParent;
        for (size_t i = 0; i < shelf.childCount(); ++i) {
            if (!shelf.child(i)->destroyRequested()) cups.push_back(shelf.child(i));
        }
        return cups;
    }
    // Looks a cup up by its slot in the save and not by its place on the shelf, as the two differ
    // once slots are sold or left out. Gives null when no live cup has the slot.
    catalogue::UserSlime* CupOfSlot(int slot) const {
        for (engine::Object* cup : Cups()) {
            auto* user = cup->GetComponent<catalogue::UserSlime>();
            if (user && user->currentIndexPP == slot) return user;
        }
        return nullptr;
    }
    // A null parent counts as 0, through the loop's condition.
    static size_t LiveChildren(const engine::Object* parent) {
        size_t live = 0;
        for (size_t i = 0; parent && i < parent->childCount(); ++i) {
            live += parent->child(i)->destroyRequested() ? 0 : 1;
        }
        return live;
    }
    // The first cup on the shelf is a make-new one. It is pressed through its method, so this also
    // works from the finished screen, as long as the shelf has been laid out once.
    void PressMakeNew() {
        Cups().at(0)->GetComponent<catalogue::BtnMakeNewSlime>()->OnPress();
        Frames(1);
    }
    // The option of the open page of the stage with that number.
    catalogue::Mode4_Button* Option(const std::vector<engine::Handle<catalogue::MakeTab>>& tabs,
                                    int tab, int num) {
        catalogue::Optim_Make& page = *tabs.at(size_t(tab))->optim_Make;
        for (const auto& button : page.sceneObjects) {
            auto* made = dynamic_cast<catalogue::OptimPref_Make*>(button.get());
            // Inactive objects are passed over, so a number left on an unused one can't be taken
            // for an option of this page.
            if (made && made->gameObject().activeSelf() && made->mode4Button->NUM == num) {
                return made->mode4Button.get();
            }
        }
        ADD_FAILURE() << "no option " << num << " on page " << tab;
        return nullptr;
    }
    // Page 0 is the one open when a stage begins, so its tab isn't pressed. Choosing from page 0
    // after another page of the same stage would therefore look at a closed page. If the option
    // isn't found, Option has already recorded the failure and nothing is pressed.
    void Choose(const std::vector<engine::Handle<catalogue::MakeTab>>& tabs, int tab, int num) {
        if (tabs.at(size_t(tab)) && tab != 0) tabs[size_t(tab)]->OnPress();
        if (catalogue::Mode4_Button* option = Option(tabs, tab, num)) option->OnPress();
    }
    // Frames with a finger on the slime until the stage changes; returns how many it took.
    int KneadUntilNextStage(bool touched, int limit = 1300) {
        // Read after the option was pressed, so this relies on the press itself not changing the
        // stage. Even "no decoration" holds to that, finishing on the next frame.
        const StageMaking before = maker->stage;
        if (touched) Hold(true);
        int frames = 0;
        // The default limit of 1300 leaves room for the 1200 frames of an untouched stage. A stage
        // that doesn't end shows up as a count equal to the limit.
        while (maker->stage == before && frames < limit) {
            Frames(1);
            ++frames;
        }
        if (touched) Hold(false);
        // One more frame lets the release and the new stage take effect before the next option is
        // pressed.
        Frames(1);
        return frames;
    }
    // Runs all three stages with the finger down and ends on the finished screen, not on the
    // shelf. By then the slime is saved. The tab arguments pick the page, and the numbers are
    // those of the options, so gradient 4 is colour 34 on page 1.
    void MakeSlime(int baseTab, int base, int colourTab, int colour, int itemTab, int item) {
        PressMakeNew();
        Choose(maker->tabs_textures, baseTab, base);
        KneadUntilNextStage(true);
        Choose(maker->tabs_colors, colourTab, colour);
        KneadUntilNextStage(true);
        Choose(maker->tabs_items, itemTab, item);
        KneadUntilNextStage(true);
    }
    // Fetched anew on each call, because the active item and its material can change when another
    // slime is loaded.
    engine::Material* SlimeMaterial() const {
        return game->activeGameItem->GetComponent<engine::SkinnedMeshRenderer>()->material();
    }
    // Flat and 3-D decorations hang under separate parents, so the sum covers either kind.
    size_t Decorations() const {
        const auto* controller = slime::SwimmingObjectsController::Instance();
        return LiveChildren(controller->parent2dItems.get()) +
               LiveChildren(controller->parent3dItems.get());
    }

    // Owns the world that the three pointers below point into.
    std::unique_ptr<test_support::MainScene> main;
    ZodSelect* select = nullptr;
    SlimeMaker* maker = nullptr;
    slime::ZodGame* game = nullptr;
};

TEST_F(Maker, TheTabOpensTheShelfWithTwoMakeNewCupsAndTheirBoardsAndShadows) {
    Open();
    OpenShelf();
    EXPECT_TRUE(select->select_4->activeSelf());
    EXPECT_EQ(store().GetInt("LastSelect"), 4);
    // An empty shelf still has its two make-new cups, and saved slimes come on top of them.
    EXPECT_EQ(Cups().size(), 2u);
    EXPECT_EQ(LiveChildren(select->boards_parent.get()), 2u);
    EXPECT_EQ(LiveChildren(select->shadows_parent.get()), 2u);
    for (engine::Object* cup : Cups())
        EXPECT_NE(cup->GetComponent<catalogue::BtnMakeNewSlime>(), nullptr);
    // Showing it again while it shows lays nothing out anew.
    engine::Object* first = Cups()[0];
    select->ShowSelect_04();
    Frames(1);
    // The same address shows that the cup was kept and not replaced by an equal one.
    EXPECT_EQ(Cups()[0], first);
}

TEST_F(Maker, EachStageTakesTwentySecondsUntouchedAndFiveSquished) {
    Open();
    OpenShelf();
    PressMakeNew();
    EXPECT_EQ(maker->stage, StageMaking::S1_ChangeTexture);
    EXPECT_TRUE(maker->S1_container->activeInHierarchy());
    EXPECT_FALSE(select->tabsParent->activeSelf()) << "the mode tabs go while the maker is open";
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, game->mode4FOV);

    Choose(maker->tabs_textures, 0, 0);
    EXPECT_TRUE(maker->isProgress);
    EXPECT_FALSE(maker->globalContainer->activeSelf()) << "options hidden while kneading";
    EXPECT_TRUE(maker->progressBar->activeSelf());
    EXPECT_TRUE(maker->finger->activeSelf());
    EXPECT_TRUE(game->activeGameItem->activeSelf());
    EXPECT_FALSE(game->isStarted) << "no pickups on the maker's slime";
    // 1 / (0.05 × 1/60) = 1200 frames untouched; 300 with the touch's 0.15 on top.
    const int untouched = KneadUntilNextStage(false);
    // The bar is a sum of float steps, so the frame in which it reaches 1 may be slightly off
    // 1200.
    EXPECT_GE(untouched, 1199);
    EXPECT_LE(untouched, 1202);
    EXPECT_EQ(maker->stage, StageMaking::S2_ChangeColor);
    EXPECT_FALSE(maker->progressBar->activeSelf());
    // The bar has to start from 0 again, or the next stage would be shorter.
    EXPECT_FLOAT_EQ(maker->progress(), 0);

    const int coinsBefore = core::ReadStoredInt(store(), "shopcurrency").value_or(kStartCoins);
    Choose(maker->tabs_colors, 0, 2);
    const int squished = KneadUntilNextStage(true);
    // Each frame in which the finger hasn't caught the slime adds 0.05/60 instead of 0.2/60 and
    // costs three quarters of a frame. Eight such frames would give 306.
    EXPECT_GE(squished, 299);
    EXPECT_LE(squished, 306) << "a frame or two for the finger to catch the slime";
    EXPECT_EQ(maker->stage, StageMaking::S3_AddObjects);
    EXPECT_GT(store().GetInt("shopcurrency"), coinsBefore) << "squeezing pays its touch coins";
}

TEST_F(Maker, TheSpringEasesToTheKindsAndTheColourComesUpFromGrey) {
    Open();
    OpenShelf();
    PressMakeNew();
    Choose(maker->tabs_textures, 0, 0);
    // 600 untouched frames at 0.05/60 each bring the bar to about 0.5, so the spring should be
    // near 50 - 30 × 0.5 = 35.
    Frames(600);
    const float p = maker->progress();
    // Near 0 or 1 the check below would also pass for a spring that jumps from one end to the
    // other, so the bar has to be midway.
    ASSERT_GT(p, 0.4f);
    ASSERT_LT(p, 0.6f);
    EXPECT_NEAR(slime::MeshDeformer::Instance()->springForce, 50 + (kClassicSpring - 50) * p,
                0.05f);
    KneadUntilNextStage(true);
    EXPECT_NEAR(slime::MeshDeformer::Instance()->springForce, kClassicSpring, 0.05f);

    Choose(maker->tabs_colors, 0, 2);
    // 300 untouched frames make a quarter of the bar. Red then stands at about 0.7 + (0.94 - 0.7)
    // × 0.25 = 0.76.
    Frames(300);
    const float q = maker->progress();
    const glm::vec4 colour = SlimeMaterial()->GetColor(engine::Material::kColor);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(colour[c], 0.7f + (kColour2[c] - 0.7f) * q, 0.01f);
    // A plain colour stays opaque throughout, unlike a gradient, which comes up through its alpha.
    EXPECT_NEAR(colour.a, 1, 1e-4f);
    KneadUntilNextStage(true);
    const glm::vec4 done = SlimeMaterial()->GetColor(engine::Material::kColor);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(done[c], kColour2[c], 0.01f);
}

TEST_F(Maker, AGradientComesUpFromTransparentWhiteOverItsPicture) {
    Open();
    OpenShelf();
    PressMakeNew();
    Choose(maker->tabs_textures, 0, 0);
    KneadUntilNextStage(true);
    // Colour 31 is gradient 1, the first page after the plain colours being the gradients' page.
    Choose(maker->tabs_colors, 1, 31);
    Frames(300);
    const float p = maker->progress();
    const glm::vec4 colour = SlimeMaterial()->GetColor(engine::Material::kColor);
    EXPECT_NEAR(colour.r, 1, 1e-4f);
    EXPECT_NEAR(colour.g, 1, 1e-4f);
    // The alpha is the bar itself, about 0.25 here. Red and green stay at 1, so the picture isn't
    // tinted while it comes up.
    EXPECT_NEAR(colour.a, p, 0.01f);
    // The picture is on the material while the stage is still running, not put there at its end.
    EXPECT_EQ(SlimeMaterial()->GetTexture(engine::Material::kMainTex),
              maker->GetS2Gradient(1)->texture());
}

TEST_F(Maker, StageThreeMakesItsShareOfEachKindOfDecorationAsTheBarFills) {
    struct Case {
        int tab, num;
        bool solid;
        int total;  // mini 300; a flat one and a 3-D one as the catalogue table says
    };
    for (const Case& c : {Case{1, -12, false, 300}, Case{0, 2, false, 14}, Case{2, 1, true, 6}}) {
        SCOPED_TRACE("decoration " + std::to_string(c.num));
        // A new world with an empty store for each case, so each slime is saved in slot 0.
        Open();
        OpenShelf();
        PressMakeNew();
        Choose(maker->tabs_textures, 0, 0);
        KneadUntilNextStage(true);
        Choose(maker->tabs_colors, 0, 4);
        KneadUntilNextStage(true);
        Choose(maker->tabs_items, c.tab, c.num);
        for (int step = 0; step < 3; ++step) {
            // 97 untouched frames add about 0.081 to the bar. The share is cut down to a whole
            // number: of 300 pieces 24.25 gives 24, and of 14 pieces 1.13 gives 1.
            Frames(97);
            EXPECT_EQ(Decorations(), size_t(c.total * maker->progress()))
                << "p " << maker->progress();
        }
        KneadUntilNextStage(true);
        // At the end the count must be the full total, with no piece lost to the cutting down
        // along the way.
        EXPECT_EQ(Decorations(), size_t(c.total));
        EXPECT_EQ(maker->stage, StageMaking::S4_Finished);
        // A 3-D decoration is saved 100 higher, so number 1 becomes 101 and can't be confused with
        // flat decoration 1. The default of -99 is none of the expected values, so a missing key
        // fails.
        EXPECT_EQ(store().GetInt("UserSlime_0_Item", -99), c.solid ? c.num + 100 : c.num);
    }
}

TEST_F(Maker, NoDecorationFinishesOnTheNextFrameSavesTheSlimeAndReportsTheAchievements) {
    Open();
    OpenShelf();
    PressMakeNew();
    Choose(maker->tabs_textures, 0, 3);
    KneadUntilNextStage(true);
    Choose(maker->tabs_colors, 0, 7);
    KneadUntilNextStage(true);
    // Taken just before the last choice, so the difference below comes from finishing the slime
    // and not from the earlier stages.
    const float madeBefore = store().GetFloat("achieve_level_MakeSlime", 0);
    Choose(maker->tabs_items, 0, -1);
    Frames(1);
    EXPECT_EQ(maker->stage, StageMaking::S4_Finished);
    EXPECT_EQ(Decorations(), 0u);
    EXPECT_TRUE(maker->btnPlay->activeSelf());
    EXPECT_EQ(store().GetInt("CountUserSlimes"), 1);
    EXPECT_EQ(store().GetInt("UserSlime_0_Texture"), 3);
    EXPECT_EQ(store().GetInt("UserSlime_0_Color"), 7);
    EXPECT_EQ(store().GetInt("UserSlime_0_Item"), -1);
    // Base 3 kneads into the kind the shipped table gives it.
    EXPECT_EQ(store().GetInt("UserSlime_0_Settings"), maker->currentSetting);
    EXPECT_FLOAT_EQ(store().GetFloat("achieve_level_MakeSlime", 0), madeBefore + 1);

    // A decoration counts as added.
    const float addedBefore = store().GetFloat("achieve_level_Make_AddItems", 0);
    // Starts from the finished screen of the slime before, without a return to the shelf.
    MakeSlime(0, 0, 0, 1, 0, 2);
    EXPECT_FLOAT_EQ(store().GetFloat("achieve_level_Make_AddItems", 0), addedBefore + 1);
}

TEST_F(Maker, LeavingMidStageSavesNothingAndTheNextMakeStartsEmpty) {
    Open();
    OpenShelf();
    PressMakeNew();
    Choose(maker->tabs_textures, 0, 0);
    KneadUntilNextStage(true);
    Choose(maker->tabs_colors, 0, 2);
    KneadUntilNextStage(true);
    Choose(maker->tabs_items, 1, -15);
    // A tenth of the stage, enough for some decorations to be made. The check below makes sure
    // there is something to clear away.
    Frames(120);
    ASSERT_GT(Decorations(), 0u);
    maker->BtnBackToShelf();
    Frames(2);
    EXPECT_TRUE(select->select_4->activeSelf());
    EXPECT_FALSE(select->makerContainer->activeSelf());
    // Two stages are complete at this point, but the slot is written when the whole slime is
    // finished, so none of its keys may exist.
    EXPECT_FALSE(store().HasKey("UserSlime_0_Texture"));
    EXPECT_EQ(store().GetInt("CountUserSlimes"), 0);
    EXPECT_FALSE(maker->isProgress);
    EXPECT_FLOAT_EQ(maker->progress(), 0);
    EXPECT_FALSE(maker->progressBar->activeSelf());
    EXPECT_EQ(maker->stage, StageMaking::S0_DontStart);
    EXPECT_EQ(Decorations(), 0u);
    // Longer than a full untouched stage, so a bar still filling behind the shelf would reach its
    // end and save the slime.
    Frames(1300);
    EXPECT_FALSE(store().HasKey("UserSlime_0_Texture")) << "no hidden maker finishes it";

    PressMakeNew();
    // The new slime starts at its base, not at the stage where the last one was left.
    EXPECT_EQ(maker->stage, StageMaking::S1_ChangeTexture);
    EXPECT_FLOAT_EQ(maker->progress(), 0);
    EXPECT_FALSE(maker->progressBar->activeSelf());
}

TEST_F(Maker, APlayedSlimeKeepsItsDecorationsAndTheBackButtonReturnsToTheShelf) {
    Open();
    OpenShelf();
    MakeSlime(0, 0, 0, 5, 2, 3);
    const size_t made = Decorations();
    ASSERT_EQ(made, 6u);
    maker->btnPlay->GetComponent<engine::Button>()->onClick.Raise();
    Frames(2);
    EXPECT_TRUE(game->isStarted);
    EXPECT_EQ(game->mode, 4);
    EXPECT_EQ(store().GetInt("mode"), 4);
    // The decorations on the play screen must match those made in the maker, neither dropped nor
    // made a second time.
    EXPECT_EQ(Decorations(), made);
    select->BackToSelection();
    Frames(2);
    EXPECT_TRUE(select->select_4->activeSelf());
    // Two make-new cups and the slime just made, which wasn't there when the shelf was first laid
    // out.
    EXPECT_EQ(Cups().size(), 3u);
}

TEST_F(Maker, AMadeSlimeIsOnTheShelfAfterARestartAndSellsForItsPriceOnce) {
    test_support::TempFolder folder;
    const auto save = folder.path() / test_support::kSaveFile;
    {
        // The store is kept in a file here, since one in memory would end with its world.
        Open(test_support::SavedAt(save));
        OpenShelf();
        MakeSlime(2, 33, 1, 34, 0, 2);
        EXPECT_EQ(store().GetInt("UserSlime_0_Color"), 34);
        // Puts the saved slime in the file before the world is dropped.
        store().Flush();
    }
    // Open builds the new scene before it lets go of the old one. Dropping the old one first makes
    // this a real restart, with the file as the link between the two.
    main.reset();
    Open(test_support::SavedAt(save));
    OpenShelf();
    ASSERT_EQ(Cups().size(), 3u);
    catalogue::UserSlime* cup = CupOfSlot(0);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->currentTexture, 33);
    const int coins = store().GetInt("shopcurrency");
    cup->BtnSell();
    EXPECT_TRUE(maker->sellWindow->activeSelf());
    // 50 (base 33) + 4 × 4 (gradient 4) + 25 = 91 -> 90.
    EXPECT_EQ(maker->sellCostLabelUI->text, "90");
    maker->BtnSell_Yes();
    // The second press comes before any frame has run, so the sale has to be closed within the
    // first call.
    maker->BtnSell_Yes();
    Frames(2);
    EXPECT_EQ(store().GetInt("shopcurrency"), coins + 90) << "one cup pays once";
    // The default of 1 stands for an existing slime, so a 0 can only come from the sale having
    // been written.
    EXPECT_EQ(store().GetInt("UserSlime_0_IsExist", 1), 0);
    EXPECT_FALSE(maker->sellWindow->activeSelf());
    // The sold cup's object is still there, merely disabled, so its methods can still be called
    // and have to do nothing.
    EXPECT_FALSE(cup->enabled());
    cup->LoadSlime();
    EXPECT_FALSE(game->isStarted) << "a sold cup plays nothing";
}

TEST_F(Maker, SellingSlotTwoOfFourKeepsTheCountAndTheNextSlimeGoesToSlotFour) {
    Open(StoreWith({{0, 0, -1, 1}, {1, 1, -1, 1}, {2, 2, -1, 1}, {3, 3, -1, 1}}));
    OpenShelf();
    // Four saved slimes and the two make-new cups.
    ASSERT_EQ(Cups().size(), 6u);
    CupOfSlot(2)->BtnSell();
    // With the 91 that becomes 90 in the restart test, this shows that prices go to the nearest
    // ten and not one way.
    EXPECT_EQ(maker->sellCostLabelUI->text, "70") << "50 + 8 + 8 = 66 -> 70";
    maker->BtnSell_No();
    EXPECT_FALSE(maker->sellWindow->activeSelf());
    EXPECT_EQ(store().GetInt("UserSlime_2_IsExist", 1), 1) << "no keeps it";
    CupOfSlot(2)->BtnSell();
    maker->BtnSell_Yes();
    // The stored count is the end of the slot numbers, not the number of slimes. Selling slot 2
    // leaves a gap, so the stored count stays 4 while 3 slimes remain. The next slime goes to slot
    // 4 and not into the gap, which makes the two numbers 5 and 4.
    EXPECT_EQ(store().GetInt("CountUserSlimes"), 4);
    EXPECT_EQ(maker->GetCountUserSlimes(), 3);
    MakeSlime(0, 1, 0, 1, 0, -1);
    EXPECT_EQ(store().GetInt("UserSlime_4_Texture", -1), 1);
    EXPECT_EQ(store().GetInt("CountUserSlimes"), 5);
    EXPECT_EQ(maker->GetCountUserSlimes(), 4);
}

TEST_F(Maker, AtTheLimitTheMakeNewCupIsDimmedAndIgnoresPresses) {
    Open(StoreWith({{0, 0, -1, 1}, {1, 1, -1, 1}}));
    // Set before the shelf is opened, so the two saved slimes already fill it.
    maker->maxUserSlimes = 2;
    OpenShelf();
    Frames(70);
    auto* make = Cups().at(0)->GetComponent<catalogue::BtnMakeNewSlime>();
    EXPECT_FLOAT_EQ(make->parentSprite->alpha(), 0.45f);
    make->OnPress();
    Frames(1);
    EXPECT_FALSE(select->makerContainer->activeSelf());
    // The stored count stays at 2 after this sale, so the limit has to go by the slimes that
    // exist, of which one is left.
    CupOfSlot(0)->BtnSell();
    maker->BtnSell_Yes();
    Frames(70);
    // The same cup object brightens again, so the sale doesn't replace it.
    EXPECT_FLOAT_EQ(make->parentSprite->alpha(), 1) << "a sold slime frees a place";
}

TEST_F(Maker, TheShelfTintsPlainCupsShowsGradientsAndTintsMiniDecorationsAtRandom) {
    // One slime for each way of drawing a cup: a plain colour without decoration, gradient 1 with
    // the 3-D decoration 1, and a plain colour with a mini decoration.
    Open(StoreWith({{0, 2, -1, 1}, {5, 31, 101, 1}, {1, 0, -12, 1}}));
    OpenShelf();
    ASSERT_EQ(Cups().size(), 5u);
    EXPECT_EQ(LiveChildren(select->boards_parent.get()), 5u);
    EXPECT_EQ(LiveChildren(select->shadows_parent.get()), 5u);
    catalogue::UserSlime* plain = CupOfSlot(0);
    EXPECT_EQ(plain->spriteUI->color, maker->S2_colors[2]);
    EXPECT_FALSE(plain->gradientSpriteUI->gameObject().activeSelf());
    EXPECT_FALSE(plain->itemsUI[0]->gameObject().activeSelf()) << "no decoration";
    catalogue::UserSlime* gradient = CupOfSlot(1);
    // The cup's own sprite is white, so no plain colour mixes with the gradient drawn for it.
    EXPECT_EQ(gradient->spriteUI->color, glm::vec4(1));
    EXPECT_TRUE(gradient->gradientSpriteUI->gameObject().activeSelf());
    EXPECT_EQ(gradient->gradientSpriteUI->sprite, maker->GetS2Gradient(1));
    EXPECT_EQ(gradient->itemsUI[0]->sprite,
              slime::SwimmingObjectsController::Instance()->Get3dSprite(1));
    EXPECT_EQ(gradient->itemsUI[0]->color, glm::vec4(1));
    const auto& tints = slime::SwimmingObjectsController::Instance()->randomColors;
    // The tints are picked at random, so each is checked for being in the list and not for a
    // certain value.
    for (const auto& item : CupOfSlot(2)->itemsUI) {
        EXPECT_NE(std::find(tints.begin(), tints.end(), item->color), tints.end());
    }
}

TEST_F(Maker, ASavedThreeDDecorationRoundTripsToThePlayScreen) {
    Open(StoreWith({{4, 9, 103, 1}}));
    OpenShelf();
    CupOfSlot(0)->LoadSlime();
    Frames(2);
    EXPECT_TRUE(game->isStarted);
    EXPECT_EQ(game->mode, 4);
    // Item 103 is the 3-D decoration 3, which has six pieces, the same number the maker makes of
    // it.
    EXPECT_EQ(LiveChildren(slime::SwimmingObjectsController::Instance()->parent3dItems.get()), 6u);
    const glm::vec4 colour = SlimeMaterial()->GetColor(engine::Material::kColor);
    // A loaded slime has its full colour at once, with no easing from grey, so the comparison can
    // be exact.
    EXPECT_EQ(colour, maker->S2_colors[9]);
}

TEST_F(Maker, APlainSlimeAfterAGradientOneOnTheSameBaseShowsItsBasesTexture) {
    // Both slimes use base 20, so the base's own texture has to come back after the gradient took
    // its place.
    Open(StoreWith({{20, 33, -1, 1}, {20, 3, -1, 1}}));
    OpenShelf();
    CupOfSlot(0)->LoadSlime();
    Frames(2);
    EXPECT_EQ(SlimeMaterial()->GetTexture(engine::Material::kMainTex),
              maker->GetS2Gradient(3)->texture());
    select->BackToSelection();
    Frames(2);
    CupOfSlot(1)->LoadSlime();
    Frames(2);
    EXPECT_EQ(SlimeMaterial()->GetTexture(engine::Material::kMainTex),
              select->GetMaterialRirudWhiteMode4(20)->GetTexture(engine::Material::kMainTex));
    // Gives the check above its meaning. If the slime used the base's shared material, that check
    // would compare a texture with itself, and a gradient put there would stay for each later
    // slime on the base.
    EXPECT_NE(select->GetMaterialRirudWhiteMode4(20).get(), SlimeMaterial())
        << "the colour went on the renderer's own copy";
}

TEST_F(Maker, ADamagedSaveLeavesBadSlotsOffTheShelfLoggedAndKeptAndShowsTheRest) {
    // A right count, a negative one and the largest possible, the last to show that the shelf
    // doesn't walk through every number up to it.
    for (const int count : {4, -3, INT_MAX}) {
        SCOPED_TRACE("CountUserSlimes " + std::to_string(count));
        engine::LogCapture log;
        // Each of the first three slots has one bad value: colour 999, base -1 and kind 500. The
        // fourth is good and has to survive its neighbours.
        Open(StoreWith({{0, 999, -1, 1}, {-1, 0, -1, 1}, {2, 3, -1, 500}, {1, 4, 2, 1}}, count));
        OpenShelf();
        if (count < 0) {
            // Just the make-new cups. No slot is looked at, so there are no messages to check
            // either.
            EXPECT_EQ(Cups().size(), 2u) << "a negative count reads 0";
            continue;
        }
        // Two make-new cups and slot 3. With the count at INT_MAX, slots that were never written
        // must not become cups.
        ASSERT_EQ(Cups().size(), 3u) << "only the good slot";
        EXPECT_NE(CupOfSlot(3), nullptr);
        EXPECT_TRUE(log.ContainsPart("slot 0 is left off the shelf: its colour 999"));
        EXPECT_TRUE(log.ContainsPart("slot 1 is left off the shelf: its base -1"));
        EXPECT_TRUE(log.ContainsPart("slot 2 is left off the shelf: its kind 500"));
        EXPECT_EQ(store().GetInt("UserSlime_0_Color"), 999) << "kept in the save";
        if (count == INT_MAX) {
            EXPECT_TRUE(log.ContainsPart("the shelf looks at 4096 slots"));
        }
        // Refused before anything changes.
        EXPECT_FALSE(select->LoadGame_Mode4(0, 999, -1, 1));
        EXPECT_FALSE(select->LoadGame_Mode4(0, 0, 500, 1));
        // Both refused loads must leave the player where they were, on the shelf with no game
        // running.
        EXPECT_FALSE(game->isStarted);
        EXPECT_TRUE(select->select_4->activeSelf());
    }
}

TEST_F(Maker, ThePagesFillTheirOptionsAndABoughtOptionRaisesTheVideoReward) {
    Open();
    OpenShelf();
    PressMakeNew();
    catalogue::Optim_Make& page = *maker->tabs_textures[0]->optim_Make;
    ASSERT_FALSE(page.info.empty());
    int lockedIndex = -1;
    for (size_t i = 0; i < page.info.size(); ++i) {
        // The page's objects follow the order of its info, so index i is the same option in both.
        // A cast to a reference throws if the object is of another type.
        auto& button = dynamic_cast<catalogue::OptimPref_Make&>(*page.sceneObjects[i]);
        EXPECT_TRUE(button.gameObject().activeSelf());
        EXPECT_EQ(button.mode4Button->type, Mode4_TypeBtn::Texture);
        EXPECT_EQ(button.mode4Button->NUM, page.info[i].NUM);
        EXPECT_EQ(button.mode4Button->settingsNum, page.info[i].settingsNum);
        EXPECT_NE(button.ui2dSprite->sprite, nullptr);
        if (page.info[i].IsEnableLockItem && lockedIndex < 0) lockedIndex = int(i);
    }
    // The rest of the test needs a locked option, and -1 would turn into a huge index below.
    ASSERT_GE(lockedIndex, 0);
    auto& locked =
        dynamic_cast<catalogue::OptimPref_Make&>(*page.sceneObjects[size_t(lockedIndex)]);
    ASSERT_TRUE(locked.lockItem);
    EXPECT_FALSE(locked.lockItem->IsAvailable());
    locked.mode4Button->OnPress();
    EXPECT_FALSE(maker->isProgress) << "a locked option is not kneaded";

    auto* wallet = dynamic_cast<economy::RewardedVideoController*>(core::WalletApi::Instance());
    ASSERT_NE(wallet, nullptr);
    // Settles the reward for what is already bought, so the difference measured below comes from
    // the one option.
    wallet->CheckForVideoRewardIncrease();
    const int before = wallet->videoRewardAmount;
    // Marks the option as bought directly in the store, under its item index and not its option
    // number.
    store().SetInt("lockitem_" + std::to_string(page.info[size_t(lockedIndex)].itemIndex), 1);
    wallet->CheckForVideoRewardIncrease();
    EXPECT_EQ(wallet->videoRewardAmount, before + 50);
}

TEST_F(Maker, EveryBasePictureGradientAndOptionPictureOfTheShippedListsLoads) {
    // Started before the scene opens, so messages from loading it are caught as well.
    engine::LogCapture log;
    Open();
    ASSERT_GT(select->BaseCountMode4(), 36);
    for (int i = 0; i < select->BaseCountMode4(); ++i) {
        EXPECT_NE(select->GetMaterialRirudWhiteMode4(i), nullptr) << "base " << i;
        EXPECT_NE(select->GetSpriteRirudWhiteMode4(i), nullptr) << "base " << i;
    }
    ASSERT_FALSE(maker->S2_gradientsNames.empty());
    for (int g = 0; g < static_cast<int>(maker->S2_gradientsNames.size()); ++g) {
        EXPECT_NE(maker->GetS2Gradient(g), nullptr) << "gradient " << g;
    }
    // Pointers to the three lists, so the tabs are walked in place without copying them.
    for (const auto* stage : {&maker->tabs_textures, &maker->tabs_colors, &maker->tabs_items}) {
        for (const auto& tab : *stage) {
            // Opening the tab fills its page, so the objects are read while it is active and it is
            // closed before the next one opens.
            tab->TabSetActive(true);
            const catalogue::Optim_Make& page = *tab->optim_Make;
            for (size_t i = 0; i < page.info.size(); ++i) {
                EXPECT_NE(page.sceneObjects[i]->ui2dSprite->sprite, nullptr)
                    << page.categoryName << " option " << page.info[i].NUM;
            }
            tab->TabSetActive(false);
        }
    }
    EXPECT_FALSE(log.ContainsPart("missing")) << "no path of the lists is missing";
    EXPECT_FALSE(log.ContainsPart("there is no")) << "no number of the lists is unknown";
}

}  // namespace
