#pragma once
// Radaz Ezuv as the program opens it alone (`squishbox --scene RadazEzuv`): every scene of the
// game registered, the unattended services, a stored level if asked.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "games/slime_road/radaz_ezuv_ball.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_part.h"
#include "games/slime_road/radaz_ezuv_ring.h"
#include "games/slime_road/radaz_ezuv_road_generator.h"
#include "games/slime_road/radaz_ezuv_rules.h"
#include "tests/support/main_scene.h"

namespace slime_road::testing {

inline constexpr uint64_t kSeed = 7;

inline engine::WorldConfig Seeded(uint64_t seed) {
    engine::WorldConfig config;
    config.seed = seed;
    return config;
}

class RadazEzuvAlone {
public:
    explicit RadazEzuvAlone(uint64_t seed = kSeed, int storedLevel = 0) : scene(Seeded(seed)) {
        if (storedLevel != 0) scene.world.store().SetInt(kLevelKey, storedLevel);
    }
    // Loads the scene; its controller builds the first road in the first frame.
    ::testing::AssertionResult Open() {
        if (!scene.world.scenes().LoadSceneNow(kRadazEzuvScene)) {
            return ::testing::AssertionFailure()
                   << "the scene \"" << kRadazEzuvScene << "\" is not registered";
        }
        return ::testing::AssertionSuccess();
    }
    // Opens the scene and runs its first frame, in which the controller builds the road.
    ::testing::AssertionResult Start() {
        ::testing::AssertionResult opened = Open();
        if (!opened) return opened;
        scene.runner.RunFrame();
        if (!RadazEzuv_Controller::Instance() || !RadazEzuv_Ball::Instance()) {
            return ::testing::AssertionFailure() << "the scene has no controller or ball";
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
    // The first part ahead of the ball that carries a ring.
    RadazEzuv_Part* RingPartAhead() {
        for (const auto& part : generator().lists.parts) {
            if (part && part != ball().curPart && part->ring) return part.get();
        }
        return nullptr;
    }
    engine::World& world() { return scene.world; }
    platform::HeadlessRunner& runner() { return scene.runner; }
    RadazEzuv_Controller& game() { return *RadazEzuv_Controller::Instance(); }
    RadazEzuv_Ball& ball() { return *RadazEzuv_Ball::Instance(); }
    RadazEzuv_RoadGenerator& generator() { return *RadazEzuv_RoadGenerator::Instance(); }

    test_support::MainScene scene;
};

}  // namespace slime_road::testing
