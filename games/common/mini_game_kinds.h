#pragma once
// Each mini-game's names in the rest of the game, in one place: the store key of its level, the
// play-time kind it counts as and the achievement its levels advance. The keys are stored
// progress and the kinds name stored counters: none may change.
#include <optional>

#include "core/time_counter_type.h"
#include "core/type_achive.h"

namespace minigame {

using PlayTimeKind = core::TimeCounterType;
using AchievementKind = core::TypeAchive;

enum class MiniGameId { Helix, RadazEzuv, SR, PaintPop, SlimeHit, Amaze, HG };

struct MiniGameKinds {
    const char* levelKey = "";
    PlayTimeKind playTime = PlayTimeKind::None;
    // Empty for a game whose levels advance no achievement.
    std::optional<AchievementKind> levelReached;
};

constexpr MiniGameKinds KindsOf(MiniGameId game) {
    switch (game) {
        case MiniGameId::Helix:
            return {"HelixGame_CurrentLevel", PlayTimeKind::InHelixGame,
                    AchievementKind::HelixLevelReached};
        case MiniGameId::RadazEzuv:
            return {"RadazEzuv_CurrentLevel", PlayTimeKind::InRadazEzuvGame, std::nullopt};
        case MiniGameId::SR:
            return {"SR_CurrentLevel", PlayTimeKind::InSRGame, AchievementKind::SR_LevelReached};
        case MiniGameId::PaintPop:
            return {"PaintPop_Controller_CurrentLevel", PlayTimeKind::InPaintPopGame,
                    AchievementKind::PaintPop_LevelReached};
        case MiniGameId::SlimeHit:
            // Slime Hit has no play-time kind of its own: its time is not counted.
            return {"SlimeHit_CurrentLevel", PlayTimeKind::None,
                    AchievementKind::SlimeHit_LevelReached};
        case MiniGameId::Amaze:
            return {"Amaze_CurrentLevel", PlayTimeKind::InAmazeGame,
                    AchievementKind::Amaze_LevelReached};
        case MiniGameId::HG:
            return {"HG_Controller_CurrentLevel", PlayTimeKind::InGameHG, std::nullopt};
    }
    return {};
}

}  // namespace minigame
