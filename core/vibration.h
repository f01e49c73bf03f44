#pragma once
// Vibration for the whole game: the balls of the mini-games and the effect player buzz the phone
// through here. Without a device (a desktop with no rumble pad) each request is a debug log line.
#include <span>

namespace core {

class Vibration {
public:
    static void Vibrate();
    static void Vibrate(long milliseconds);
    static void Vibrate(std::span<const long> pattern, int repeat);
    static void Cancel();
    // Every phone the game runs on has a vibrator, so callers need not ask.
    static bool HasVibrator() { return true; }
};

}  // namespace core
