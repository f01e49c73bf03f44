#pragma once
// Which screen or mini-game the play-time counter is timing.

namespace core {

enum class TimeCounterType {
    None = 0,
    InSlimeGame = 1,
    InHelixGame = 2,
    InRadazEzuvGame = 3,
    InGameHG = 4,
    InAmazeGame = 5,
    InPaintPopGame = 6,
    InSRGame = 7,
};

}  // namespace core
