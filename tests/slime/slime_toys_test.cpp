// The small toys of the slime's screens: the piano's keys frame by frame, the sprite swapper,
// the rotation lock and the menu slime's squish.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/sprite_widget.h"
#include "services/sound_player.h"
#include "slime/freeze_rotation.h"
#include "slime/menu_slime_sound.h"
#include "slime/piano.h"
#include "slime/polka.h"
#include "slime/vertex_value_helper.h"
#include "tests/slime/deformer_fixture.h"
#include "tests/support/headless_world.h"

namespace {

using slime_test::DeformerFixture;

// Six vertices: two of key 3, two of key 4, one of key 0 and one of no key (-1).
class PianoKeys : public DeformerFixture {
protected:
    // Builds five silent key sources and the value helper around a row of six vertices. The sounds
    // are added after the piano is created, so the frame at the end is what lets it work with all
    // five; the pitch test relies on that frame alone.
    void SetUp() override {
        test_support::InstallSilentMixer(world);
        MakeSlime({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
        engine::Object* object = world.CreateObject("Piano");
        helper = object->AddComponent<slime::VertexValueHelper>();
        piano = object->AddComponent<slime::Piano>();
        // The list holds 1 to 5, so the distance 4 stands at index 3, the key of the first two
        // vertices, while 0 is not in it. It is filled before the vertex values are handed over.
        for (int k = 1; k <= 5; ++k) helper->clothDistanceValues.push_back(k);
        // Cloth distances: key number + 1, 0 for none.
        helper->FillArrayValues(std::vector<float>{4, 4, 5, 5, 1, 0});
        const auto note = test_support::Clip("note", 0.5f);
        for (int k = 0; k < 5; ++k) {
            auto* source =
                object->CreateChild("Key" + std::to_string(k))->AddComponent<engine::AudioSource>();
            // A source that started by itself would be counted as a key press by Count.
            source->playOnAwake = false;
            source->SetClip(note);
            piano->sounds.push_back({source, false});
        }
        runner.RunFrame();
    }
    // One frame of the piano's late step with these vertices held.
    void Hold(std::vector<int> held) {
        // Clears all six flags first, so a vertex that is not in the list counts as released.
        deformer->isVertexUnderFinger.assign(6, 0);
        for (int v : held) deformer->isVertexUnderFinger[size_t(v)] = 1;
        // Called directly and not through the runner, so no other component runs between setting
        // the flags and the piano reading them.
        piano->LateUpdate();
    }
    int Plays(int key) const { return plays[size_t(key)]; }
    // Counts the starts of each key's sound as a frame ends.
    void Count() {
        for (size_t k = 0; k < piano->sounds.size(); ++k) {
            const bool playing = piano->sounds[k].audioSource->isPlaying();
            // Only the change from silent to playing counts; a note that sounds across several
            // calls adds one.
            if (playing && !wasPlaying[k]) ++plays[k];
            wasPlaying[k] = playing;
        }
    }

    slime::VertexValueHelper* helper = nullptr;
    slime::Piano* piano = nullptr;
    // Parentheses make five zeros, one per sound; braces would make the two-element list 5, 0.
    std::vector<int> plays = std::vector<int>(5, 0);
    std::vector<bool> wasPlaying = std::vector<bool>(5, false);
};

TEST_F(PianoKeys, EachKeyIsASemitoneAboveTheLast) {
    for (size_t k = 0; k < piano->sounds.size(); ++k) {
        // Twelve semitones double the pitch: key 0 plays at 1, key 1 at about 1.059 and key 4 at
        // about 1.26.
        EXPECT_NEAR(piano->sounds[k].audioSource->pitch(), std::pow(2.0f, k / 12.0f), 1e-6f) << k;
    }
}

TEST_F(PianoKeys, AKeySoundsOncePerPressHoweverManyFingersAndSlidingMovesToTheNextKey) {
    struct Row {
        const char* what;
        // Vertex numbers, not keys: 0 and 1 lie on key 3, 2 and 3 on key 4, 4 on key 0 and 5 on
        // none.
        std::vector<int> held;
        std::vector<bool> down;  // keys 0 … 4
    };
    // The rows are successive steps on one piano, so their order matters: each starts from the
    // keys the row before left down.
    const Row rows[] = {
        {"two fingers on key 3", {0, 1}, {false, false, false, true, false}},
        {"one lifts", {1}, {false, false, false, true, false}},
        {"sliding onto key 4", {1, 2}, {false, false, false, true, true}},
        {"off key 3", {2, 3}, {false, false, false, false, true}},
        {"a vertex of no key", {5}, {false, false, false, false, false}},
        {"key 0", {4}, {true, false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Hold(row.held);
        Count();
        for (size_t k = 0; k < row.down.size(); ++k) {
            EXPECT_EQ(piano->sounds[k].isPlay, row.down[k]) << "key " << k;
        }
    }
    // Key 3 goes down in the first row and stays down through the third, which makes one start.
    EXPECT_EQ(Plays(3), 1) << "the second finger and the lift play nothing";
    EXPECT_EQ(Plays(4), 1);
    EXPECT_EQ(Plays(0), 1);
    EXPECT_EQ(Plays(1) + Plays(2), 0);
}

class Toys : public test_support::HeadlessTest {};

TEST_F(Toys, ThePolkaShowsTheSpriteItIsToldAndIgnoresANumberItHasNot) {
    auto* widget = world.CreateObject("Spot")->AddComponent<engine::SpriteWidget>();
    // Nothing hands the widget to the polka; sharing the object is what connects them.
    auto* polka = widget->gameObject().AddComponent<slime::Polka>();
    for (int i = 0; i < 3; ++i) {
        polka->sprites.push_back(engine::Sprite::Create(engine::Texture2D::Create(2, 2),
                                                        {0, 0, 2, 2}, {0.5f, 0.5f}, 100, {}));
    }
    polka->SetColor(2);
    EXPECT_EQ(widget->sprite, polka->sprites[2]);
    engine::LogCapture log;
    // Three sprites have the numbers 0 to 2, so 3 is the first one too high and -1 the first too
    // low.
    polka->SetColor(3);
    polka->SetColor(-1);
    EXPECT_EQ(widget->sprite, polka->sprites[2]);
    EXPECT_TRUE(log.ContainsPart("there is no sprite 3 of its 3"));
}

TEST_F(Toys, ARotationLockKeepsItsObjectUnturnedUnderATurningParent) {
    engine::Object* parent = world.CreateObject("Toy");
    engine::Object* label = parent->CreateChild("Label");
    label->AddComponent<slime::FreezeRotation>();
    // Turned before the frame, so the lock has to undo the parent's turn within that one frame.
    parent->transform().SetEulerAngles({0, 0, 90});
    runner.RunFrame();
    const glm::quat turn = label->transform().rotation();
    // A quaternion and its negative are the same turn, hence the absolute value. Without the lock
    // the label would follow the 90 degrees and the product would be cos 45, about 0.71.
    EXPECT_NEAR(std::abs(glm::dot(turn, glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST_F(Toys, TheMenuSlimesSquishStartsOnAPressAndStopsOnTheRelease) {
    test_support::InstallSilentMixer(world);
    const std::shared_ptr<engine::AudioClip> clip = test_support::Clip("squish", 1);
    world.resources().Add("Sounds/squish", clip);
    services::SoundPlayer* sound = services::CreateSoundPlayer(world);
    // The sound player gets a frame of its own before the menu slime uses it.
    runner.RunFrame();
    auto* squish = world.CreateObject("MenuSlime")->AddComponent<slime::Menu_SlimeSound>();
    squish->slimeSound = clip;
    squish->Touch();
    runner.RunFrame();
    ASSERT_NE(sound->loopSoundSource, nullptr);
    EXPECT_TRUE(sound->loopSoundSource->isPlaying());
    squish->DontTuch();
    // Both the press and the release are checked one frame after the call.
    runner.RunFrame();
    EXPECT_FALSE(sound->loopSoundSource->isPlaying());
}

}  // namespace
