#pragma once
// The rules of the slime maker and its shelf as pure functions, so that they can be tested
// without a scene: how fast a stage is kneaded, what a colour number stands for, how many
// decorations a stage has made by now, which saved slots the shelf may show, and what a slime
// sells for.
#include <optional>
#include <string>

namespace catalogue::maker_rules {

// The plain colours come first; a colour number past them is a gradient.
inline constexpr int kPlainColourCount = 30;
// Bases 31 … 36 sell at the base price whatever their number.
inline constexpr int kFlatPricedBaseFirst = 31;
inline constexpr int kFlatPricedBaseLast = 36;
// A 3-D decoration is saved as its number + 100.
inline constexpr int kFirst3dDecoration = 100;
// Slots are never reused, so their count only grows; a save claiming more than this many is
// damaged and is read as this many, so that the shelf never walks billions of keys.
inline constexpr int kMostSlotsRead = 4096;

// Progress after one frame of kneading: the base speed always, the touch speed on top while the
// slime is squished; held within 0 … 1.
float ProgressAfter(float progress, float dt, bool touched, float speedBase, float speedTouch);

// The spring of the slime while its base is kneaded: from soft at 0 to the kind's own at 1.
float KneadedSpring(float startSpringForce, float endSpringForce, float progress);

// How many decorations a stage at this progress has made of a decoration that makes `total`.
int DecorationsByNow(float progress, int total);

// A colour number: a plain colour, or gradient number - plain colours.
struct ColourDecode {
    bool gradient = false;
    int index = 0;
};
ColourDecode DecodeColour(int colour, int plainColours);

// "CountUserSlimes" as the shelf walks it: absent or negative reads 0, past kMostSlotsRead reads
// kMostSlotsRead.
int SlotsToRead(std::optional<int> stored);

// What a saved slime may name.
struct SlotLimits {
    int bases = 0;
    int colours = 0;  // plain colours and gradients together
    int kinds = 0;
};
// A saved slot's values, checked before anything uses them as an index.
struct SlotValues {
    int texture = 0;
    int color = 0;
    int item = -1;
    int settings = 0;
};
// Why the slot cannot be shown (its base, colour or kind lies outside the lists); empty when it
// can. The decoration is checked by the caller, which knows the decoration tables.
std::string SlotProblem(const SlotValues& slot, const SlotLimits& limits);

// What a saved slime sells for: 50 for bases 31 … 36, else 50 + 4 × base; + 4 × the plain
// colour's number (a gradient's number past the 30 plain ones); + 25 with a decoration; then to
// the nearest ten, halves to even.
int SellPrice(int texture, int color, int item);
// A raw price to the nearest ten, halves to even (125 -> 120, 135 -> 140).
int RoundPriceToTen(int raw);

}  // namespace catalogue::maker_rules
