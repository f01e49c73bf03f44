// The trigger sound: only the player's ball sounds it, and a scene without a sound player is
// left silent.
#include "services/play_sound_on_trigger.h"

#include <gtest/gtest.h>

#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "services/sound_player.h"
#include "tests/services/sound_fixture.h"

namespace {

using services_test::SoundFixture;

// Builds the gate and the falling ball on top of the sound fixture. Whether a sound player exists
// is left to each test, since that is one of the things tested.
class TriggerSoundTest : public SoundFixture {
protected:
    // The gate is a trigger, so the ball passes through it instead of landing on it.
    void MakeTrigger() {
        engine::Object* gate = world.CreateObject("Gate");
        gate->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
        gate->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        gate->AddComponent<services::PlaySoundOnTrigger>()->sound = pop;
    }
    // A ball dropped from above falls through the gate.
    void DropBall(const char* tag) {
        // The ball starts above the gate and needs its rigidbody to fall. The second of frames is
        // run here, so callers can check the result right away.
        engine::Object* ball = world.CreateObject("Ball");
        ball->SetTag(tag);
        ball->transform().SetPosition({0, 2, 0});
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
        ball->AddComponent<engine::Rigidbody>();
        Seconds(1.0f);
    }
};

TEST_F(TriggerSoundTest, PlayersBallSoundsTheTriggerOthersDoNot) {
    MakePlayer<services::SoundPlayer>();
    MakeTrigger();
    DropBall("Untagged");
    // A sounded trigger would have left a one-shot object named after the clip.
    EXPECT_EQ(world.Find("OneShotObject_Pop"), nullptr);
    DropBall("Player");
    EXPECT_NE(mixer->calls().size(), 0u);
    bool played = false;
    // Searches all recorded calls rather than active voices, because the half-second clip may have
    // ended before the second is over.
    for (const auto& call : mixer->calls())
        played = played || (call.kind == engine::MixerCall::Kind::Play && call.clip == "Pop");
    EXPECT_TRUE(played);
}

TEST_F(TriggerSoundTest, WithoutASoundPlayerNothingHappens) {
    MakeTrigger();
    DropBall("Player");
    EXPECT_EQ(mixer->activeVoiceCount(), 0u);
}

}  // namespace
