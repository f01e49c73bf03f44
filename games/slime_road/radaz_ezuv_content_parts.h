#pragma once
// What the Radaz Ezuv builders share: the tables read at registration, the art made for the
// world when the game first opens and the button's pictures, kept as one resource so every
// builder of the world finds the same set.
#include <memory>
#include <vector>

#include "games/common/made_on_first_use.h"
#include "games/slime_road/radaz_ezuv_art.h"
#include "games/slime_road/radaz_ezuv_tables.h"

namespace engine {
class Object;
class ParticleSystem;
class World;
}  // namespace engine

namespace slime_road {

class RadazEzuv_Controller;

struct RadazEzuvContent {
    RulesTable rules;
    LooksTable looks;
    minigame::MadeOnFirstUse<RadazEzuvArt> art;
    RadazEzuvButtonPictures button;
};

inline constexpr const char* kContentResource = "RadazEzuv/Content";
inline constexpr const char* kSegmentTemplate = "RadazEzuv/Segment";
inline constexpr const char* kRampTemplate = "RadazEzuv/Ramp";
inline constexpr const char* kPadTemplate = "RadazEzuv/Pad";
inline constexpr const char* kRingTemplate = "RadazEzuv/Ring";
inline constexpr const char* kTargetTemplate = "RadazEzuv/Target";
inline constexpr const char* kSplatTemplate = "RadazEzuv/Splat";
inline constexpr const char* kRewardTemplate = "RadazEzuv/Reward";
inline constexpr const char* kTargetRewardTemplate = "RadazEzuv/TargetReward";
inline constexpr const char* kRingBurstTemplate = "RadazEzuv/RingBurst";
inline constexpr const char* kCrystalBurstTemplate = "RadazEzuv/CrystalRingBurst";
inline constexpr const char* kLossBurstTemplate = "RadazEzuv/LossBurst";
inline constexpr const char* kTrailBlobTemplate = "RadazEzuv/TrailBlob";

// The layer of the road's surfaces, which the ball's splats land on.
inline constexpr int kRoadLayer = 8;

// The world's content; null (logged) before RegisterRadazEzuv.
std::shared_ptr<const RadazEzuvContent> ContentOf(engine::World& world);

// A one-off particle system in world space with the art's particle: bursts only, none over time.
engine::ParticleSystem* AddBurst(engine::Object& object, const RadazEzuvArt& art, bool playOnAwake);

void RegisterRadazEzuvTemplates(engine::World& world,
                                const std::shared_ptr<const RadazEzuvContent>& content);

// The game's screen under uiRoot, wired to the controller.
void BuildRadazEzuvScreen(engine::World& world, engine::Object& uiRoot,
                          RadazEzuv_Controller& controller, const RadazEzuvContent& content);

}  // namespace slime_road
