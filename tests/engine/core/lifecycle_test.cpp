// The order of lifecycle calls across frames, as the game relies on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"

namespace {

using engine::Component;
using engine::Object;
using engine::World;

// Shared by all recorders, so that calls from different objects land in one sequence. It outlives
// a single test, which is why the fixture clears it first.
std::vector<std::string> calls;

// Writes each lifecycle call down as "label.hook". The execution order can be chosen per instance,
// and lower numbers run first.
class Recorder : public Component {
public:
    explicit Recorder(std::string label, int order = 0) : label_(std::move(label)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Optional work inside Update, run after the call is noted. Tests use it to create or destroy
    // objects in the middle of a frame.
    std::function<void(Recorder&)> onUpdate;

private:
    void Note(const char* hook) { calls.push_back(label_ + "." + hook); }
    std::string label_;
    int order_;
};

// Created early in a scene even though it is added last (the stores work this way).
class EarlyRecorder : public Recorder {
public:
    using Recorder::Recorder;
    // Lower comes first here too, but this number only affects the creation and enabling calls of
    // a batch, not the per-frame ones.
    int CreationPriority() const override { return -10; }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    World world;
    platform::HeadlessRunner runner{world};
};

TEST_F(LifecycleTest, SceneLoadAndTwoFramesCallInOrder) {
    Object* spawned = nullptr;
    world.scenes().Register("Test", 0, [&](World& w, engine::Scene&) {
        Object* a = w.CreateObject("A");
        auto* ra = a->AddComponent<Recorder>("A", 0);
        w.CreateObject("B")->AddComponent<Recorder>("B", -5);
        // Hidden before the load is over. Scene building is one batch whose calls wait for its
        // end, so "H" gets none at all, not even Awake.
        Object* hidden = w.CreateObject("Hidden");
        hidden->AddComponent<Recorder>("H");
        hidden->SetActive(false);
        // Added last yet woken first because of its creation priority. Its execution order is 0
        // like A's, and there the order of adding decides, so S starts and updates after A.
        w.CreateObject("Store")->AddComponent<EarlyRecorder>("S", 0);
        // Made during a per-frame step: its first run waits for the next frame.
        ra->onUpdate = [&](Recorder& self) {
            // Without this check frame 1 would create a second C.
            if (!spawned) {
                // C is made outside any batch, so its Awake and OnEnable run right here, between
                // A.Update and S.Update, while its Start waits for frame 1.
                spawned = self.world().CreateObject("C");
                spawned->AddComponent<Recorder>("C");
            }
        };
    });
    world.scenes().LoadSceneNow("Test");
    runner.RunFrames(2);

    const std::vector<std::string> expected = {
        // load: every creation first (the store by its priority), then enabling, same order
        "S.Awake",
        "A.Awake",
        "B.Awake",
        "S.OnEnable",
        "A.OnEnable",
        "B.OnEnable",
        // frame 0: first runs in execution order (B is -5), then per-frame steps
        "B.Start",
        "A.Start",
        "S.Start",
        "B.Update",
        "A.Update",
        "C.Awake",
        "C.OnEnable",
        "S.Update",
        "B.LateUpdate",
        "A.LateUpdate",
        "S.LateUpdate",
        // frame 1: C's first run comes before any per-frame step
        "C.Start",
        "B.Update",
        "A.Update",
        "S.Update",
        "C.Update",
        "B.LateUpdate",
        "A.LateUpdate",
        "S.LateUpdate",
        "C.LateUpdate",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, HiddenObjectGetsNothingUntilShown) {
    Object* o = world.CreateObject("Hidden");
    o->SetActive(false);
    // The object is already hidden, so even Awake is put off until it is first shown.
    o->AddComponent<Recorder>("H");
    runner.RunFrames(2);
    EXPECT_TRUE(calls.empty());

    o->SetActive(true);
    runner.RunFrame();
    o->SetActive(false);
    // This frame must add nothing: the last call expected is the OnDisable from hiding.
    runner.RunFrame();
    const std::vector<std::string> expected = {"H.Awake",  "H.OnEnable",   "H.Start",
                                               "H.Update", "H.LateUpdate", "H.OnDisable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, ChildOfHiddenParentIsInactiveInHierarchy) {
    Object* parent = world.CreateObject("P");
    Object* child = parent->CreateChild("C");
    child->AddComponent<Recorder>("C");
    runner.RunFrame();
    calls.clear();
    parent->SetActive(false);
    // Hiding the parent leaves the child's own flag alone. Whether the child runs depends on its
    // ancestors too, so its component is disabled all the same.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    runner.RunFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"C.OnDisable"});
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrRun) {
    Object* o = world.CreateObject("O");
    // Outside a batch, AddComponent would call Awake and OnEnable before SetEnabled(false) could
    // be reached. The batch holds both back until EndConstruction, when the component is already
    // disabled and only Awake is left to call.
    world.BeginConstruction();
    o->AddComponent<Recorder>("R")->SetEnabled(false);
    world.EndConstruction();
    runner.RunFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"R.Awake"});
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesEmptyAfterwards) {
    Object* parent = world.CreateObject("P");
    Object* child = parent->CreateChild("C");
    auto* recorder = child->AddComponent<Recorder>("C");
    // Handles notice when their target is gone, unlike the raw pointers, which must not be used
    // once the frame below has ended.
    engine::Handle<Object> parentHandle(parent);
    engine::Handle<Object> childHandle(child);
    engine::Handle<Recorder> recorderHandle(recorder);
    runner.RunFrame();
    calls.clear();

    // Asked for during Update, the destruction still lets LateUpdate of the same frame run.
    // Destroying the parent takes the child and its component along.
    recorder->onUpdate = [&](Recorder& self) {
        self.world().Destroy(parent);
        self.world().Destroy(parent);  // twice is harmless
        EXPECT_TRUE(parentHandle);     // still there until the frame ends
    };
    runner.RunFrame();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorderHandle);
    const std::vector<std::string> expected = {"C.Update", "C.LateUpdate", "C.OnDisable",
                                               "C.OnDestroy"};
    EXPECT_EQ(calls, expected);
    runner.RunFrame();
    // A later frame adds no calls, so nothing of the destroyed tree is still being run.
    EXPECT_EQ(calls.size(), expected.size());
}

TEST_F(LifecycleTest, DelayedDestroyNeverHappensInTheFrameItWasAsked) {
    Object* o = world.CreateObject("O");
    engine::Handle<Object> h(o);
    world.Destroy(o, 0.001f);
    runner.RunFrame();  // 1/60 s passes, but the request was made in this frame
    EXPECT_TRUE(h);
    runner.RunFrame();
    EXPECT_FALSE(h);

    Object* later = world.CreateObject("Later");
    engine::Handle<Object> lh(later);
    world.Destroy(later, 0.1f);
    // Five frames are about 0.083 s, still short of 0.1; two more make about 0.117. The sixth
    // lands almost exactly on the limit, where rounding decides, so it is not checked.
    runner.RunFrames(5);
    EXPECT_TRUE(lh);
    runner.RunFrames(2);
    EXPECT_FALSE(lh);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Object* o = world.CreateObject("O");
    auto* r = o->AddComponent<Recorder>("R");
    runner.RunFrame();
    calls.clear();
    // The component still gets its Update and LateUpdate in the coming frame and is taken off at
    // its end. The second request changes nothing, since OnDestroy is expected once.
    world.Destroy(r);
    world.Destroy(r);
    runner.RunFrame();
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsKeptAcrossLoadsSurviveAReplacingLoad) {
    world.scenes().Register("One", 0, [](World& w, engine::Scene&) {
        // Marking the object inside the builder is enough to take it out of reach of the next
        // replacing load.
        w.DontDestroyOnLoad(w.CreateObject("Keeper"));
        w.CreateObject("Plain");
    });
    world.scenes().Register("Two", 1, [](World& w, engine::Scene&) { w.CreateObject("Fresh"); });
    world.scenes().LoadSceneNow("One");
    engine::Handle<Object> keeper(world.Find("Keeper"));
    engine::Handle<Object> plain(world.Find("Plain"));
    // The old scene's objects are gone when this returns; no frame is run before the handles are
    // checked.
    world.scenes().LoadSceneNow("Two");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(plain);
    EXPECT_NE(world.Find("Fresh"), nullptr);
}

TEST_F(LifecycleTest, InstanceReadsAbsentAfterItsTargetIsDestroyed) {
    struct Wallet : Component {
        // Awake runs inside AddComponent here, so the second wallet takes over the instance as
        // soon as it is added.
        void Awake() override { engine::Instance<Wallet>::Set(this); }
    };
    Object* first = world.CreateObject("First");
    first->AddComponent<Wallet>();
    Object* second = world.CreateObject("Second");
    auto* w2 = second->AddComponent<Wallet>();
    EXPECT_EQ(engine::Instance<Wallet>::Get(), w2);  // the last one created wins
    world.DestroyImmediate(first);
    // Destroying a wallet that is no longer the current one must not clear the instance. Only the
    // end of the current one makes it read null.
    EXPECT_EQ(engine::Instance<Wallet>::Get(), w2);
    world.DestroyImmediate(second);
    EXPECT_EQ(engine::Instance<Wallet>::Get(), nullptr);
}

TEST_F(LifecycleTest, TemplatesAreBuiltAsOneBatch) {
    world.resources().RegisterTemplate("Pickups/Coin", [](Object& root) {
        root.AddComponent<Recorder>("Root");
        root.CreateChild("Shine")->AddComponent<Recorder>("Child");
    });
    Object* coin = world.Instantiate("Pickups/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    // Both components are woken before either is enabled, so OnEnable in the root can count on a
    // child that has been through Awake. The name above is the last part of the template's path.
    EXPECT_EQ(calls, (std::vector<std::string>{"Root.Awake", "Child.Awake", "Root.OnEnable",
                                               "Child.OnEnable"}));
    engine::LogCapture log;
    // An unknown path gives null and a log line, so callers have to check the result.
    EXPECT_EQ(world.Instantiate("Pickups/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Template \"Pickups/Missing\" not found"));
}

}  // namespace
