/*
 * Reads the skin and board tables into plain look structs, with built-in looks to fall back on.
 * ReadSkin and ReadBorder each handle one row: they read the fields, check how many colours there
 * are, and return nothing when the row is not kept. The two Parse functions collect the rows that
 * survive and decide what replaces a list that came out empty. The Read functions only load a file
 * and pass it on, so parsing also works on a document already in memory.
 */
#include "games/maze/maze_look_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/scene/table_reader.h"

namespace maze {
namespace {

// The upper limit for colours in one skin; the text of the error in ReadSkin spells the same limit
// out in words.
constexpr size_t kMaxVariants = 4;

// Takes channels from 0 to 255 and gives an opaque colour with channels from 0 to 1, so 255
// becomes 1.0 and 51 becomes 0.2.
glm::vec4 Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

constexpr const char* kShapes[] = {"ball", "slime", "comet", "ladybug"};
// The order must match BorderPattern, because ReadBorder casts the index found here straight to
// the enum.
constexpr const char* kPatterns[] = {"solid", "stripes", "gradient"};

// The colours of the list under a field; an entry that is no colour is an error and left out.
std::vector<glm::vec4> ReadColours(engine::TableRowReader& r, std::string_view field) {
    std::vector<glm::vec4> colours;
    const std::span<const nlohmann::json> items = r.Items(field);
    for (size_t i = 0; i < items.size(); ++i) {
        glm::vec4 colour;
        // The colour has no value until ReadItem succeeds, so it may be added only inside this
        // branch. The index in the label is that of the file, whatever was skipped before.
        if (r.ReadItem(items[i], std::string(field) + "[" + std::to_string(i) + "]", colour)) {
            colours.push_back(colour);
        }
    }
    return colours;
}

std::optional<SkinLook> ReadSkin(const nlohmann::json& row, engine::TableErrors& errors,
                                 const std::string& rowName) {
    SkinLook skin;
    engine::TableRowReader r(row, errors, rowName);
    r.Require({"shape", "colors", "brightColors"});
    r.Read("name", skin.name);
    int shape = 0;
    r.ReadChoice("shape", kShapes, shape);
    // The skin keeps the text rather than the index, so its shape is one of the names that
    // BallShapeNames lists.
    skin.shape = kShapes[shape];
    r.Read("isRotate", skin.isRotate);
    skin.colors = ReadColours(r, "colors");
    skin.brightColors = ReadColours(r, "brightColors");
    // A colour that failed to read is missing from its list, so the counts mean something only
    // when there was no error. Without this test one bad colour would be reported a second time as
    // a wrong count.
    if (!r.hadErrors()) {
        if (skin.colors.empty() || skin.colors.size() > kMaxVariants) {
            r.Error("colors", "expected one to four colours, one a variant");
        } else if (skin.brightColors.size() != skin.colors.size()) {
            // Entry i of both lists belongs to variant i, so a shorter list would leave a variant
            // without its bright colour.
            r.Error("brightColors", "expected as many colours as \"colors\"");
        }
    }
    if (!r.KeepRow()) return std::nullopt;
    return skin;
}

std::optional<BorderLook> ReadBorder(const nlohmann::json& row, engine::TableErrors& errors,
                                     const std::string& rowName) {
    BorderLook border;
    engine::TableRowReader r(row, errors, rowName);
    r.Require({"pattern", "colors"});
    r.Read("name", border.name);
    int pattern = 0;
    r.ReadChoice("pattern", kPatterns, pattern);
    border.pattern = static_cast<BorderPattern>(pattern);
    border.colors = ReadColours(r, "colors");
    // This is a minimum, not an exact count: a solid border with three colours is kept, a striped
    // one with a single colour is not.
    const size_t needed = border.pattern == BorderPattern::Solid ? 1 : 2;
    if (!r.hadErrors() && border.colors.size() < needed) {
        r.Error("colors", "expected " + std::to_string(needed) + " colours for the pattern");
    }
    if (!r.KeepRow()) return std::nullopt;
    return border;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may hold on to
// the reference.
const std::vector<std::string>& BallShapeNames() {
    static const std::vector<std::string> names(std::begin(kShapes), std::end(kShapes));
    return names;
}

// These looks do not pass through ReadSkin, so they must meet its rules by themselves: a known
// shape, one to four colours, and as many bright ones. Here there are two of each.
std::vector<SkinLook> DefaultSkins() {
    return {SkinLook{"Glossy",
                     "ball",
                     false,
                     {Rgb(255, 92, 138), Rgb(63, 184, 255)},
                     {Rgb(255, 178, 202), Rgb(170, 226, 255)}}};
}

// Sets just the lists; the floor colours and the similarity limit come from the defaults in
// BoardLook.
BoardLook DefaultBoard() {
    BoardLook board;
    board.backgroundColors = {Rgb(43, 45, 110), Rgb(91, 42, 110), Rgb(29, 92, 99)};
    board.borders = {BorderLook{"Cream", BorderPattern::Solid, {Rgb(255, 240, 200)}}};
    return board;
}

std::vector<SkinLook> ReadSkinTable(const std::filesystem::path& file) {
    engine::TableErrors errors(kSkinTableFile);
    return ParseSkinTable(engine::ReadTableFile(file, errors), errors);
}

std::vector<SkinLook> ParseSkinTable(const nlohmann::json& document, engine::TableErrors& errors) {
    std::vector<SkinLook> skins;
    const std::span<const nlohmann::json> rows = engine::TableRows(document, "skins", errors);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto skin = ReadSkin(rows[i], errors, "skins[" + std::to_string(i) + "]")) {
            skins.push_back(std::move(*skin));
        }
    }
    // The built-in skin is a replacement, not an addition: with one readable row the result is
    // that row alone.
    if (skins.empty()) {
        errors.Report("skins", "no skin could be read; the built-in one is worn");
        return DefaultSkins();
    }
    return skins;
}

BoardLook ReadBoardTable(const std::filesystem::path& file) {
    engine::TableErrors errors(kBoardTableFile);
    return ParseBoardTable(engine::ReadTableFile(file, errors), errors);
}

BoardLook ParseBoardTable(const nlohmann::json& document, engine::TableErrors& errors) {
    // Starting from the full default board means that a document which is no object can return it
    // unchanged.
    BoardLook board = DefaultBoard();
    if (!document.is_object()) return board;
    engine::TableRowReader r(document, errors, "");
    // This replaces the default list even when nothing could be read, which is why the empty case
    // is mended below from a fresh DefaultBoard.
    board.backgroundColors = ReadColours(r, "backgroundColors");
    r.Read("floor", board.floor);
    r.Read("floorOutline", board.floorOutline);
    // The upper limit of 3 is the largest value ColorDistance gives for channels from 0 to 1, the
    // distance between black and white.
    r.Read("maxBackGoundSimilarity", board.maxBackGoundSimilarity, 0.0f, 3.0f);
    if (board.backgroundColors.empty()) {
        r.Error("backgroundColors", "expected at least one colour; the built-in ones are used");
        board.backgroundColors = DefaultBoard().backgroundColors;
    }
    // Collected on the side, so the default border is given up only once at least one row has been
    // read.
    std::vector<BorderLook> borders;
    const std::span<const nlohmann::json> rows = engine::TableRows(document, "borders", errors);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto border = ReadBorder(rows[i], errors, "borders[" + std::to_string(i) + "]")) {
            borders.push_back(std::move(*border));
        }
    }
    if (!borders.empty()) board.borders = std::move(borders);
    return board;
}

}  // namespace maze
