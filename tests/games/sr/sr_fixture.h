#pragma once
// SR as the program opens it alone (`squishbox --scene SR`): every scene of the game registered,
// the unattended services, a stored level if asked.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "games/sr/sr_ball.h"
#include "games/sr/sr_content.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_part.h"
#include "games/sr/sr_ring.h"
#include "games/sr/sr_road_generator.h"
#include "games/sr/sr_rules.h"
#include "tests/support/main_scene.h"

namespace sr::testing {

inline constexpr uint64_t kSeed = 11;

inline engine::WorldConfig Seeded(uint64_t seed) {
    engine::WorldConfig config;
    config.seed = seed;
    return config;
}

class SRAlone {
public:
    explicit SRAlone(uint64_t seed = kSeed, int storedLevel = 0) : scene(Seeded(seed)) {
        if (storedLevel != 0) scene.world.store().SetInt(kLevelKey, storedLevel);
    }
    ::testing::AssertionResult Open() {
        if (!scene.world.scenes().LoadSceneNow(kSRScene)) {
            return ::testing::AssertionFailure()
                   << "the scene \"" << kSRScene << "\" is not registered";
        }
        return ::testing::AssertionSuccess();
    }
    // Opens the scene and runs its first frame, in which the controller builds the first road.
    ::testing::AssertionResult Start() {
        ::testing::AssertionResult opened = Open();
        if (!opened) return opened;
        scene.runner.RunFrame();
        if (!SR_Controller::Instance() || !SR_Ball::Instance() || !SR_RoadGenerator::Instance()) {
            return ::testing::AssertionFailure() << "the scene has no controller, ball or road";
        }
        return ::testing::AssertionSuccess();
    }
    // A finger down and up off the buttons: the run starts.
    void TapToGo() {
        scene.world.input().PointerDown(0, glm::vec2(360.0f, 700.0f));
        scene.runner.RunFrame();
        scene.world.input().PointerUp(0, glm::vec2(360.0f, 700.0f));
        scene.runner.RunFrame();
    }
    // Frames until done says so; false when maxFrames ran first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            scene.runner.RunFrame();
        }
        return done();
    }
    engine::World& world() { return scene.world; }
    platform::HeadlessRunner& runner() { return scene.runner; }
    SR_Controller& game() { return *SR_Controller::Instance(); }
    SR_Ball& ball() { return *SR_Ball::Instance(); }
    SR_RoadGenerator& generator() { return *SR_RoadGenerator::Instance(); }

    test_support::MainScene scene;
};

}  // namespace sr::testing
