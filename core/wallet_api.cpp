#include "core/wallet_api.h"

#include <cmath>

namespace core {
namespace {

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string WalletApi::SecondsToTime(float seconds) {
    // A countdown never shows a negative or broken time.
    const int s = std::isfinite(seconds) && seconds > 0 ? static_cast<int>(seconds) : 0;
    if (seconds <= 3600 || !std::isfinite(seconds)) {
        return std::to_string(s / 60) + "m:" + TwoDigits(s % 60) + "s";
    }
    const int hours = s / 3600;
    return std::to_string(hours) + "h:" + TwoDigits(s / 60 - 60 * hours) + "m";
}

}  // namespace core
