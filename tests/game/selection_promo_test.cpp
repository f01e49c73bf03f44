// The selection screen's promo button in the main scene as the program builds it: a tap where it
// stands opens the promo window over the screen, and the button goes with the screen.
#include <gtest/gtest.h>

#include "economy/promo_codes/promo_code_controller.h"
#include "tests/support/main_scene.h"

namespace {

// Under the coin counter at the top left, in pixels from the bottom left of the 720 x 1280 screen.
constexpr glm::vec2 kPromoButton{135, 1130};

class SelectionPromo : public test_support::MainSceneTest {};

TEST_F(SelectionPromo, ItsButtonOpensThePromoWindowAndGoesWithTheScreen) {
    runner.RunFrames(2);
    engine::Object* button = world.Find("UI Root")->Find("BtnPromo");
    ASSERT_NE(button, nullptr) << "the selection screen has no promo button";
    EXPECT_TRUE(button->activeInHierarchy());
    engine::Object* promo = world.Find("UI Root")->Find("PromoCodes");
    ASSERT_NE(promo, nullptr);
    auto* codes = promo->GetComponent<economy::PromoCodes::PromoCodeController>();
    ASSERT_NE(codes, nullptr);
    ASSERT_FALSE(codes->promoWindow->activeInHierarchy());

    Tap(kPromoButton);
    EXPECT_TRUE(codes->promoWindow->activeInHierarchy());
    codes->ClosePromoWindow();

    ASSERT_TRUE(scene.OpenPlayScreen());
    runner.RunFrames(3);
    EXPECT_FALSE(button->activeInHierarchy()) << "the play screen has the bonus button there";
}

}  // namespace
