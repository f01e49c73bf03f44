/*
 * Turns the catalogue's JSON into a CatalogueTable, reporting a bad field by its path and reading
 * on, so that one pass can list many mistakes. Looks are read first because the mode-6 list, the
 * pages and the entries are checked against them; the mode-6 list comes before the groups for the
 * same reason. Each row is read through a Fields, whose Finish decides for looks, mode tabs and
 * entries whether the row is kept, while groups and pages stay even with errors. A returned table
 * therefore does not mean that the document had no errors.
 */
#include "catalogue/catalogue_table.h"

#include <algorithm>
#include <set>
#include <span>

#include "engine/scene/table_reader.h"

namespace catalogue {
namespace {

using nlohmann::json;

// The panels a mode tab may open: the slimes (1), drawing (3), the user slimes (4), the photo (5),
// the mini-games (9) and the second slime group (10).
constexpr int kPanels[] = {1, 3, 4, 5, 9, 10};
// Modes a catalogue entry may load: its group's own, or the mode-6 list.
constexpr int kEntryModes[] = {1, 6, 10};
// Outside mode 6 an item number packs its sub-tab and its place there: NUM 305 is material 5 of
// sub-tab 3, since 305 / 100 = 3 and 305 % 100 = 5. A change here gives the numbers already in the
// data another meaning.
constexpr int kEntriesPerTab = 100;
// Together with kEntriesPerTab this sets the largest NUM: 100 * 100 - 1 = 9999.
constexpr int kMaxTabs = 100;
constexpr int kMaxCount = 1000;
// Bounds a lock's itemIndex as well as its price.
constexpr int kMaxPrice = 1000000;

// The fields of one row, read through the engine's table reader, with what the catalogue adds:
// fields that must be there, names that must not be empty, choices among names, colours and lists.
// A field that is wrong is an error and keeps its default; the caller looks at hadErrors() once
// the row is read.
class Fields {
public:
    // path is used for reader_ first and moved into path_ afterwards. Members are initialised in
    // the order of their declaration, so reader_ has to stay declared above path_. The object and
    // the errors are held by reference and must outlive this.
    Fields(const json& object, engine::TableErrors& errors, std::string path)
        : object_(object), errors_(errors), reader_(object, errors, path), path_(std::move(path)) {}

    bool Has(std::string_view field) const {
        // A row that is not an object has no fields, so each required one is reported as missing.
        return object_.is_object() && object_.contains(field);
    }

    void String(std::string_view field, std::string& out, bool required) {
        if (Present(field, required)) reader_.ReadName(field, out);
    }

    void Int(std::string_view field, int& out, int min, int max, bool required) {
        // An optional field that is absent leaves out alone, which is how an entry without a mode
        // keeps the mode of its group.
        if (Present(field, required)) reader_.Read(field, out, min, max);
    }
    void Float(std::string_view field, float& out, float min, float max) {
        reader_.Read(field, out, min, max);
    }
    void Bool(std::string_view field, bool& out) { reader_.Read(field, out); }

    void Colour(std::string_view field, glm::vec4& out) {
        if (Present(field, true)) reader_.Read(field, out);
    }

    // One of the names, as its index.
    void Choice(std::string_view field, std::span<const char* const> names, int& out,
                bool required) {
        if (Present(field, required)) reader_.ReadChoice(field, names, out);
    }

    // The rows of the list under field, at most the table's row cap.
    std::span<const json> Rows(std::string_view field, bool required) {
        // An absent list gives an empty span, so callers can loop over the result without a test
        // of their own.
        if (!Present(field, required)) return {};
        return reader_.Items(field);
    }

    const json* Object(std::string_view field) { return reader_.Object(field); }

    void Names(std::string_view field, std::vector<std::string>& out) {
        const std::span<const json> names = Rows(field, true);
        for (size_t i = 0; i < names.size(); ++i) {
            if (!names[i].is_string() || names[i].get<std::string>().empty()) {
                Error(std::string(field) + "[" + std::to_string(i) + "]", "expected a name");
                // A bad name still takes a slot, because materials are found by position: dropping
                // it would shift the later ones and make their NUM point at the wrong look.
                // CheckLooks passes over the empty slot, so the mistake is reported once.
                out.emplace_back();
                continue;
            }
            out.push_back(names[i].get<std::string>());
        }
    }

    void Error(std::string_view field, std::string_view problem) { reader_.Error(field, problem); }
    std::string Path(std::string_view field) const {
        // An empty path adds no leading dot. Under groups[0] the field tabs[2] becomes
        // groups[0].tabs[2].
        return path_.empty() ? std::string(field) : path_ + "." + std::string(field);
    }
    // Reports the fields nobody asked for (almost always misspelt names); true when the row had
    // no error at all.
    bool Finish() {
        // Has to run after the last field was asked for, or one still to be read would count as
        // unknown.
        reader_.ReportUnknownFields();
        return !reader_.hadErrors();
    }

private:
    bool Present(std::string_view field, bool required) {
        if (Has(field)) return true;
        if (required) Error(field, "missing");
        return false;
    }
    const json& object_;
    engine::TableErrors& errors_;
    engine::TableRowReader reader_;
    std::string path_;
};

std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Good for one document: categories_ and lockNumbers_ gather what was seen across all its groups,
// so a second Read on the same object would report values of the first document as duplicates.
class TableReader {
public:
    explicit TableReader(engine::TableErrors& errors) : errors_(errors) {}

    std::optional<CatalogueTable> Read(const json& root) {
        Fields top(root, errors_, "");
        CatalogueTable table;
        top.Int("countSpawnItems2d", table.countSpawnItems2d, 1, kMaxCount, true);
        top.Int("countSpawnItems3d", table.countSpawnItems3d, 1, kMaxCount, true);
        ReadLooks(top.Rows("looks", true), table);
        if (const json* mode6 = top.Object("mode6")) {
            Fields f(*mode6, errors_, "mode6");
            f.String("materialsPath", table.mode6MaterialsPath, true);
            f.Names("materials", table.mode6Materials);
            CheckLooks(f, "materials", table.mode6Materials, table);
            f.Finish();
        }
        ReadModeTabs(top.Rows("modeTabs", true), table);
        const std::span<const json> groups = top.Rows("groups", true);
        // The one mistake for which Read gives no table. Leaving here also skips the search for
        // unknown fields at the top level.
        if (groups.empty()) {
            errors_.Report("groups", "a catalogue needs its slime groups");
            return std::nullopt;
        }
        for (size_t g = 0; g < groups.size(); ++g) {
            table.groups.push_back(ReadGroup(groups[g], Index("groups", g), table));
        }
        top.Finish();
        return table;
    }

private:
    void ReadLooks(std::span<const json> rows, CatalogueTable& table) {
        // The order has to match LookPattern, since the index of the name is cast to it: "dots" is
        // 2.
        static constexpr const char* kPatterns[] = {"plain",  "stripes", "dots", "swirl",
                                                    "marble", "galaxy",  "lava"};
        for (size_t i = 0; i < rows.size(); ++i) {
            Fields f(rows[i], errors_, Index("looks", i));
            SlimeLook look;
            int pattern = 0;
            f.String("name", look.name, true);
            f.Colour("colour", look.colour);
            f.Colour("colour2", look.colour2);
            f.Choice("pattern", kPatterns, pattern, true);
            f.Bool("sprinkles", look.sprinkles);
            look.pattern = static_cast<LookPattern>(pattern);
            // Only looks kept so far are searched, so a name used by a rejected row is still free,
            // and of two good rows with one name the first stays.
            if (!look.name.empty() && table.FindLook(look.name)) {
                f.Error("name", "\"" + look.name + "\" is already a look");
            }
            // A look dropped here is unknown from now on, so a single mistake in it can also bring
            // "has no look" errors from the materials and entries that name it.
            if (f.Finish()) table.looks.push_back(std::move(look));
        }
    }

    void CheckLooks(Fields& f, std::string_view field, const std::vector<std::string>& names,
                    const CatalogueTable& table) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (!names[i].empty() && !table.FindLook(names[i])) {
                f.Error(std::string(field) + "[" + std::to_string(i) + "]",
                        "\"" + names[i] + "\" has no look");
            }
        }
    }

    void ReadModeTabs(std::span<const json> rows, CatalogueTable& table) {
        for (size_t i = 0; i < rows.size(); ++i) {
            Fields f(rows[i], errors_, Index("modeTabs", i));
            ModeTabInfo tab;
            f.String("name", tab.name, true);
            f.Int("panel", tab.panel, 0, 100, true);
            f.String("caption", tab.caption, true);
            f.String("picture", tab.picture, true);
            f.Bool("useNewSprite", tab.useNewSprite);
            // The panel numbers have gaps: 2 passes the range above and is turned down here.
            if (std::find(std::begin(kPanels), std::end(kPanels), tab.panel) == std::end(kPanels)) {
                f.Error("panel", std::to_string(tab.panel) + " is not a panel of the screen");
            }
            if (f.Finish()) table.modeTabs.push_back(std::move(tab));
        }
    }

    CatalogueGroup ReadGroup(const json& row, const std::string& path,
                             const CatalogueTable& table) {
        Fields f(row, errors_, path);
        CatalogueGroup group;
        f.String("name", group.name, true);
        f.Int("mode", group.mode, 0, 100, true);
        // The group is kept despite this error, and its mode still goes to its pages as the
        // default for their entries. With mode 3, an entry that names no mode of its own is then
        // reported too.
        if (group.mode != 1 && group.mode != 10)
            f.Error("mode", "a slime group plays mode 1 or 10");
        const std::span<const json> tabs = f.Rows("tabs", true);
        if (tabs.size() > static_cast<size_t>(kMaxTabs)) {
            f.Error("tabs", "a group holds at most " + std::to_string(kMaxTabs) + " tabs");
        }
        // Sub-tabs past the cap are not read; no NUM up to 9999 could belong to them, as 9999 /
        // 100 = 99.
        for (size_t t = 0; t < tabs.size() && t < static_cast<size_t>(kMaxTabs); ++t) {
            group.tabs.push_back(ReadPage(tabs[t], f.Path(Index("tabs", t)), static_cast<int>(t),
                                          group.mode, table));
        }
        f.Finish();
        return group;
    }

    CataloguePage ReadPage(const json& row, const std::string& path, int tabIndex, int groupMode,
                           const CatalogueTable& table) {
        // Listed in the order of AchievementPage, to which the index is cast. Index 0 is also what
        // a page without the field gets.
        static constexpr const char* kAchievements[] = {"",       "Basic",  "Volume",
                                                        "Other4", "Cosmic", "3d"};
        Fields f(row, errors_, path);
        CataloguePage page;
        f.String("name", page.name, true);
        f.String("caption", page.caption, true);
        f.String("picture", page.picture, true);
        // A page may leave out materials, but then its list is empty and each entry outside mode 6
        // gets an error. A materialsPath given alone is not asked for, so Finish reports it as
        // unknown.
        if (f.Has("materials")) {
            f.String("materialsPath", page.materialsPath, true);
            f.Names("materials", page.materials);
            CheckLooks(f, "materials", page.materials, table);
        }
        f.String("spritesPath", page.spritesPath, true);
        f.String("category", page.category, true);
        // The set spans all groups, so pages of different groups can clash too. An empty category
        // is left out, or two pages lacking one would also be reported as duplicates.
        if (!page.category.empty() && !categories_.insert(page.category).second) {
            f.Error("category", "\"" + page.category + "\" is already another page's");
        }
        int achievement = 0;
        f.Choice("achievement", kAchievements, achievement, false);
        page.achievement = static_cast<AchievementPage>(achievement);
        f.Float("boardsPerSelectItem", page.boardsPerSelectItem, 0, 10);
        const std::span<const json> entries = f.Rows("entries", true);
        for (size_t e = 0; e < entries.size(); ++e) {
            OptimItemInfo_Select info;
            info.mode = groupMode;
            // A rejected entry leaves no gap, so an index into page.info need not be the entry's
            // place in the document; NUM is what ties an entry to its material.
            if (ReadEntry(entries[e], f.Path(Index("entries", e)), tabIndex, page, table, info)) {
                page.info.push_back(std::move(info));
            }
        }
        f.Finish();
        return page;
    }

    // Fills info from one entry and tells whether to keep it. info is written to even when the
    // answer is false, so the caller has to discard it then.
    bool ReadEntry(const json& row, const std::string& path, int tabIndex,
                   const CataloguePage& page, const CatalogueTable& table,
                   OptimItemInfo_Select& info) {
        Fields f(row, errors_, path);
        f.Int("mode", info.mode, 0, 100, false);
        const bool modeKnown = std::find(std::begin(kEntryModes), std::end(kEntryModes),
                                         info.mode) != std::end(kEntryModes);
        if (!modeKnown) {
            f.Error("mode", std::to_string(info.mode) + " is not a catalogue mode (1, 6 or 10)");
        }
        // A missing NUM leaves the default in info, and checking that would add a second error
        // about a number the entry never gave.
        const bool numbered = f.Has("NUM");
        f.Int("NUM", info.NUM, 0, kMaxTabs * kEntriesPerTab - 1, true);
        f.Int("settingsNum", info.settingsNum, 0, kMaxCount, true);
        f.Int("itemsNum", info.itemsNum, -kMaxCount, kMaxCount, false);
        f.Bool("enabled", info.IsEnableItem);
        f.String("customPath", info.customPath, false);
        // An entry needs a sprite or a customPath. With a customPath the sprite may be absent, and
        // one that is given need not be a look.
        f.String("sprite", info.nameSprite, info.customPath.empty());
        if (!info.nameSprite.empty() && info.customPath.empty() &&
            !table.FindLook(info.nameSprite)) {
            f.Error("sprite", "\"" + info.nameSprite + "\" has no look");
        }
        if (modeKnown && numbered) CheckItemNumber(f, tabIndex, page, table, info);
        info.IsEnableLockItem = f.Has("lock");
        // Stays true when there is no lock to read, so that an entry is not rejected for lacking
        // one.
        bool lockRead = true;
        if (const json* lock = f.Object("lock")) lockRead = ReadLock(*lock, f.Path("lock"), info);
        // The lock is read through a Fields of its own, so its result is carried here by lockRead.
        // Finish stands first because && would otherwise skip the report of unknown fields after a
        // bad lock.
        return f.Finish() && lockRead;
    }

    void CheckItemNumber(Fields& f, int tabIndex, const CataloguePage& page,
                         const CatalogueTable& table, const OptimItemInfo_Select& info) {
        // Mode-6 numbers index the shared list directly, with no sub-tab in them: with 30
        // materials, 0 to 29 are valid.
        if (info.mode == 6) {
            if (static_cast<size_t>(info.NUM) >= table.mode6Materials.size()) {
                f.Error("NUM", std::to_string(info.NUM) + " is past the mode-6 list's " +
                                   std::to_string(table.mode6Materials.size()) + " materials");
            }
            return;
        }
        // Under sub-tab 2, NUM 214 passes, as 214 / 100 = 2, and then needs a page of at least 15
        // materials, as 214 % 100 = 14. NUM 314 is reported as belonging to sub-tab 3.
        if (info.NUM / kEntriesPerTab != tabIndex) {
            f.Error("NUM", std::to_string(info.NUM) + " belongs to sub-tab " +
                               std::to_string(info.NUM / kEntriesPerTab) + ", not to sub-tab " +
                               std::to_string(tabIndex));
        } else if (static_cast<size_t>(info.NUM % kEntriesPerTab) >= page.materials.size()) {
            f.Error("NUM", std::to_string(info.NUM) + " is past the page's " +
                               std::to_string(page.materials.size()) + " materials");
        }
    }

    bool ReadLock(const json& row, const std::string& path, OptimItemInfo_Select& info) {
        static constexpr const char* kTypes[] = {"Simple", "Shop"};
        static constexpr const char* kCurrencies[] = {"Money", "Crystals"};
        Fields f(row, errors_, path);
        // Starts as Shop, so a lock with a missing or misspelt type is treated as bought and asked
        // for a price; the error in its type rejects the entry in any case.
        int type = 1, currency = 0;
        f.Choice("type", kTypes, type, true);
        f.Choice("currency", kCurrencies, currency, false);
        info.typeLock = static_cast<core::TypeOfLock>(type);
        info.currencyType = static_cast<core::CurrencyType>(currency);
        // A lock priced in crystals is bought whatever its kind; only a coin-free Simple lock is
        // opened by videos.
        const bool bought = info.typeLock == core::TypeOfLock::Shop ||
                            info.currencyType == core::CurrencyType::Crystals;
        // A Shop lock, or a Simple one in crystals, must have a price; a Simple one in money must
        // have videos. The other field may be left out, but is still held to its range when given.
        f.Int("price", info.price, 1, kMaxPrice, bought);
        f.Int("videos", info.countADS, 1, kMaxCount, !bought);
        const bool numbered = f.Has("itemIndex");
        f.Int("itemIndex", info.itemIndex, 0, kMaxPrice, true);
        f.Bool("lockOnStart", info.lockOnStart);
        // Lock numbers are unique across the whole document, not just within a page. A lock
        // without the field is kept out of the set, or two of them would clash over the default. A
        // number stays taken even if its entry is rejected.
        if (numbered && !lockNumbers_.insert(info.itemIndex).second) {
            f.Error("itemIndex", std::to_string(info.itemIndex) + " is already another lock's");
        }
        return f.Finish();
    }

    engine::TableErrors& errors_;
    std::set<std::string, std::less<>> categories_;
    std::set<int> lockNumbers_;
};

}  // namespace

const SlimeLook* CatalogueTable::FindLook(std::string_view name) const {
    auto it = std::find_if(looks.begin(), looks.end(),
                           [name](const SlimeLook& look) { return look.name == name; });
    // Points into looks, so adding a look afterwards can leave the pointer dangling.
    return it == looks.end() ? nullptr : &*it;
}

const CatalogueGroup* CatalogueTable::FindGroup(int mode) const {
    auto it = std::find_if(groups.begin(), groups.end(),
                           [mode](const CatalogueGroup& group) { return group.mode == mode; });
    // Reading allows several groups of one mode; the first in document order is found. The pointer
    // goes into groups and lasts only while that vector is unchanged.
    return it == groups.end() ? nullptr : &*it;
}

std::optional<CatalogueTable> ReadCatalogueTable(const nlohmann::json& document,
                                                 engine::TableErrors& errors) {
    // Tested up front so that a list or number at the top gives one error instead of a "missing"
    // for each required field.
    if (!document.is_object()) {
        errors.Report("", "expected an object at the top");
        return std::nullopt;
    }
    return TableReader(errors).Read(document);
}

std::optional<CatalogueTable> LoadCatalogueTable(const std::filesystem::path& file) {
    engine::TableErrors errors(file.filename().string());
    const nlohmann::json document = engine::ReadTableFile(file, errors);
    // Passed on, a null document would add an "expected an object" error.
    if (document.is_null()) return std::nullopt;
    return ReadCatalogueTable(document, errors);
}

}  // namespace catalogue
