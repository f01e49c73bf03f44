// Every data table's loader on any bytes, as a changed data folder (SQUISH_DATA_DIR) would give
// them: the first byte picks the table, the rest is its file. Whatever the file holds, the
// loader returns (no exception leaves it, nothing crashes) with at most the row cap's rows.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/catalogue_table.h"
#include "core/language_texts.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/prize_wheel/prize_wheel_table.h"
#include "economy/promo_codes/promo_code.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/scene/data_folder.h"
#include "engine/scene/table_reader.h"
#include "games/glass/glass_levels.h"
#include "games/helix/helix_art.h"
#include "games/helix/helix_tables.h"
#include "games/maze/maze_level_table.h"
#include "games/maze/maze_look_table.h"
#include "games/paint_pop/paint_pop_tables.h"
#include "games/slime_hit/slime_hit_tables.h"
#include "games/slime_road/radaz_ezuv_art.h"
#include "games/slime_road/radaz_ezuv_tables.h"
#include "games/sr/sr_art.h"
#include "games/sr/sr_tables.h"
#include "paint_photo/painter_colours.h"
#include "slime/slime_kind_table.h"
#include "slime/slime_mesh_recipe.h"

namespace {

namespace fs = std::filesystem;

// Taken from a default-built TableLimits, so the check follows the engine's own default cap.
constexpr size_t kRowCap = engine::TableLimits{}.maxRows;

// Aborting is what makes the fuzzer record the input as a failure; a plain return would count as a
// pass.
void AtMostTheCap(size_t rows) {
    if (rows > kRowCap) std::abort();
}

// One data table and the call that loads it. Loaders that open a path use the file and parsers
// that take text use the text; both hold the same bytes, so an entry may ignore either.
struct Table {
    const char* file;  // its name in the data folder
    std::function<void(const fs::path& file, std::string_view text)> load;
};

// The levels loader needs a rules table beside the fuzzed file. It gets the one from the data
// folder, loaded once and kept, so a levels input is never judged against fuzzed rules.
const sr::RulesTable& ShippedSrRules() {
    static const sr::RulesTable rules = sr::LoadRulesTable(engine::DataFile(sr::kRulesTableFile));
    return rules;
}

// In the order of the first byte; the committed corpus names each input by its table.
const Table kTables[] = {
    {"achievements.json",
     [](const fs::path& f, std::string_view) {
         // The result may be empty, and then there are no rows to count; an empty result is an
         // accepted outcome, not a failure.
         if (const auto rows = economy::LoadAchieveTable(f)) AtMostTheCap(rows->size());
     }},
    {"catalogue.json",
     [](const fs::path& f, std::string_view) { catalogue::LoadCatalogueTable(f); }},
    {"glass_levels.json",
     [](const fs::path&, std::string_view text) {
         // Parses the bytes straight from memory, so the copy written to disk plays no part for
         // this table.
         glass::ParseLevelTable(text, "glass_levels.json");
     }},
    {"helix_balls.json",
     [](const fs::path& f, std::string_view) { helix::LoadBallTable(f, helix::BallModelNames()); }},
    {"helix_themes.json",
     [](const fs::path& f, std::string_view) { AtMostTheCap(helix::LoadThemeTable(f).size()); }},
    {"helix_tower.json", [](const fs::path& f, std::string_view) { helix::LoadTowerTable(f); }},
    {"language_texts.json",
     [](const fs::path& f, std::string_view) {
         if (const auto rows = core::LoadLanguageTextTable(f)) AtMostTheCap(rows->size());
     }},
    {"maze_board.json", [](const fs::path& f, std::string_view) { maze::ReadBoardTable(f); }},
    {"maze_levels.json", [](const fs::path& f, std::string_view) { maze::ReadLevelTable(f); }},
    {"maze_skins.json",
     [](const fs::path& f, std::string_view) { AtMostTheCap(maze::ReadSkinTable(f).size()); }},
    {"paint_pop.json",
     [](const fs::path&, std::string_view text) {
         paint_pop::ParseLevelTable(text, "paint_pop.json");
     }},
    {"paint_pop_skins.json",
     [](const fs::path&, std::string_view text) {
         paint_pop::ParseSkinTable(text, "paint_pop_skins.json");
     }},
    {"painter_colours.json",
     [](const fs::path& f, std::string_view) { paint_photo::LoadPainterColours(f); }},
    {"prize_wheel.json",
     [](const fs::path& f, std::string_view) { economy::LoadPrizeWheelTable(f); }},
    {"promo_codes.json",
     [](const fs::path& f, std::string_view) {
         AtMostTheCap(economy::PromoCodes::LoadPromoCodes(f).size());
     }},
    {"radaz_ezuv_looks.json",
     [](const fs::path& f, std::string_view) {
         slime_road::LoadLooksTable(f, slime_road::BallModelNames(),
                                    slime_road::RoadPatternNames());
     }},
    {"radaz_ezuv_rules.json",
     [](const fs::path& f, std::string_view) { slime_road::LoadRulesTable(f); }},
    {"settings.default.json",
     [](const fs::path& f, std::string_view) {
         // The lookup answers every name with an empty optional and the second argument is empty
         // too, so neither adds a value to what the file holds.
         engine::LoadSettings(f, {}, [](std::string_view) { return std::optional<std::string>(); });
     }},
    {"slime_hit.json",
     [](const fs::path& f, std::string_view) { slime_hit::LoadSlimeHitTable(f); }},
    {"slime_kinds.json",
     [](const fs::path& f, std::string_view) {
         AtMostTheCap(slime::LoadSlimeKinds(f.string(), 4).size());
     }},
    {"slime_meshes.json",
     [](const fs::path& f, std::string_view) {
         AtMostTheCap(slime::LoadSlimeMeshRecipes(f.string()).size());
     }},
    {"sr_levels.json",
     [](const fs::path& f, std::string_view) { sr::LoadLevelsTable(f, ShippedSrRules()); }},
    {"sr_looks.json",
     [](const fs::path& f, std::string_view) {
         sr::LoadLooksTable(f, sr::BallModelNames(), sr::RoadPatternNames());
     }},
    {"sr_rules.json", [](const fs::path& f, std::string_view) { sr::LoadRulesTable(f); }},
};
// The first byte is taken modulo this count. With the 24 entries above, byte 24 wraps to
// achievements.json and byte 25 picks catalogue.json. Adding or moving an entry therefore changes
// which table an existing input reaches.
constexpr size_t kTableCount = sizeof(kTables) / sizeof(kTables[0]);

// A folder of this run's own, in memory where the machine has one.
fs::path Folder() {
    // Made on the first call only; later calls, including the one at exit, get the same path back.
    static const fs::path folder = [] {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps fuzzers running side by side apart. They all write the same table
        // file names, and in a shared folder one would overwrite another's input.
        fs::path f = base / ("squish-fuzz-tables-" + std::to_string(getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetLevel(engine::LogLevel::Off);
    // Loads the rules before the first input, so that no single input bears the cost of it.
    ShippedSrRules();
    // The folder is made before its removal is registered, so it is still there at exit.
    Folder();
    std::atexit([] {
        // With an error code a failed removal is simply passed over. The throwing form could let
        // an exception out of an exit handler, which ends the program through std::terminate.
        std::error_code ignored;
        fs::remove_all(Folder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no table to pick, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0) return 0;
    const Table& table = kTables[data[0] % kTableCount];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const fs::path file = Folder() / table.file;
    // Opening with "wb" empties the file first, so no tail of a longer earlier input is left
    // behind a shorter one, and the bytes are written unchanged.
    if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), out);
        // Closing flushes the buffered bytes, so it has to come before the loader opens the file
        // by its path.
        std::fclose(out);
    } else {
        // If the file cannot be made the run stops at once; going on would test the loader on a
        // missing file or on an earlier input.
        std::abort();
    }
    // Nothing is caught here, so an exception that leaves a loader ends the process and is
    // reported as a failure.
    table.load(file, text);
    return 0;
}
