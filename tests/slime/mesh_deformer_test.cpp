// The deformer's vertex state machine over frames, its effects and its integration step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/slime/deformer_fixture.h"

namespace {

using slime_test::DeformerFixture;

struct VertexState {
    int owner;
    bool held;
    glm::vec3 position;
};

void ExpectVertex(const slime::MeshDeformer& d, size_t i, const VertexState& want,
                  const std::string& when) {
    SCOPED_TRACE(when + ", vertex " + std::to_string(i));
    EXPECT_EQ(d.fingerId[i], want.owner);
    EXPECT_EQ(d.isVertexUnderFinger[i] != 0, want.held);
    EXPECT_NEAR(d.displacedVertices[i].x, want.position.x, 1e-5f);
    EXPECT_NEAR(d.displacedVertices[i].y, want.position.y, 1e-5f);
    EXPECT_NEAR(d.displacedVertices[i].z, want.position.z, 1e-5f);
}

// One frame of a scenario: where finger 0 is (or that it lifts), and what vertex 0 looks like
// after the frame.
struct FrameRow {
    const char* what;
    enum { Press, Lift, Nothing } action;
    glm::vec3 finger;
    VertexState vertex0;
};

class DeformerStateTest : public DeformerFixture {
protected:
    void SetUp() override {
        // Vertex 1 is far from every finger of these scenarios.
        MakeSlime({{0, 0, 0}, {6, 0, 0}});
        deformer->springForce = 0;  // released vertices stay where they were let go
        deformer->damping = 0;
    }
    void Play(const std::vector<FrameRow>& rows) {
        for (const FrameRow& row : rows) {
            if (row.action == FrameRow::Press) Press(0, row.finger);
            if (row.action == FrameRow::Lift) Lift(0);
            Frame();
            ExpectVertex(*deformer, 0, row.vertex0, row.what);
            ExpectVertex(*deformer, 1, {-1, false, {6, 0, 0}}, row.what);
        }
    }
    // Held height after n frames of rising at 6 units a second.
    static float Risen(int frames) { return 6.0f * static_cast<float>(frames) / 60.0f; }
};

TEST_F(DeformerStateTest, CaptureHoldAndReleaseByRadius) {
    Play({
        {"capture records the offset and does not move",
         FrameRow::Press,
         {0.5f, 0, 1},
         {0, true, {0, 0, 0}}},
        {"held: follows sideways, rises",
         FrameRow::Press,
         {0.8f, 0, 1},
         {0, true, {0.3f, 0, Risen(1)}}},
        {"held again", FrameRow::Press, {1.0f, 0.5f, 1}, {0, true, {0.5f, 0.5f, Risen(2)}}},
        {"finger moves beyond the radius: released at once",
         FrameRow::Press,
         {3, 0.5f, 1},
         {-1, false, {0.5f, 0.5f, Risen(2)}}},
    });
    EXPECT_FALSE(deformer->hasFingerDelta[0]);
    EXPECT_EQ(deformer->fingerDelta[0], glm::vec3(0.0f));
}

TEST_F(DeformerStateTest, ReleaseByStopFollowAndCatchAgainOnceBackWithinIt) {
    deformer->sqrMagn_stopFollowToFingerLength = 0.05f;
    Play({
        {"capture", FrameRow::Press, {0.5f, 0, 1}, {0, true, {0, 0, 0}}},
        {"carried past the stop-follow distance",
         FrameRow::Press,
         {0.8f, 0, 1},
         {0, true, {0.3f, 0, Risen(1)}}},
        {"lets go when visited beyond it",
         FrameRow::Press,
         {0.8f, 0, 1},
         {-1, false, {0.3f, 0, Risen(1)}}},
    });
    // Springing back, it is caught afresh (a new offset) as soon as it is within the limit.
    deformer->springForce = 20;
    deformer->damping = 5;
    int frames = 0;
    while (!deformer->isVertexUnderFinger[0] && frames < 120) {
        const glm::vec3 before = deformer->displacedVertices[0];
        Frame();
        ++frames;
        if (deformer->isVertexUnderFinger[0]) {
            EXPECT_LE(glm::dot(before, before), 0.05f);
            EXPECT_NEAR(deformer->fingerDelta[0].x, before.x - 0.8f, 1e-5f);
        }
    }
    EXPECT_TRUE(deformer->isVertexUnderFinger[0]);
}

TEST_F(DeformerStateTest, LiftFreesOneFrameLaterAndKeepsTheOffsetForTheNextTouch) {
    Play({
        {"capture", FrameRow::Press, {0.5f, 0, 1}, {0, true, {0, 0, 0}}},
        {"held", FrameRow::Press, {0.8f, 0, 1}, {0, true, {0.3f, 0, Risen(1)}}},
        // The engine still lists the lifted touch (phase ended) in the frame it lifts.
        {"lift: listed once more as ended", FrameRow::Lift, {}, {0, true, {0.3f, 0, Risen(2)}}},
        {"touch gone: no longer held, still owned",
         FrameRow::Nothing,
         {},
         {0, false, {0.3f, 0, Risen(2)}}},
        {"one frame later: free", FrameRow::Nothing, {}, {-1, false, {0.3f, 0, Risen(2)}}},
    });
    EXPECT_TRUE(deformer->hasFingerDelta[0]);
    EXPECT_NEAR(deformer->fingerDelta[0].x, -0.5f, 1e-6f);
    EXPECT_NEAR(deformer->fingerDelta[0].z, Risen(2), 1e-6f);
    fingers->points.clear();
    // Touched again elsewhere within reach: the old offset and height come back at once.
    Play({{"touched again", FrameRow::Press, {1.0f, 0.2f, 1}, {0, true, {0.5f, 0.2f, Risen(3)}}}});
}

TEST_F(DeformerStateTest, VertexCaughtExactlyUnderTheFingerStillFollows) {
    Play({
        {"capture with a zero offset", FrameRow::Press, {0, 0, 1}, {0, true, {0, 0, 0}}},
        {"follows", FrameRow::Press, {0.4f, 0.1f, 1}, {0, true, {0.4f, 0.1f, Risen(1)}}},
    });
}

TEST_F(DeformerStateTest, WithoutActiveMoveOnlyTheHeightFollows) {
    deformer->isActiveMove = false;
    Play({
        {"capture", FrameRow::Press, {0.5f, 0, 1}, {0, true, {0, 0, 0}}},
        {"held: rises only", FrameRow::Press, {0.9f, 0.3f, 1}, {0, true, {0, 0, Risen(1)}}},
    });
}

TEST_F(DeformerStateTest, HeldHeightNeverSinksBelowWhereItWasCaught) {
    deformer->displacedVertices[0].z = 0.5f;
    deformer->originalVertices[0].z = 0.5f;
    Play({
        {"capture above the finger point",
         FrameRow::Press,
         {0.5f, 0, 0.2f},
         {0, true, {0, 0, 0.5f}}},
        {"held at its own height", FrameRow::Press, {0.6f, 0, 0.2f}, {0, true, {0.1f, 0, 0.5f}}},
    });
}

TEST_F(DeformerFixture, CaptureRadiusIsExclusiveAndAnOwnedVertexIgnoresOtherFingers) {
    MakeSlime({{0, 0, 0}, {2, 0, 0}});
    deformer->sqrMagn_FingerRadius = 1;
    Press(0, {1, 0, 1});  // exactly 1 from vertex 0 and from vertex 1: neither is caught
    Frame();
    EXPECT_EQ(deformer->fingerId[0], -1);
    EXPECT_EQ(deformer->fingerId[1], -1);

    Press(0, {0.9f, 0, 1});  // vertex 0 now within reach
    Frame();
    EXPECT_EQ(deformer->fingerId[0], 0);
    Press(1, {0.05f, 0, 1});  // much nearer to vertex 0, but it is taken
    Frame();
    EXPECT_EQ(deformer->fingerId[0], 0);
    EXPECT_EQ(deformer->fingerId[1], -1);
}

TEST_F(DeformerFixture, FingerUpPushComesOnceForEveryVertexTheLiftedFingerHeld) {
    MakeSlime({{0, 0, 0}, {0.5f, 0, 0}, {4, 0, 0}});
    deformer->springForce = 0;
    deformer->damping = 0;
    slime::AdditionalSettings* adds = AddEffects();
    adds->isFingerUpForce = true;
    adds->fingerUpForce = 2;
    Press(0, {0.2f, 0, 0});
    Frame(3);
    Lift(0);
    Frame(4);
    EXPECT_FLOAT_EQ(deformer->vertexVelocities[0].z, -2);
    EXPECT_FLOAT_EQ(deformer->vertexVelocities[1].z, -2);
    EXPECT_FLOAT_EQ(deformer->vertexVelocities[2].z, 0);
}

TEST_F(DeformerFixture, ClickWaveStartsAtTheLowestReleasedVertexAndRefusesASecondOne) {
    MakeSlime({{-3, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}, {3, 0, 0}});
    slime::AdditionalSettings* adds = AddEffects();
    adds->isClickWave = true;
    adds->timeDurationWave = 1;
    adds->sinParameter_Time = 1;
    adds->waveAmplitude = 0.01f;
    Press(0, {0.3f, 0, 0});
    Press(1, {3.2f, 0, 0});
    Frame(2);
    Lift(0);
    Frame(3);  // ended frame, gone frame, freed frame
    ASSERT_TRUE(adds->isWave);
    // At vertex 1 (the lowest of the two finger 0 let go), lifted with it.
    const glm::vec3 start = adds->wavePoint->transform().position();
    EXPECT_NEAR(start.x, 0, 1e-5f);
    EXPECT_NEAR(start.y, 0, 1e-5f);
    EXPECT_GT(start.z, 0.05f);
    EXPECT_NEAR(adds->distanceToWavePoint[0], 3.0f, 0.05f);

    Lift(1);
    Frame(3);
    EXPECT_EQ(adds->wavePoint->transform().position(), start);
    // The wave ends when its time is up.
    Frame(60);
    EXPECT_FALSE(adds->isWave);
}

TEST_F(DeformerFixture, BorderVerticesNeverMoveWhateverTheFingersAndEffectsDo) {
    // A triangle fan: the centre is free, the rim around it pinned.
    std::vector<glm::vec3> vertices{{0, 0, 0}};
    std::vector<uint32_t> triangles;
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * 1.0472f;
        vertices.push_back({std::cos(a) * 0.5f, std::sin(a) * 0.5f, 0});
        triangles.insert(triangles.end(),
                         {0, static_cast<uint32_t>(1 + k), static_cast<uint32_t>(1 + (k + 1) % 6)});
    }
    slime::VertexFlags border(vertices.size(), 1);
    border[0] = 0;
    MakeSlime(vertices, triangles, border);
    deformer->vertexNeighbors.assign(vertices.size(), {});
    deformer->vertexNeighbors[0].neighborsIndexes = {1, 2, 3, 4, 5, 6};
    deformer->vertexNeighbors_2.assign(vertices.size(), {});
    slime::AdditionalSettings* adds = AddEffects();
    adds->isWorms = true;
    adds->wormsTime = 0;
    adds->isBubbles = true;
    adds->bubblesForce = 5;
    adds->bubblesTime = 0;
    adds->isWave = true;
    adds->sinParameter_Time = 3;
    adds->waveAmplitude = 0.05f;
    deformer->CalculateDistanceForWave();
    Press(0, {0.2f, 0.1f, 1});
    Frame(30);
    Lift(0);
    Frame(30);
    for (size_t i = 1; i < vertices.size(); ++i) {
        EXPECT_EQ(deformer->displacedVertices[i], vertices[i]) << "rim vertex " << i;
    }
    EXPECT_NE(deformer->displacedVertices[0], vertices[0]);
}

TEST_F(DeformerFixture, WaveCoversOnlyTheVerticesOfTheMeshItsDistancesWereMeasuredOn) {
    MakeSlime({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    slime::AdditionalSettings* adds = AddEffects();
    adds->isWave = true;
    adds->waveAmplitude = 0.1f;
    // Measured on a bigger mesh before this one was put on.
    adds->distanceToWavePoint.assign(5000, 0.5f);
    Frame();
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(deformer->displacedVertices[i].z, 0.0f);
    // And on a smaller one: only the first vertex is covered.
    adds->distanceToWavePoint.assign(1, 0.5f);
    mesh->SetVertices(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    deformer->Init();
    Frame();
    EXPECT_NE(deformer->displacedVertices[0].z, 0.0f);
    EXPECT_EQ(deformer->displacedVertices[2].z, 0.0f);
}

TEST_F(DeformerFixture, WaveIsTheSameSawtoothAroundRestBeforeAndAfterItsPhasePassesZero) {
    MakeSlime({{0, 0, 0}, {9, 0, 0}});
    deformer->springForce = 0;
    deformer->damping = 0;
    slime::AdditionalSettings* adds = AddEffects();
    adds->isWave = true;
    adds->waveAmplitude = 1;
    adds->sinParameter_Dist = -1;  // travels outward: the phase is negative far from the point
    adds->distanceToWavePoint = {0.5f, 8.5f};
    Frame();  // time 0: phases -0.5 and -8.5 both give -0.5 on the sawtooth
    EXPECT_NEAR(deformer->displacedVertices[0].z, 0.5f, 1e-5f);
    EXPECT_NEAR(deformer->displacedVertices[1].z, 0.5f, 1e-5f);
}

TEST_F(DeformerFixture, In3dTheFingerWorksInTheReferenceFramesPlane) {
    // tr is turned a quarter about y: its touch plane is the world's z-y plane and its height
    // the world's x.
    MakeSlime({{0, 0, 0}, {0, 0, 3}});
    engine::Object* frame = world.CreateObject("Frame");
    frame->transform().SetEulerAngles({0, 90, 0});
    deformer->tr = frame;
    deformer->is3d = true;
    deformer->springForce = 0;
    deformer->damping = 0;
    deformer->Init();
    Press(0, {1, 0, 0.5f});
    Frame();
    ASSERT_EQ(deformer->fingerId[0], 0);
    EXPECT_EQ(deformer->fingerId[1], -1) << "2.5 away in tr's plane";
    Press(0, {1, 0.3f, 0.5f});
    Frame();
    // Carried up with the finger, and lifted toward it along tr's height, the world's x.
    EXPECT_NEAR(deformer->displacedVertices[0].x, 0.1f, 1e-5f);
    EXPECT_NEAR(deformer->displacedVertices[0].y, 0.3f, 1e-5f);
    EXPECT_NEAR(deformer->displacedVertices[0].z, 0.0f, 1e-5f);
}

}  // namespace
