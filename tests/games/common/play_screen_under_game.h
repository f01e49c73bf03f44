#pragma once
// A mini-game opened over the play screen in the main scene as the program builds it. While the
// game is up nothing of the play screen may be touched, heard or paid: a tap where each of its
// buttons stands, a drag over the slime and ten seconds of holding it. Once the game is closed
// the screen is as it was and a squish pays at once. Each game's test says how it opens and
// closes its game and what the game itself paid meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wallet_api.h"
#include "economy/achievements/achieve_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_router.h"
#include "engine/ui/widget.h"
#include "services/sound_player.h"
#include "slime/mesh_deformer.h"
#include "slime/zod_game.h"
#include "tests/support/main_scene.h"

namespace games_testing {

class PlayScreenUnderGame : public ::testing::Test {
protected:
    static constexpr int kHoldFrames = 600;  // ten seconds at 1/60 s

    void SetUp() override {
        ASSERT_TRUE(main.Open());
        ASSERT_TRUE(main.OpenPlayScreen());
        main.runner.RunFrames(10);
        screen = slime::ZodGame::Instance();
        achievements = economy::AchieveManager::Instance();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(achievements, nullptr);
        ASSERT_TRUE(screen->isStarted);
        deformer = screen->meshDeformerScript.get();
        ASSERT_NE(deformer, nullptr);
        mainCamera = engine::Camera::main();
        ASSERT_NE(mainCamera, nullptr);
        core::WalletApi::OnCurrencyChange.Add(&counter, "count",
                                              [this](int amount) { coinsPaid += amount; });
    }

    // Opens the game as a player does, and fails unless it is open.
    virtual void OpenGame() = 0;
    virtual void CloseGame() = 0;
    // After the game has closed: the play screen again, as the player gets back to it.
    virtual void BackToPlayScreen() {}
    // The coins the game itself paid since it opened; they are the only ones allowed.
    virtual int CoinsPaidByTheGame() const = 0;

    void Tap(glm::vec2 pixel) {
        world.input().PointerDown(0, pixel);
        Frame();
        world.input().PointerUp(0, pixel);
        Frame();
        Frame();
    }
    // A frame, noting whether the play screen held or squished anything in it.
    void Frame() {
        main.runner.RunFrame();
        slimeEverHeld |= deformer->MeshTouched() || screen->isTouch;
    }
    // The middle of a widget, in screen pixels, as the UI lays it out now.
    glm::vec2 PixelOf(const engine::Object* object) const {
        const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
        const engine::Object* root = world.Find("UI Root");
        if (!widget || !root) return glm::vec2(-1);
        return root->GetComponent<engine::UIRoot>()->camera().UIToScreen(widget->uiRect().center());
    }
    glm::vec2 PlayScreenButton(const char* name) const {
        return PixelOf(screen->screenUi.front()->Find(name));
    }
    // Where the slime's camera shows a point of the slime, also while a game has put it away.
    glm::vec2 SlimePixel(glm::vec3 local) const {
        return glm::vec2(
            mainCamera->WorldToScreenPoint(deformer->transform().TransformPoint(local)));
    }
    bool AnyPanelOpen() const {
        return screen->colorPanel->activeSelf() || screen->windowSettings->activeSelf() ||
               screen->windowSounds->activeSelf() || achievements->achievementsWindow->activeSelf();
    }
    size_t PlayScreenSoundsStarted() const {
        size_t n = 0;
        for (const engine::MixerCall& call : main.services.mixer.calls()) {
            n += (call.kind == engine::MixerCall::Kind::Play ||
                  call.kind == engine::MixerCall::Kind::Resume) &&
                 IsPlayScreenClip(call.clip);
        }
        return n;
    }
    bool SquishLoopPlaying() const {
        const services::SoundPlayer* sound = services::SoundPlayer::Instance();
        return sound && sound->loopSoundSource && sound->loopSoundSource->isPlaying();
    }
    bool MusicPlaying() const {
        return screen->ambientAudioSource && screen->ambientAudioSource->isPlaying();
    }

    // The whole table, from the play screen to the game and back.
    void ExpectNothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack() {
        ASSERT_TRUE(achievements->isInit);
        const bool musicBefore = MusicPlaying();
        // Where the buttons stand, taken while they show; each really is under its pixel.
        std::vector<glm::vec2> buttons;
        for (const char* name : kPlayScreenButtons) {
            const glm::vec2 pixel = PlayScreenButton(name);
            engine::Object* hit = engine::UIRouter::Of(world).HitTest(pixel);
            ASSERT_NE(hit, nullptr) << name;
            EXPECT_EQ(hit->name(), name);
            buttons.push_back(pixel);
        }
        // A hit test routes the coming frame's touches early; that frame must pass before a tap.
        Frame();

        OpenGame();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(screen->IsSuspended());
        EXPECT_FALSE(screen->isStarted);
        for (const auto& part : screen->screenUi) EXPECT_FALSE(part->activeInHierarchy());
        EXPECT_FALSE(MusicPlaying());

        main.services.mixer.ClearCalls();
        slimeEverHeld = false;
        coinsPaid = 0;
        engine::LogCapture log;

        // A drag across the slime, then a finger held on its middle for ten seconds.
        world.input().PointerDown(0, SlimePixel({-2, 0, 1}));
        for (int step = 0; step <= 20; ++step) {
            world.input().PointerMove(0,
                                      SlimePixel({-2.0f + 0.2f * static_cast<float>(step), 0, 1}));
            Frame();
        }
        world.input().PointerUp(0, SlimePixel({2, 0, 1}));
        Frame();
        world.input().PointerDown(1, SlimePixel({0, 0, 1}));
        for (int f = 0; f < kHoldFrames; ++f) Frame();
        world.input().PointerUp(1, SlimePixel({0, 0, 1}));
        Frame();
        EXPECT_FALSE(slimeEverHeld) << "the slime was squeezed under the game";
        for (size_t k = 0; k < buttons.size(); ++k) {
            SCOPED_TRACE(kPlayScreenButtons[k]);
            Tap(buttons[k]);
            EXPECT_FALSE(AnyPanelOpen());
            EXPECT_FALSE(MusicPlaying());
        }

        EXPECT_FALSE(slimeEverHeld) << "a tap reached the slime under the game";
        EXPECT_EQ(coinsPaid, CoinsPaidByTheGame()) << "only the game's own coins are paid";
        EXPECT_FALSE(log.ContainsPart("picked up on the slime"));
        EXPECT_EQ(PlayScreenSoundsStarted(), 0u);
        EXPECT_FALSE(AnyPanelOpen());

        CloseGame();
        if (HasFatalFailure()) return;
        BackToPlayScreen();
        EXPECT_FALSE(screen->IsSuspended());
        EXPECT_TRUE(screen->isStarted);
        for (const auto& part : screen->screenUi) EXPECT_TRUE(part->activeSelf());
        EXPECT_EQ(MusicPlaying(), musicBefore);

        // A squish pays at once, with its sound.
        coinsPaid = 0;
        main.services.mixer.ClearCalls();
        world.input().PointerDown(0, SlimePixel({0, 0, 1}));
        for (int f = 0; f < 3; ++f) Frame();
        EXPECT_TRUE(deformer->MeshTouched());
        EXPECT_EQ(coinsPaid, 1);
        EXPECT_GT(PlayScreenSoundsStarted(), 0u);
        world.input().PointerUp(0, SlimePixel({0, 0, 1}));
        Frame();

        // And its buttons answer again.
        Tap(buttons[0]);
        EXPECT_TRUE(screen->colorPanel->activeSelf());
    }

    test_support::MainScene main;
    engine::World& world = main.world;
    slime::ZodGame* screen = nullptr;
    slime::MeshDeformer* deformer = nullptr;
    engine::Camera* mainCamera = nullptr;
    economy::AchieveManager* achievements = nullptr;
    engine::Lived counter;
    int coinsPaid = 0;
    bool slimeEverHeld = false;

private:
    // The play screen's buttons, by object name; each must open or switch nothing under the game.
    static constexpr const char* kPlayScreenButtons[] = {"BtnColor", "BtnSettings", "BtnSounds",
                                                         "BtnMusic", "BtnBack"};

    static bool IsPlayScreenClip(const std::string& clip) {
        return clip.starts_with("squish_") || clip == "coin" || clip == "music_calm";
    }
};

}  // namespace games_testing
