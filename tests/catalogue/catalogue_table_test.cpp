// The catalogue table: broken files and entries are refused with the file and the field named,
// and the shipped catalogue holds what the selection screen promises.
#include "catalogue/catalogue_table.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/language_texts.h"
#include "engine/core/log.h"
#include "engine/scene/data_folder.h"
#include "engine/scene/table_reader.h"
#include "slime/slime_kind_table.h"

namespace {

using nlohmann::json;

// One group of one page with two slimes, the second locked.
json SmallCatalogue() {
    // Every test starts from this text and changes at most a few fields of its own copy. The sizes
    // are chosen for the refusals below: the page has two materials, so NUM 0 and 1 are good
    // there, while the mode-6 list has one, so NUM 1 is already past it. Only the second entry
    // carries a lock, on store number 2.
    return json::parse(R"({
      "countSpawnItems2d": 14, "countSpawnItems3d": 6,
      "modeTabs": [{"name": "TabMode_Slimes", "panel": 1, "caption": "C", "picture": "p"}],
      "groups": [{"name": "Slimes", "mode": 1, "tabs": [{
        "name": "Colour", "caption": "Catalogue_Tab_Colour", "picture": "tab_colour",
        "materialsPath": "Catalogue/Slimes/", "materials": ["milk", "berry"],
        "spritesPath": "Catalogue/Icons/", "category": "Slimes_Colour",
        "boardsPerSelectItem": 0.34,
        "entries": [
          {"NUM": 0, "sprite": "milk", "settingsNum": 1},
          {"NUM": 1, "sprite": "berry", "settingsNum": 2, "itemsNum": -12,
           "lock": {"type": "Shop", "currency": "Crystals", "price": 10, "itemIndex": 2}}
        ]}]}],
      "mode6": {"materialsPath": "Catalogue/Slimes/", "materials": ["milk"]},
      "looks": [
        {"name": "milk", "colour": "#FFFFFF", "colour2": "#EEEEEE", "pattern": "plain"},
        {"name": "berry", "colour": "#FF3366", "colour2": "#FF99AA", "pattern": "dots"}]
    })");
}

// The error list lives only for this call and carries the file name that opens each message. Tests
// therefore look for the messages in a LogCapture made before the call, not in a returned value.
std::optional<catalogue::CatalogueTable> Parse(const json& document) {
    engine::TableErrors errors("catalogue.json");
    return catalogue::ReadCatalogueTable(document, errors);
}

// The good case that the refusals below lean on: if the unchanged text did not read cleanly, a
// message found after one field is changed would prove little.
TEST(CatalogueTable, ASmallCatalogueReadsWhole) {
    engine::LogCapture log;
    const auto table = Parse(SmallCatalogue());
    ASSERT_TRUE(table);
    // Reading goes on past a broken entry, so a returned table alone does not show that nothing
    // was refused; the empty error log does.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    ASSERT_EQ(table->groups.size(), 1u);
    const catalogue::CataloguePage& page = table->groups[0].tabs[0];
    ASSERT_EQ(page.info.size(), 2u);
    EXPECT_FALSE(page.info[0].IsEnableLockItem);
    // The entry gives no mode, so it takes 1 from its group. An entry may also name its own, as
    // the mode cases of the next test do.
    EXPECT_EQ(page.info[0].mode, 1);  // the group's mode
    const catalogue::OptimItemInfo_Select& locked = page.info[1];
    EXPECT_TRUE(locked.IsEnableLockItem);
    EXPECT_EQ(locked.typeLock, core::TypeOfLock::Shop);
    EXPECT_EQ(locked.currencyType, core::CurrencyType::Crystals);
    EXPECT_EQ(locked.price, 10);
    EXPECT_EQ(locked.itemIndex, 2);
    // The lock in the text says nothing about starting locked, so true is what a lock gets when
    // the field is absent.
    EXPECT_TRUE(locked.lockOnStart);
    EXPECT_EQ(locked.itemsNum, -12);
    // 0.34 has no exact binary form, so the comparison allows for the last few bits of a float.
    EXPECT_FLOAT_EQ(page.boardsPerSelectItem, 0.34f);
    ASSERT_NE(table->FindLook("berry"), nullptr);
    EXPECT_EQ(table->FindLook("berry")->pattern, catalogue::LookPattern::Dots);
}

// Each case spoils one field of the second entry and expects three things: the message names that
// very field, the entry is gone, and the page still holds the first entry.
TEST(CatalogueTable, ABrokenEntryIsLeftOutWithItsFieldNamedAndThePageKept) {
    struct Case {
        const char* what;
        // Where to write in the document, as a JSON pointer. It may name a field the small
        // catalogue lacks, which is then added.
        json::json_pointer field;
        // The value to put there; null means that the field is taken out instead, so a case cannot
        // test a literal null.
        json value;
        const char* logged;
    };
    // The same entry in two notations: slashes for the JSON pointer that edits it, brackets and
    // dots for the path the reader prints. If one index is changed the other has to follow.
    const std::string entry = "/groups/0/tabs/0/entries/1";
    const std::string named = "catalogue.json: groups[0].tabs[0].entries[1].";
    // A NUM holds its sub-tab in the hundreds and its place on the page in the rest. 101 is place
    // 1 of sub-tab 1, so it is refused on sub-tab 0 although place 1 exists; 7 is on the right
    // sub-tab but past its two materials. In the last case NUM stays 1 and only the mode changes,
    // which makes the one-material mode-6 list the one that counts.
    const Case cases[] = {
        {"a number of another sub-tab", json::json_pointer(entry + "/NUM"), 101,
         "NUM: 101 belongs to sub-tab 1, not to sub-tab 0"},
        {"a number past the materials", json::json_pointer(entry + "/NUM"), 7,
         "NUM: 7 is past the page's 2 materials"},
        {"a picture without a look", json::json_pointer(entry + "/sprite"), "plum",
         "sprite: \"plum\" has no look"},
        {"a kind that is not a number", json::json_pointer(entry + "/settingsNum"), "two",
         "settingsNum: expected a whole number"},
        {"a lock of no kind", json::json_pointer(entry + "/lock/type"), "Rental",
         "lock.type: \"Rental\" is not one of Simple, Shop"},
        {"a shop lock without a price", json::json_pointer(entry + "/lock/price"), nullptr,
         "lock.price: missing"},
        {"a misspelt field", json::json_pointer(entry + "/itemNum"), 5, "itemNum: unknown field"},
        {"a mode of no catalogue", json::json_pointer(entry + "/mode"), 3,
         "mode: 3 is not a catalogue mode (1, 6 or 10)"},
        {"a mode-6 entry past its list", json::json_pointer(entry + "/mode"), 6,
         "NUM: 1 is past the mode-6 list's 1 materials"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that no earlier damage is left to set off a second
        // message or drop the entry for another reason.
        json document = SmallCatalogue();
        if (c.value.is_null()) {
            // A pointer cannot erase its own target, so the parent is looked up and the last step
            // removed from it: for entries/1/lock/price that is the key price in the lock object.
            document[c.field.parent_pointer()].erase(c.field.back());
        } else {
            // Indexing by a pointer creates a missing last key. The itemNum and mode cases depend
            // on that, since the small catalogue has neither field in its entries.
            document[c.field] = c.value;
        }
        // Made anew inside the loop, so a message left by an earlier case cannot satisfy this one.
        engine::LogCapture log;
        const auto table = Parse(document);
        // One bad entry must not cost the whole table. The check is fatal because the lines below
        // read through the optional.
        ASSERT_TRUE(table) << c.what;
        EXPECT_TRUE(log.Contains(named + c.logged)) << c.what << ": " << log.entries()[0].text;
        ASSERT_EQ(table->groups[0].tabs.size(), 1u) << c.what;
        ASSERT_EQ(table->groups[0].tabs[0].info.size(), 1u) << c.what;
        // The count alone would also be 1 if the good entry had been dropped and the broken one
        // kept; the name tells them apart.
        EXPECT_EQ(table->groups[0].tabs[0].info[0].nameSprite, "milk") << c.what;
    }
}

// Store numbers have to be unique over locks, or buying one item would open another. The entry
// read first keeps the number and the later one is left out, so the message names entry 1 although
// the test edited entry 0.
TEST(CatalogueTable, TwoLocksOnOneStoreKeyAreRefused) {
    json document = SmallCatalogue();
    json& entries = document["groups"][0]["tabs"][0]["entries"];
    // A braced list of pairs that each begin with a string becomes a JSON object. This lock is of
    // the other kind, Simple and paid in videos, which shows that the clash is found across kinds;
    // its number 2 is the one the berry lock already has.
    entries[0]["lock"] = {{"type", "Simple"}, {"videos", 2}, {"itemIndex", 2}};
    engine::LogCapture log;
    const auto table = Parse(document);
    ASSERT_TRUE(table);
    EXPECT_TRUE(
        log.Contains("catalogue.json: groups[0].tabs[0].entries[1].lock.itemIndex: 2 is "
                     "already another lock's"));
    ASSERT_EQ(table->groups[0].tabs[0].info.size(), 1u);
    // The video count of the lock added above, so the survivor is the first entry with its own
    // values.
    EXPECT_EQ(table->groups[0].tabs[0].info[0].countADS, 2);
    EXPECT_EQ(table->groups[0].tabs[0].info[0].typeLock, core::TypeOfLock::Simple);
}

// Three failures that leave nothing to show: a wrong top level, no groups, and no file. Unlike a
// broken entry, each gives an empty optional. One log serves all three, since each check looks for
// a different text.
TEST(CatalogueTable, AFileThatIsNoCatalogueGivesNone) {
    engine::LogCapture log;
    EXPECT_FALSE(Parse(json::array({1, 2})));
    EXPECT_TRUE(log.Contains("catalogue.json: expected an object at the top"));
    json noGroups = SmallCatalogue();
    noGroups.erase("groups");
    EXPECT_FALSE(Parse(noGroups));
    EXPECT_TRUE(log.Contains("catalogue.json: groups: missing"));
    // This goes through the loader, not through Parse, because only the loader opens a file.
    EXPECT_FALSE(catalogue::LoadCatalogueTable("/nonexistent/catalogue.json"));
    EXPECT_TRUE(log.ContainsPart("cannot read the file \"/nonexistent/catalogue.json\""));
}

// ---- the shipped catalogue ----

class ShippedCatalogue : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests below may use the
    // table without checking that it was loaded.
    void SetUp() override {
        engine::LogCapture log;
        auto loaded = catalogue::LoadCatalogueTable(engine::DataFile(catalogue::kCatalogueFile));
        ASSERT_TRUE(loaded);
        // Broken entries are left out and the table is still returned, so without this check a
        // shipped mistake would only show as a smaller page.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.entries()[0].text;
        table = std::move(*loaded);
    }
    // Filled anew for each test, because the framework builds a fresh fixture object every time;
    // changes made in one test do not reach the next.
    catalogue::CatalogueTable table;
};

// Groups are found by their mode, 1 and 10. Mode 6 has no group of its own here: its entries are
// expected to fill exactly one page of the special group.
TEST_F(ShippedCatalogue, HoldsTwoGroupsOfPagesAndTheModeSixList) {
    const catalogue::CatalogueGroup* slimes = table.FindGroup(1);
    const catalogue::CatalogueGroup* special = table.FindGroup(10);
    ASSERT_NE(slimes, nullptr);
    ASSERT_NE(special, nullptr);
    EXPECT_GE(slimes->tabs.size(), 6u);
    EXPECT_GE(special->tabs.size(), 3u);
    int modeSixPages = 0;
    for (const catalogue::CataloguePage& page : special->tabs) {
        // A page counts only when every entry is of mode 6. This is also true of an empty page,
        // which is why the sum below asks for at least one entry as well.
        const bool all6 = std::all_of(page.info.begin(), page.info.end(),
                                      [](const auto& info) { return info.mode == 6; });
        modeSixPages += all6 && !page.info.empty();
    }
    EXPECT_EQ(modeSixPages, 1);
    EXPECT_GT(table.countSpawnItems2d, 0);
    EXPECT_GT(table.countSpawnItems3d, 0);
}

// One walk over all entries checks each icon against its material and collects the totals; the
// shares and sums are judged after the loop, when the whole catalogue has been seen.
TEST_F(ShippedCatalogue, HasSixtySlimesEachWithItsOwnLookAndAThirdLocked) {
    std::set<std::string> looks;
    int entries = 0, locked = 0, coins = 0, crystals = 0, videos = 0;
    std::set<int> decorationKinds;
    for (const auto& group : table.groups) {
        for (const auto& page : group.tabs) {
            for (const auto& info : page.info) {
                ++entries;
                // A mode-6 entry indexes the shared list with its whole NUM. Any other drops the
                // hundreds, which name the sub-tab: NUM 203 is place 3 in the materials of its own
                // page.
                const std::string material = info.mode == 6
                                                 ? table.mode6Materials[size_t(info.NUM)]
                                                 : page.materials[size_t(info.NUM % 100)];
                EXPECT_EQ(material, info.nameSprite) << "an icon shows its own slime";
                // The insert reports false for a name already in the set, so a slime shown on two
                // pages fails here, also when one of them is the mode-6 page.
                EXPECT_TRUE(looks.insert(material).second) << material << " is used twice";
                if (info.itemsNum != -1) {
                    // Sorts decorations by number range: 100 and up gives 3, -10 and below gives
                    // 1, the rest 2. So 101 is 3-D, -12 is mini and 5 is flat. The value -1 means
                    // no decoration and is skipped above, or it would count as flat.
                    decorationKinds.insert(info.itemsNum >= 100 ? 3 : info.itemsNum <= -10 ? 1 : 2);
                }
                if (!info.IsEnableLockItem) continue;
                ++locked;
                // Currency is asked before the kind of lock. A crystal lock can be a Shop lock
                // too, and with the order turned round it would be counted among the coins.
                if (info.currencyType == core::CurrencyType::Crystals) {
                    ++crystals;
                } else if (info.typeLock == core::TypeOfLock::Shop) {
                    ++coins;
                } else {
                    ++videos;
                }
            }
        }
    }
    EXPECT_GE(entries, 60);
    // With 60 entries the allowed share, about 0.253 to 0.413, means 16 to 24 locked ones. The
    // cast keeps the division from being a whole-number one.
    EXPECT_NEAR(double(locked) / entries, 1.0 / 3, 0.08) << locked << " of " << entries;
    EXPECT_GT(coins, 0);
    EXPECT_GT(crystals, 0);
    EXPECT_GT(videos, 0);
    EXPECT_EQ(decorationKinds, (std::set<int>{1, 2, 3})) << "mini, flat and 3-D decorations";
}

// The wallet numbers its lock table itself: category i (every slime page in order) from
// 100 × i + 2 when it holds fewer than the wallet's 7 multipliers, else from 100 × i + 1. The
// shipped numbers are the same, so a lock reads its own key before the wallet has numbered it.
TEST_F(ShippedCatalogue, LockNumbersAreTheWalletsAndDistinct) {
    constexpr size_t kWalletMultipliers = 7;
    // Runs on across the groups and is not reset for each, since the wallet counts the pages in
    // one row.
    int category = 0;
    std::set<int> numbers;
    for (const auto& group : table.groups) {
        for (const auto& page : group.tabs) {
            std::vector<int> pageNumbers;
            for (const auto& info : page.info) {
                // Numbers are gathered in page order, and the check below depends on it: the j-th
                // locked entry must hold the j-th number.
                if (info.IsEnableLockItem) pageNumbers.push_back(info.itemIndex);
            }
            EXPECT_LE(pageNumbers.size(), kWalletMultipliers) << page.name;
            // For category 2, five locks must be numbered 202 to 206 and seven locks 201 to 207.
            // Adding a seventh lock to a page thus moves all its numbers down by one, not just the
            // new one.
            const int first = 100 * category + (pageNumbers.size() < kWalletMultipliers ? 2 : 1);
            for (size_t j = 0; j < pageNumbers.size(); ++j) {
                EXPECT_EQ(pageNumbers[j], first + int(j)) << page.name << " lock " << j;
                EXPECT_TRUE(numbers.insert(pageNumbers[j]).second) << pageNumbers[j];
            }
            // Counted for a page without locks as well; skipping it would shift the expected
            // numbers of every later page by 100.
            ++category;
        }
    }
}

// The kinds the pages promise, read from the slime-kind table itself: every entry wears a kind
// that exists, the lava page glows with the lava kinds, the toys page holds the piano, a wave,
// worms and bubbles, and the first page's slimes are plain enough to take any colour.
TEST_F(ShippedCatalogue, PagesWearTheKindsTheyPromise) {
    const std::vector<slime::SlimeKindRow> kinds =
        slime::LoadSlimeKinds(engine::DataFile("slime_kinds.json").string(), 16);
    ASSERT_FALSE(kinds.empty());
    const catalogue::CatalogueGroup& slimes = *table.FindGroup(1);
    std::set<std::string> toys;
    for (const auto& group : table.groups) {
        for (const auto& page : group.tabs) {
            for (const auto& info : page.info) {
                // The cast turns a negative kind into a huge number, so this one comparison
                // refuses both ends. It is fatal because the next line indexes with the same
                // value.
                ASSERT_LT(size_t(info.settingsNum), kinds.size()) << page.name << " " << info.NUM;
                const auto& effects = kinds[size_t(info.settingsNum)].effects;
                // The page is recognised by its address, not its name, so both loops must hold
                // references: a copied page would never match. The kind check above has already
                // run for every page by then; only the toy effects are limited to the fifth page
                // of the first group.
                if (&page != &slimes.tabs[4] || !effects) continue;
                if (effects->IsPiano) toys.insert("piano");
                // Either effect makes a wave, the one set off by a click or the other.
                if (effects->isClickWave || effects->isWave) toys.insert("wave");
                if (effects->isWorms) toys.insert("worms");
                if (effects->isBubbles) toys.insert("bubbles");
            }
        }
    }
    EXPECT_EQ(toys, (std::set<std::string>{"piano", "wave", "worms", "bubbles"}));
    // Pages are picked by position, the sixth here and the first below, so reordering the tabs in
    // the shipped file breaks these checks even if no page changed.
    for (const auto& info : slimes.tabs[5].info) {
        EXPECT_TRUE(info.settingsNum == slime::kLavaSlimeKinds[0] ||
                    info.settingsNum == slime::kLavaSlimeKinds[1])
            << info.NUM;
        EXPECT_EQ(table.FindLook(info.nameSprite)->pattern, catalogue::LookPattern::Lava);
    }
    for (const auto& info : slimes.tabs[0].info) {
        EXPECT_EQ(table.FindLook(info.nameSprite)->pattern, catalogue::LookPattern::Plain);
        // Without a decoration, written as -1, and with a plain look nothing but the slime itself
        // is left on the first page.
        EXPECT_EQ(info.itemsNum, -1) << info.NUM;
    }
}

// Gathers the captions of the mode tabs and of all pages first, then looks each up by name. A
// caption used twice is simply checked twice.
TEST_F(ShippedCatalogue, EveryCaptionIsInTheTextTableInBothLanguages) {
    const auto rows = core::LoadLanguageTextTable(engine::DataFile("language_texts.json"));
    ASSERT_TRUE(rows);
    std::vector<std::string> captions;
    for (const auto& tab : table.modeTabs) captions.push_back(tab.caption);
    for (const auto& group : table.groups) {
        for (const auto& page : group.tabs) captions.push_back(page.caption);
    }
    for (const std::string& key : captions) {
        const auto row = std::find_if(rows->begin(), rows->end(),
                                      [&](const core::LanguageText& t) { return t.name == key; });
        // Fatal, because the two checks below read through the iterator.
        ASSERT_NE(row, rows->end()) << key;
        EXPECT_FALSE(row->english.empty()) << key;
        EXPECT_FALSE(row->russian.empty()) << key;
    }
}

}  // namespace
