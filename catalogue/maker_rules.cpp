/*
 * Does the arithmetic of kneading, colour numbers, saved slots and prices. It keeps no state, so a
 * result depends on the arguments alone.
 */
#include "catalogue/maker_rules.h"

#include <algorithm>

#include "engine/math/rounding.h"

namespace catalogue::maker_rules {

float ProgressAfter(float progress, float dt, bool touched, float speedBase, float speedTouch) {
    progress += speedBase * dt;
    if (touched) progress += speedTouch * dt;
    return std::clamp(progress, 0.0f, 1.0f);
}

float KneadedSpring(float startSpringForce, float endSpringForce, float progress) {
    return startSpringForce + (endSpringForce - startSpringForce) * progress;
}

// The cast rounds down: with a total of 20, progress 0.49 gives 9.8 and so 9 decorations.
int DecorationsByNow(float progress, int total) {
    return static_cast<int>(std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(total));
}

// With 30 plain colours, 29 stays plain colour 29 and 34 becomes gradient 4. A negative number
// passes through as a plain index, so the range is checked elsewhere, as SlotProblem does.
ColourDecode DecodeColour(int colour, int plainColours) {
    if (colour < plainColours) return {false, colour};
    return {true, colour - plainColours};
}

int SlotsToRead(std::optional<int> stored) {
    return std::clamp(stored.value_or(0), 0, kMostSlotsRead);
}

std::string SlotProblem(const SlotValues& slot, const SlotLimits& limits) {
    auto outside = [](int value, int count) { return value < 0 || value >= count; };
    if (outside(slot.texture, limits.bases)) {
        return "its base " + std::to_string(slot.texture) + " is not one of the " +
               std::to_string(limits.bases) + " bases";
    }
    if (outside(slot.color, limits.colours)) {
        return "its colour " + std::to_string(slot.color) + " is not one of the " +
               std::to_string(limits.colours) + " colours and gradients";
    }
    if (outside(slot.settings, limits.kinds)) {
        return "its kind " + std::to_string(slot.settings) + " is not one of the " +
               std::to_string(limits.kinds) + " slime kinds";
    }
    return {};
}

// Base 10 with colour 34 and a decoration: 50 + 40, + 4 × 4 for gradient 4, + 25 makes 131, which
// sells for 130.
int SellPrice(int texture, int color, int item) {
    const bool flatPriced = texture >= kFlatPricedBaseFirst && texture <= kFlatPricedBaseLast;
    int price = flatPriced ? 50 : 50 + 4 * texture;
    price += 4 * (color < kPlainColourCount ? color : color - kPlainColourCount);
    if (item != -1) price += 25;
    return RoundPriceToTen(price);
}

int RoundPriceToTen(int raw) {
    // Dividing as float keeps the half that integer division would drop.
    return engine::RoundHalfEven(static_cast<float>(raw) / 10.0f) * 10;
}

}  // namespace catalogue::maker_rules
