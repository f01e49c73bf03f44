#pragma once
// The second-chance button of a lose window: a rewarded video with a cooldown, after which the
// game's attempt goes on. Each game gives it the press rule of its table.
#include "core/mini_game_tbi.h"
#include "engine/core/handle.h"

namespace minigame {

class MiniGame;

class SecondChanceTBI : public core::MiniGameTBI {
public:
    explicit SecondChanceTBI(PressRule rule) : MiniGameTBI(rule) {}

    // The game whose attempt goes on; set by the game's scene builder.
    engine::Handle<MiniGame> game;

protected:
    void RewardGame() override;
};

}  // namespace minigame
