#include "tests/games/paint_pop/paint_pop_fixture.h"

#include "assets/generators/sounds.h"
#include "engine/core/instance.h"
#include "engine/scene/data_folder.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/paint_pop/paint_pop_content_parts.h"
#include "tests/support/headless_world.h"

namespace paint_pop::testing {

using State = PaintPop_Controller_State;

void PaintPopFixture::Open(int storedLevel, uint64_t seed,
                           const std::function<void(engine::World&)>& prepare,
                           bool controllerLate) {
    engine::WorldConfig config;
    config.seed = seed;
    world = std::make_unique<engine::World>(std::move(config));
    mixer = &test_support::InstallSilentMixer(*world);
    assets::RegisterGeneratedSounds(world->resources());
    // The level is stored before the scene loads, so that the controller finds it when it starts.
    // With 0 the key is not written, as on a first start.
    if (storedLevel != 0) world->store().SetInt(PaintPop_Controller::kLevelKey, storedLevel);
    engine::Object* money = world->CreateObject("Money");
    wallet = money->AddComponent<test_support::CountingWallet>();
    crystals = money->AddComponent<test_support::CountingCrystals>();
    ads = money->AddComponent<CountingAds>();
    if (prepare) prepare(*world);
    RegisterPaintPop(*world, engine::DataFolder());
    ASSERT_TRUE(world->scenes().LoadSceneNow(kPaintPopScene, engine::LoadMode::Additive));
    runner = std::make_unique<platform::HeadlessRunner>(*world);
    game = engine::Instance<PaintPop_Controller>::Get();
    ASSERT_NE(game, nullptr);
    if (controllerLate) {
        // Disabled before the first frame, the controller sits out the frame in which the other
        // objects start.
        game->SetEnabled(false);
        runner->RunFrame();
        game->SetEnabled(true);
    }
    runner->RunFrame();
    player = game->player.get();
    disk = game->disk.get();
    level = game->pp_levelController.get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(disk, nullptr);
    ASSERT_NE(level, nullptr);
}

bool PaintPopFixture::RunUntilPlaying(int maxFrames) {
    return runner->RunUntil([&] { return game->state == State::S1_Game; }, maxFrames);
}

// Parts and their wp_active flags are two records of the same blocks, so both are cleared
// together, as ShowBlock sets both together.
void PaintPopFixture::ClearStation(int station) {
    PaintPop_EmptyDisk& stop = *level->emptydisks.at(static_cast<size_t>(station));
    for (PaintPop_LevelController_WallSettings& wall : stop.walls) {
        wall.wallRotation->isRotate = false;
        wall.wallRotation->FullResetRotation();
        for (auto& part : wall.wallParts) part->SetActive(false);
        std::fill(wall.wp_active.begin(), wall.wp_active.end(), false);
    }
}

void PaintPopFixture::ShowBlock(int station, int ring, int position) {
    PaintPop_LevelController_WallSettings& wall =
        level->emptydisks.at(static_cast<size_t>(station))->walls.at(static_cast<size_t>(ring));
    wall.wallParts.at(static_cast<size_t>(position))->SetActive(true);
    wall.wp_active.at(static_cast<size_t>(position)) = true;
}

// Half of the ring's block count, rounded down: a ring of 12 gives position 6. It is read from the
// first station.
int PaintPopFixture::FrontPosition(int ring) const {
    // Position k stands at k steps round from the disk's far side (+z); the slime is on the
    // near side, half way round.
    return static_cast<int>(
               level->emptydisks.front()->walls.at(static_cast<size_t>(ring)).wallParts.size()) /
           2;
}

void PaintPopFixture::ClearAllStations() {
    for (size_t i = 0; i < level->emptydisks.size(); ++i) ClearStation(static_cast<int>(i));
}

void PaintPopFixture::Hit(int count) {
    for (int i = 0; i < count; ++i) game->OnRaycast_Ok();
}

// Each round waits for play, then lands just the hits the current disk lacks: with a maxIndex of
// 10 and 4 coloured, 6 hits. The limit of 8 rounds keeps a game that never ends from looping for
// ever.
void PaintPopFixture::WinLevel() {
    for (int guard = 0; guard < 8 && game->state != State::S3_GameOver; ++guard) {
        ASSERT_TRUE(RunUntilPlaying());
        Hit(disk->maxIndex - disk->countColored());
    }
    ASSERT_EQ(game->state, State::S3_GameOver);
}

int PaintPopFixture::Plays(const std::string& clip) const {
    int plays = 0;
    for (const engine::MixerCall& call : mixer->calls()) {
        // The comparison adds 1 or 0, so other kinds of mixer call for the same clip do not count.
        plays += call.kind == engine::MixerCall::Kind::Play && call.clip == clip;
    }
    return plays;
}

}  // namespace paint_pop::testing
