// The slime in its scene: kinds applied from the table, the cloth and deformer switched on two
// frame ends later, the four-finger limit, the piano, and every kind springing back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/render/cloth.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "slime/additional_settings.h"
#include "slime/grid.h"
#include "slime/piano.h"
#include "tests/slime/slime_scene_fixture.h"

namespace {

using slime_test::SlimeSceneFixture;

// Puts kinds on the slime with SetSettings, presses it through the touch input and reads the
// result from the deformer's per-vertex arrays. A freshly built scene needs frames before it can
// be touched, so the touch tests run three after Build. Applying a kind switches the deformer off
// again; a test that presses after changing kind therefore starts the activation routine itself or
// enables the deformer directly. In those arrays a fingerId of -1 means that no finger owns the
// vertex.
TEST_F(SlimeSceneFixture, ApplyingAKindBuildsTheClothLimitsFromItsMeshRow) {
    Build();
    runner.RunFrames(3);
    for (int kind : {1, 2, 59}) {
        SCOPED_TRACE(kind);
        settings->SetSettings(kind);
        const slime::SlimeSetting& s = settings->slimeSettings[static_cast<size_t>(kind)];
        // Two tables are involved: the kind picks its settings row, and that row's meshNumber
        // picks the mesh row, so the two indices need not be equal.
        const slime::MeshSettings& m = settings->meshSettings[static_cast<size_t>(s.meshNumber)];
        const auto& given = deformer->cloth->coefficients();
        ASSERT_EQ(given.size(), m.cloth_maxDistance.size());
        ASSERT_EQ(deformer->vertexCount(), m.cloth_maxDistance.size());
        for (size_t i = 0; i < given.size(); ++i) {
            // What counts is whether the table holds zero. Zero pins the vertex, while a stored 1
            // and a stored 3 both give the kind's own cloth_Distance.
            EXPECT_EQ(given[i].maxDistance, m.cloth_maxDistance[i] == 0 ? 0.0f : s.cloth_Distance);
            EXPECT_EQ(given[i].collisionSphereDistance, m.cloth_collisionSphereDistance[i]);
            // The deformer's border has to be the same set of vertices that the cloth pins, so
            // both are checked against the same zero.
            EXPECT_EQ(deformer->isVertexBorder[i] != 0, m.cloth_maxDistance[i] == 0);
        }
        EXPECT_EQ(deformer->springForce, s.springForce);
        EXPECT_EQ(deformer->sqrMagn_stopFollowToFingerLength, s.followFinger);
        EXPECT_EQ(settings->currentSettings.name, s.name);
    }
}

TEST_F(SlimeSceneFixture, ClothAndDeformerComeOnExactlyTwoFrameEndsAfterTheActivation) {
    Build({.startKind = 1, .activateAtStart = false});
    runner.RunFrame();  // the kind goes on in the first frame: both off
    ASSERT_FALSE(deformer->enabled());
    slime::Grid* grid = slime::Grid::Instance();
    // With activateAtStart off nothing has started the routine, so it starts here and the frames
    // below can be counted from a known point.
    grid->StartRoutine(grid->ClothActivate_Cor());
    runner.RunFrame();
    EXPECT_FALSE(deformer->enabled());
    EXPECT_FALSE(deformer->cloth->enabled());
    runner.RunFrame();
    EXPECT_TRUE(deformer->enabled());
    EXPECT_TRUE(deformer->cloth->enabled());
}

TEST_F(SlimeSceneFixture, EveryApplyStartsTheSurfaceAfresh) {
    Build();
    runner.RunFrames(3);
    Press(0, {0, 0, 1});
    runner.RunFrames(5);
    ASSERT_GT(HeldBy(0), 0u);
    settings->SetSettings(1);  // the same kind again
    // No frame has run since SetSettings and finger 0 is still down, so the reset must happen
    // inside the call and must drop a hold that is still going on.
    for (size_t i = 0; i < deformer->vertexCount(); ++i) {
        ASSERT_EQ(deformer->fingerId[i], -1);
        ASSERT_EQ(deformer->vertexVelocities[i], glm::vec3(0.0f));
        ASSERT_EQ(deformer->displacedVertices[i], deformer->originalVertices[i]);
    }
    EXPECT_FALSE(deformer->enabled()) << "off until the activation routine has run again";
}

TEST_F(SlimeSceneFixture, KindOrMeshOutsideTheTablesIsLoggedAndRefused) {
    Build();
    runner.RunFrames(3);
    const size_t vertices = deformer->vertexCount();
    engine::LogCapture log;
    settings->SetSettings(-1);
    // The size of the table is the first index past its end, the nearest wrong value above the
    // range.
    settings->SetSettings(static_cast<int>(settings->slimeSettings.size()));
    settings->slimeSettings[3].meshNumber = 99;
    settings->SetSettings(3);
    EXPECT_TRUE(log.ContainsPart("there is no slime kind -1"));
    EXPECT_TRUE(log.ContainsPart("slime kind 3 wears mesh 99"));
    // One error for each refused call. The count also covers the kind past the end, whose message
    // is not looked up above.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    // A refusal must come before anything is changed. The mesh and settings of start kind 1 stay,
    // and the deformer stays on, whereas an accepted kind would have switched it off.
    EXPECT_EQ(deformer->vertexCount(), vertices);
    EXPECT_EQ(settings->currentSettings.name, settings->slimeSettings[1].name);
    EXPECT_TRUE(deformer->enabled());
}

TEST_F(SlimeSceneFixture, OnlyTheFirstFourTouchesPressTheSlime) {
    Build();
    runner.RunFrames(3);
    const glm::vec3 points[] = {
        {-2.5f, 0, 1}, {2.5f, 0, 1}, {0, 2.5f, 1}, {0, -2.5f, 1}, {0, 0, 1}};
    // The first four points lie 2.5 from the middle on four sides, and the fifth is the middle
    // itself. The spacing matters because a vertex stores one finger id, so crowded fingers would
    // compete for the same vertices.
    for (int f = 0; f < 5; ++f) Press(f, points[f]);
    runner.RunFrames(3);
    for (int f = 0; f < 4; ++f) EXPECT_GT(HeldBy(f), 20u) << "finger " << f;
    EXPECT_EQ(HeldBy(4), 0u);
    EXPECT_TRUE(deformer->MeshTouched());
}

TEST_F(SlimeSceneFixture, SwitchedOffSlimeCatchesNothing) {
    Build({.startKind = 1, .activateAtStart = false});
    runner.RunFrames(3);
    ASSERT_FALSE(deformer->enabled());
    Press(0, {0, 0, 1});
    // Three frames would have been enough to switch the slime on had the routine been started, so
    // the press fails because the slime is off, not because it came too early.
    runner.RunFrames(3);
    EXPECT_FALSE(deformer->MeshTouched());
    for (size_t i = 0; i < deformer->vertexCount(); ++i) ASSERT_EQ(deformer->fingerId[i], -1);
}

TEST_F(SlimeSceneFixture, TouchesUnderADialogNeverReachTheSlime) {
    Build();
    runner.RunFrames(3);
    engine::Object* ui = world.CreateObject("UI");
    ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    // The panel has no widget under the finger; being modal is enough to keep the touch from the
    // slime.
    ui->CreateChild("Dialog")->AddComponent<engine::UIPanel>()->modal = true;
    Press(0, {0, 0, 1});
    runner.RunFrames(3);
    EXPECT_FALSE(deformer->MeshTouched());
}

TEST_F(SlimeSceneFixture, PianoIsOnOnlyWhileThePianoKindIsOn) {
    Build();
    runner.RunFrames(3);
    int pianoKind = -1, wavesKind = -1;
    for (size_t k = 0; k < settings->slimeSettings.size(); ++k) {
        // The pointer is null for a kind without additional settings, so it is tested before its
        // flags are read.
        const auto* adds = settings->slimeSettings[k].additionalSettings.get();
        if (adds && adds->IsPiano) pianoKind = static_cast<int>(k);
        if (adds && adds->isClickWave && wavesKind < 0) wavesKind = static_cast<int>(k);
    }
    // Stops here if the table has no such kind. Otherwise -1 would go to SetSettings, which logs
    // and refuses it, and the checks below would fail for a misleading reason.
    ASSERT_GE(pianoKind, 0);
    ASSERT_GE(wavesKind, 0);
    slime::Piano* piano = slime::Piano::Instance();
    EXPECT_FALSE(piano->enabled());

    settings->SetSettings(pianoKind);
    EXPECT_TRUE(piano->enabled());
    EXPECT_FLOAT_EQ(deformer->sqrMagn_FingerRadius, 0.3f);
    // A kind with effects of its own: the piano must not read the new mesh with its key table.
    settings->SetSettings(wavesKind);
    EXPECT_FALSE(piano->enabled());
    // The narrower finger stays, as before.
    EXPECT_FLOAT_EQ(deformer->sqrMagn_FingerRadius, 0.3f);
    settings->SetSettings(1);
    EXPECT_FALSE(piano->enabled());
}

TEST_F(SlimeSceneFixture, PianoKeySoundsOncePerPressWhateverTheFingersOnIt) {
    Build();
    runner.RunFrames(3);
    for (size_t k = 0; k < settings->slimeSettings.size(); ++k) {
        const auto* adds = settings->slimeSettings[k].additionalSettings.get();
        if (adds && adds->IsPiano) settings->SetSettings(static_cast<int>(k));
    }
    // Applying the piano kind switched the deformer off. The three frames after this cover the two
    // frame ends the routine waits for.
    slime::Grid::Instance()->StartRoutine(slime::Grid::Instance()->ClothActivate_Cor());
    runner.RunFrames(3);
    slime::Piano* piano = slime::Piano::Instance();
    // Key 2 of eight across a keyboard 9 wide: its middle is at x = -4.5 + 2.5 * 9 / 8.
    const glm::vec3 key2(-4.5f + 2.5f * 9.0f / 8.0f, 0, 1);
    // A key is 9 / 8 = 1.125 wide, so key 2 runs from x = -2.25 to -1.125 with its middle at
    // -1.6875. Pressing the middle leaves the most room to the neighbouring keys, which must stay
    // silent.
    Press(0, key2);
    runner.RunFrames(2);
    EXPECT_TRUE(piano->sounds[2].isPlay);
    Press(1, key2 + glm::vec3(0, 0.5f, 0));
    runner.RunFrames(2);
    // The second finger is half a unit further along the same key, so the key must stay down when
    // the finger that first pressed it goes.
    Lift(0, key2);
    runner.RunFrames(3);
    EXPECT_TRUE(piano->sounds[2].isPlay) << "still held by the second finger";
    for (size_t k = 0; k < piano->sounds.size(); ++k) {
        if (k != 2) {
            EXPECT_FALSE(piano->sounds[k].isPlay) << "key " << k;
        }
    }
}

TEST_F(SlimeSceneFixture, EveryKindSpringsBackToRestAfterASquish) {
    Build();
    runner.RunFrames(3);
    // All kinds share one scene. This works because applying a kind resets the surface, so what is
    // left of one squish does not count against the next kind.
    for (size_t kind = 0; kind < settings->slimeSettings.size(); ++kind) {
        SCOPED_TRACE(settings->slimeSettings[kind].name);
        settings->SetSettings(static_cast<int>(kind));
        // The cloth only follows the surface; this is about the surface.
        deformer->SetEnabled(true);
        runner.RunFrame();
        Press(0, {0.3f, 0.2f, 1});
        runner.RunFrame();
        // Drags the held finger about 0.8 units, so the surface is pulled sideways as well as
        // pressed.
        Move(0, {1.0f, 0.6f, 1});
        runner.RunFrames(20);
        Lift(0, {1.0f, 0.6f, 1});
        // 360 frames at 1/60 s give the springs six seconds to settle.
        runner.RunFrames(360);
        // Effects keep some motion going; without them the surface is back at rest.
        const bool restless = settings->slimeSettings[kind].additionalSettings.get() != nullptr;
        float largest = 0;
        for (size_t i = 0; i < deformer->vertexCount(); ++i) {
            const float off =
                glm::length(deformer->displacedVertices[i] - deformer->originalVertices[i]);
            // Must come before the maximum: std::max(largest, off) keeps largest when off is NaN,
            // so a broken vertex would otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(off));
            largest = std::max(largest, off);
        }
        EXPECT_LT(largest, restless ? 0.6f : 0.05f);
    }
}

}  // namespace

// Whether the slime is touched is counted as fingers catch vertices; the count must say what the
// hold flags say at every step, and an untouchable slime lets go at once and catches nothing.
TEST_F(SlimeSceneFixture, TouchedFollowsTheHeldVerticesAndAnUntouchableSlimeHoldsNone) {
    Build();
    runner.RunFrames(3);
    const auto anyFlag = [this] {
        for (uint8_t held : deformer->isVertexUnderFinger) {
            if (held) return true;
        }
        return false;
    };
    // Flags and owners are separate arrays, and letting go has to clear both, so each gets its own
    // scan.
    const auto anyOwner = [this] {
        for (int owner : deformer->fingerId) {
            if (owner != -1) return true;
        }
        return false;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool touched;
    };
    // The steps run in order on one scene and build on the fingers left down by earlier ones.
    // After the first finger lifts, the second still holds the slime. Once the slime is touchable
    // again, fingers 1 and 2 catch it without a new press.
    const Step steps[] = {
        {"nothing down", [] {}, false},
        {"one finger",
         [this] {
             Press(0, {-2.5f, 0, 1});
         },
         true},
        {"a second finger",
         [this] {
             Press(1, {2.5f, 0, 1});
         },
         true},
        {"the first lifts",
         [this] {
             Lift(0, {-2.5f, 0, 1});
         },
         true},
        {"made untouchable", [this] { deformer->SetTouchable(false); }, false},
        {"a finger down while untouchable",
         [this] {
             Press(2, {0, 2.5f, 1});
         },
         false},
        {"touchable again, two fingers still down", [this] { deformer->SetTouchable(true); }, true},
        {"both lift",
         [this] {
             Lift(1, {2.5f, 0, 1});
             Lift(2, {0, 2.5f, 1});
         },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        if (!deformer->touchable()) {
            // At once, before another frame runs.
            EXPECT_FALSE(deformer->MeshTouched());
            EXPECT_FALSE(anyFlag());
            EXPECT_FALSE(anyOwner());
        }
        // Gives the deformer frames to act on the new touch state before the count is compared
        // with the flags.
        runner.RunFrames(2);
        EXPECT_EQ(deformer->MeshTouched(), step.touched);
        EXPECT_EQ(deformer->MeshTouched(), anyFlag());
        if (!deformer->touchable()) {
            // Checked again after the frames, because fingers are still down and a frame could
            // have caught vertices anew.
            EXPECT_FALSE(anyOwner());
        }
    }
}
