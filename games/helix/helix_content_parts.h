#pragma once
// What the helix content builders share: the tables read at registration and the art made for
// the world, kept as one resource so every builder of the world finds the same set.
#include <memory>
#include <string>
#include <vector>

#include "games/common/made_on_first_use.h"
#include "games/helix/helix_art.h"
#include "games/helix/helix_tables.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace helix {

class HelixGame;

struct HelixContent {
    TowerTable tower;
    std::vector<ThemeColors> themes{ThemeColors{"Default"}};
    BallTable balls;
    minigame::MadeOnFirstUse<HelixArt> art;
};

inline constexpr const char* kContentResource = "Helix/Content";
inline constexpr const char* kBlockTemplate = "Helix/Block";
inline constexpr const char* kSectorTemplate = "Helix/Sector";
inline constexpr const char* kSplatTemplate = "Helix/Splat";
inline constexpr const char* kRewardTemplate = "Helix/Reward";
inline constexpr const char* kCrystalTemplate = "Helix/Crystal";
inline constexpr const char* kImmortalBonusTemplate = "Helix/ImmortalBonus";

// The world's content; null (logged) before RegisterHelix.
std::shared_ptr<const HelixContent> ContentOf(engine::World& world);

void RegisterHelixTemplates(engine::World& world,
                            const std::shared_ptr<const HelixContent>& content);

// The screen of the game under uiRoot, wired to game.
engine::Object* BuildHelixScreen(engine::World& world, engine::Object& uiRoot, HelixGame& game,
                                 const HelixContent& content);

}  // namespace helix
