#pragma once
// The slime maker's content, from assets/data/maker.json: the white bases (each a material and a
// picture by folder prefix + name, with the look they are made from), the 30 plain colours, the
// gradients, the option pages of the three stages with their locks, and how many slimes the
// shelf may hold.
//
// The file is checked as it is read, every problem logged with the file and the field's path
// ("maker.json: pages[2].items[4].NUM: ..."). A broken option is left out and its page keeps the
// others; a base, colour or gradient keeps its place, so the numbers after it (saved in the
// player's slimes) keep theirs; a file that is not a maker table gives none.
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_table.h"

namespace engine {
class TableErrors;
}

namespace catalogue {

enum class Mode4_TypeBtn { Texture = 0, Color = 1, Item_2d = 2, Item_3d = 3 };
enum class TypeMakeTab { textures = 0, colors = 1, items = 2 };

// An option of a maker page: the values its Mode4_Button gets.
struct OptimItemInfo_Make : OptimItemInfo_Par {
    Mode4_TypeBtn type = Mode4_TypeBtn::Texture;
    // The base, colour or decoration number (-1: no decoration).
    int NUM = 0;
    int settingsNum = 0;
    // The kind keeps its effects (waves, piano) on the made slime.
    bool isNeedEnableAdditionalSettings = false;
};

// A white base: its material and picture are made from the look, named `name`.
struct MakerBase {
    std::string name;
    LookPattern pattern = LookPattern::Plain;
    // The pattern's second colour, a pale grey that the slime's tint colours with the rest.
    glm::vec4 shade{0.85f, 0.85f, 0.88f, 1};
};

struct MakerGradient {
    std::string name;
    std::vector<glm::vec4> colours;
};

struct MakerPage {
    TypeMakeTab stage = TypeMakeTab::textures;
    std::string name;
    std::string caption;   // a key of the text table
    std::string category;  // the wallet's lock category of its options
    std::vector<OptimItemInfo_Make> info;
};

struct MakerTable {
    int maxUserSlimes = 12;
    std::string basesMaterialsPath;
    std::string basesSpritesPath;
    std::vector<MakerBase> bases;
    std::vector<glm::vec4> colours;
    std::string gradientsPath;
    std::vector<MakerGradient> gradients;
    std::vector<MakerPage> pages;
};

inline constexpr const char* kMakerFile = "maker.json";
// Plain colour n's swatch is a picture of this name in the swatches' folder.
inline constexpr const char* kMakerSwatchesFolder = "Maker/Swatches/";
std::string MakerSwatchName(int colour);

// Nullopt (logged) when the file is missing or is not a maker table.
std::optional<MakerTable> LoadMakerTable(const std::filesystem::path& file);
std::optional<MakerTable> ReadMakerTable(const nlohmann::json& document,
                                         engine::TableErrors& errors);

}  // namespace catalogue
