#pragma once
// The slime-kind table (assets/data/slime_kinds.json): one row per kind, in kind-number order.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "slime/effect_tuning.h"
#include "slime/slime_setting.h"

namespace slime {

// Kind numbers the game's code asks for by number.
inline constexpr int kPhotoSlimeKind = 0;
inline constexpr int kLavaSlimeKinds[] = {52, 53};
inline constexpr int kPaintingSlimeKind = 59;

struct SlimeKindRow {
    SlimeSetting setting;
    std::optional<EffectTuning> effects;  // none: the kind has no effects
};

// Every bad field is logged with the file and field and keeps its default; a row that is not an
// object keeps its place as a default row. meshCount bounds `meshNumber`.
std::vector<SlimeKindRow> ParseSlimeKinds(const nlohmann::json& document,
                                          const std::string& fileName, int meshCount);
std::vector<SlimeKindRow> LoadSlimeKinds(const std::string& path, int meshCount);

}  // namespace slime
