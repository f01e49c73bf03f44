#pragma once
// What the SR builders share: the tables read at registration, the art made for the world when
// the game first opens and the button's pictures, kept as one resource so every builder of the
// world finds the same set.
#include <memory>
#include <vector>

#include "games/common/made_on_first_use.h"
#include "games/sr/sr_art.h"
#include "games/sr/sr_tables.h"

namespace engine {
class Object;
class ParticleSystem;
class World;
}  // namespace engine

namespace sr {

class SR_Controller;

struct SRContent {
    RulesTable rules;
    LevelsTable levels;
    LooksTable looks;
    minigame::MadeOnFirstUse<SRArt> art;
    SRButtonPictures button;
};

inline constexpr const char* kContentResource = "SR/Content";
inline constexpr const char* kSegmentTemplate = "SR/Segment";
inline constexpr const char* kRampTemplate = "SR/Ramp";
inline constexpr const char* kRingBallTemplate = "SR/RingBall";
inline constexpr const char* kRingSelectorTemplate = "SR/RingSelector";
inline constexpr const char* kRingCoinTemplate = "SR/RingCoin";
inline constexpr const char* kCubeTemplate = "SR/Cube";
inline constexpr const char* kTargetTemplate = "SR/Target";
inline constexpr const char* kRewardTemplate = "SR/Reward";
inline constexpr const char* kTargetRewardTemplate = "SR/TargetReward";
inline constexpr const char* kRingBurstTemplate = "SR/RingBurst";
inline constexpr const char* kLossBurstTemplate = "SR/LossBurst";

// The world's content; null (logged) before RegisterSR.
std::shared_ptr<const SRContent> ContentOf(engine::World& world);

// A one-off particle system in world space with the art's particle: bursts only, none over time.
engine::ParticleSystem* AddBurst(engine::Object& object, const SRArt& art, bool playOnAwake);

void RegisterSRTemplates(engine::World& world, const std::shared_ptr<const SRContent>& content);

// The game's screen under uiRoot, wired to the controller.
void BuildSRScreen(engine::World& world, engine::Object& uiRoot, SR_Controller& controller,
                   const SRContent& content);

}  // namespace sr
