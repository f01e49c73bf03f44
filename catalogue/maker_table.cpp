/*
 * Turns the maker's JSON document into a MakerTable in one pass of a Reader. Bases, colours and
 * gradients are read first, because the options on the pages refer to them by number and are
 * checked against the finished lists. Each row gets its own row reader carrying the row's path,
 * and all of them report to the same TableErrors. Broken options are dropped, while broken bases,
 * colours and gradients still take their place in the list. Only a document that is no object, or
 * one that leaves the bases or the colours empty, gives no table at all.
 */
#include "catalogue/maker_table.h"

#include <set>

#include "catalogue/maker_rules.h"
#include "engine/scene/table_reader.h"

namespace catalogue {
namespace {

using nlohmann::json;

// Caps option numbers, settings numbers and the count of videos; kMaxPrice caps both prices and
// lock numbers.
constexpr int kMaxCount = 1000;
constexpr int kMaxPrice = 1000000;
constexpr int kMostUserSlimes = 100;
// In this and the four lists below, a word's position is cast straight to its enum, so the order
// must match the enum's values: "colors" is at 1, as is TypeMakeTab::colors. Inserting a word in
// the middle would shift the meaning of the ones after it.
constexpr const char* kPatterns[] = {"plain",  "stripes", "dots", "swirl",
                                     "marble", "galaxy",  "lava"};
constexpr const char* kStages[] = {"textures", "colors", "items"};
constexpr const char* kTypes[] = {"Texture", "Color", "Item_2d", "Item_3d"};
constexpr const char* kLockTypes[] = {"Simple", "Shop"};
constexpr const char* kCurrencies[] = {"Money", "Crystals"};

// Paths nest by passing one result into the next: Index("pages[2].items", 4) gives
// "pages[2].items[4]".
std::string Index(std::string_view path, size_t i) {
    return std::string(path) + "[" + std::to_string(i) + "]";
}

// Serves one document: the lock numbers it has seen add up over all pages, so a second document
// needs a new Reader.
class Reader {
public:
    explicit Reader(engine::TableErrors& errors) : errors_(errors) {}

    std::optional<MakerTable> Read(const json& document) {
        MakerTable table;
        engine::TableRowReader top(document, errors_, "");
        top.Require({"bases", "colours", "gradients", "pages"});
        top.Read("maxUserSlimes", table.maxUserSlimes, 1, kMostUserSlimes);
        top.ReadName("basesMaterialsPath", table.basesMaterialsPath);
        top.ReadName("basesSpritesPath", table.basesSpritesPath);
        top.ReadName("gradientsPath", table.gradientsPath);
        for (const json& row : top.Items("bases")) ReadBase(row, table);
        ReadColours(top, table);
        for (const json& row : top.Items("gradients")) ReadGradient(row, table);
        for (const json& row : top.Items("pages")) ReadPage(row, table);
        top.ReportUnknownFields();
        // Other errors are logged and still leave a table to use, but options could not point at
        // anything without these two lists.
        if (table.bases.empty() || table.colours.empty()) {
            errors_.Report("", "a maker needs bases and colours");
            return std::nullopt;
        }
        return table;
    }

private:
    // Bases and gradients keep their places whatever is wrong with them: saved slimes name them
    // by number.
    void ReadBase(const json& row, MakerTable& table) {
        MakerBase base;
        // The list's size before the push is this row's own number, so the path in the log and the
        // place in the table agree.
        engine::TableRowReader f(row, errors_, Index("bases", table.bases.size()));
        f.Require({"name"});
        f.ReadName("name", base.name);
        int pattern = 0;
        if (f.Has("pattern")) f.ReadChoice("pattern", kPatterns, pattern);
        // Without a "pattern" field the index stays 0, the "plain" entry of kPatterns.
        base.pattern = static_cast<LookPattern>(pattern);
        if (f.Has("shade")) f.Read("shade", base.shade);
        f.ReportUnknownFields();
        table.bases.push_back(std::move(base));
    }

    void ReadColours(engine::TableRowReader& top, MakerTable& table) {
        const std::span<const json> colours = top.Items("colours");
        for (size_t i = 0; i < colours.size(); ++i) {
            glm::vec4 colour{1};
            top.ReadItem(colours[i], Index("colours", i), colour);
            // Added even when the item could not be read, since dropping it would move the number
            // of each colour after it.
            table.colours.push_back(colour);
        }
        // A wrong count is reported but does not stop the reading. Gradients are numbered straight
        // after the colours, so with 29 colours instead of 30 the first gradient would be number
        // 29 rather than 30.
        if (static_cast<int>(table.colours.size()) != maker_rules::kPlainColourCount) {
            top.Error("colours", "expected " + std::to_string(maker_rules::kPlainColourCount) +
                                     " plain colours, not " + std::to_string(table.colours.size()) +
                                     " (the gradients' numbers and the prices count on it)");
        }
    }

    void ReadGradient(const json& row, MakerTable& table) {
        MakerGradient gradient;
        engine::TableRowReader f(row, errors_, Index("gradients", table.gradients.size()));
        f.Require({"name", "colours"});
        f.ReadName("name", gradient.name);
        const std::span<const json> colours = f.Items("colours");
        for (size_t i = 0; i < colours.size(); ++i) {
            glm::vec4 colour{1};
            // Unlike the plain colours, a bad colour here is left out: options name the gradient
            // as a whole, not the colours in it.
            if (f.ReadItem(colours[i], Index("colours", i), colour)) {
                gradient.colours.push_back(colour);
            }
        }
        // A short gradient is reported and then filled up with white, so whoever uses the table
        // finds at least two colours in each. One good red, for example, becomes red to white.
        if (gradient.colours.size() < 2) f.Error("colours", "a gradient needs two colours");
        while (gradient.colours.size() < 2) gradient.colours.emplace_back(1);
        f.ReportUnknownFields();
        table.gradients.push_back(std::move(gradient));
    }

    void ReadPage(const json& row, MakerTable& table) {
        MakerPage page;
        const std::string path = Index("pages", table.pages.size());
        engine::TableRowReader f(row, errors_, path);
        f.Require({"stage", "name", "category", "items"});
        int stage = 0;
        f.ReadChoice("stage", kStages, stage);
        page.stage = static_cast<TypeMakeTab>(stage);
        f.ReadName("name", page.name);
        f.ReadName("caption", page.caption);
        f.ReadName("category", page.category);
        const std::span<const json> items = f.Items("items");
        for (size_t i = 0; i < items.size(); ++i) {
            OptimItemInfo_Make info;
            // The path uses the option's position in the file, not in page.info, so messages still
            // point at the right row after an earlier option was dropped.
            if (ReadOption(items[i], Index(path + ".items", i), page.stage, table, info)) {
                page.info.push_back(std::move(info));
            }
        }
        f.ReportUnknownFields();
        table.pages.push_back(std::move(page));
    }

    // Fills info from one row and tells whether to keep it. The checks need the type and NUM
    // already read, and the picture's name is worked out from the same two, so the order of the
    // steps matters.
    bool ReadOption(const json& row, const std::string& path, TypeMakeTab stage,
                    const MakerTable& table, OptimItemInfo_Make& info) {
        // Cleared for each option, or one broken lock would also drop the unlocked options that
        // follow it.
        lockFailed_ = false;
        engine::TableRowReader f(row, errors_, path);
        f.Require({"type", "NUM"});
        int type = 0;
        f.ReadChoice("type", kTypes, type);
        info.type = static_cast<Mode4_TypeBtn>(type);
        f.Read("NUM", info.NUM, -maker_rules::kFirst3dDecoration, kMaxCount);
        f.Read("settingsNum", info.settingsNum, 0, kMaxCount);
        f.Read("additionalSettings", info.isNeedEnableAdditionalSettings);
        f.Read("customPath", info.customPath);
        CheckOption(f, stage, table, info);
        info.IsEnableLockItem = f.Has("lock");
        if (const json* lock = f.Object("lock")) ReadLock(*lock, path + ".lock", info);
        info.nameSprite = SpriteName(table, info);
        // Gives a plain colour its swatch unless the file set a path of its own: NUM 7 gets
        // "Maker/Swatches/swatch_7". Gradients have numbers past the colours and are passed over
        // here.
        if (info.type == Mode4_TypeBtn::Color && info.NUM >= 0 &&
            size_t(info.NUM) < table.colours.size() && info.customPath.empty()) {
            info.customPath = kMakerSwatchesFolder + MakerSwatchName(info.NUM);
        }
        return f.KeepRow() && !lockFailed_;
    }

    // The option's type belongs to its page's stage, and its number to the lists.
    void CheckOption(engine::TableRowReader& f, TypeMakeTab stage, const MakerTable& table,
                     const OptimItemInfo_Make& info) {
        const bool stageFits =
            (stage == TypeMakeTab::textures && info.type == Mode4_TypeBtn::Texture) ||
            (stage == TypeMakeTab::colors && info.type == Mode4_TypeBtn::Color) ||
            (stage == TypeMakeTab::items &&
             (info.type == Mode4_TypeBtn::Item_2d || info.type == Mode4_TypeBtn::Item_3d));
        if (!stageFits)
            f.Error("type", std::string(kTypes[int(info.type)]) +
                                " is not an option "
                                "of a " +
                                kStages[int(stage)] + " page");
        // Colours and gradients share one run of numbers, colours first: 30 colours and 5
        // gradients allow 0 to 34.
        const int colours = static_cast<int>(table.colours.size() + table.gradients.size());
        if (info.type == Mode4_TypeBtn::Texture &&
            (info.NUM < 0 || info.NUM >= static_cast<int>(table.bases.size()))) {
            f.Error("NUM", std::to_string(info.NUM) + " is not one of the " +
                               std::to_string(table.bases.size()) + " bases");
        }
        if (info.type == Mode4_TypeBtn::Color && (info.NUM < 0 || info.NUM >= colours)) {
            f.Error("NUM", std::to_string(info.NUM) + " is not one of the " +
                               std::to_string(colours) + " colours and gradients");
        }
        if (info.type == Mode4_TypeBtn::Item_3d && info.NUM < 0) {
            f.Error("NUM", "a 3-D decoration's number is not negative");
        }
    }

    // A base shows its picture and a gradient its own (a plain colour its swatch, by path); a
    // decoration's picture comes from the decorations' own tables.
    static std::string SpriteName(const MakerTable& table, const OptimItemInfo_Make& info) {
        if (info.type == Mode4_TypeBtn::Texture && info.NUM >= 0 &&
            info.NUM < static_cast<int>(table.bases.size())) {
            return table.bases[size_t(info.NUM)].name;
        }
        if (info.type == Mode4_TypeBtn::Color && info.NUM >= 0) {
            // For a plain colour the unsigned subtraction wraps to a huge value, so the size check
            // below turns it away. With 30 colours, NUM 31 gives gradient 1, while NUM 4 wraps and
            // ends with an empty name.
            const size_t gradient = size_t(info.NUM) - table.colours.size();
            if (gradient < table.gradients.size()) return table.gradients[gradient].name;
        }
        return {};
    }

    void ReadLock(const json& row, const std::string& path, OptimItemInfo_Make& info) {
        engine::TableRowReader f(row, errors_, path);
        f.Require({"type", "itemIndex"});
        // The starting values are positions in kLockTypes and kCurrencies: "Shop", and "Money"
        // when the row names no currency.
        int type = 1, currency = 0;
        f.ReadChoice("type", kLockTypes, type);
        if (f.Has("currency")) f.ReadChoice("currency", kCurrencies, currency);
        info.typeLock = static_cast<core::TypeOfLock>(type);
        info.currencyType = static_cast<core::CurrencyType>(currency);
        if (f.Has("price")) f.Read("price", info.price, 1, kMaxPrice);
        if (f.Has("videos")) f.Read("videos", info.countADS, 1, kMaxCount);
        f.Read("itemIndex", info.itemIndex, 0, kMaxPrice);
        // The number forms the lock's key in the store ("lockitem_" and the number), so two locks
        // sharing one would be bought together. The first lock read keeps the number and the later
        // option is dropped. A missing number is already an error through Require, so its default
        // is not entered in the set.
        if (f.Has("itemIndex") && !lockNumbers_.insert(info.itemIndex).second) {
            f.Error("itemIndex", std::to_string(info.itemIndex) + " is already another lock's");
        }
        f.ReportUnknownFields();
        // The lock has a row reader of its own; this flag takes its result back to ReadOption,
        // which drops the whole option when the lock is broken.
        lockFailed_ = f.hadErrors();
    }

    engine::TableErrors& errors_;
    // The numbers met so far on all pages, including those of options that were dropped for
    // another error.
    std::set<int> lockNumbers_;
    bool lockFailed_ = false;
};

}  // namespace

// Gives the name without its folder; the caller puts kMakerSwatchesFolder in front.
std::string MakerSwatchName(int colour) {
    return "swatch_" + std::to_string(colour);
}

std::optional<MakerTable> ReadMakerTable(const nlohmann::json& document,
                                         engine::TableErrors& errors) {
    // Checked before a Reader is made, because the row reader looks up fields by name at the top
    // level.
    if (!document.is_object()) {
        errors.Report("", "expected an object at the top");
        return std::nullopt;
    }
    return Reader(errors).Read(document);
}

std::optional<MakerTable> LoadMakerTable(const std::filesystem::path& file) {
    // Messages carry the bare file name, without its directories.
    engine::TableErrors errors(file.filename().string());
    const nlohmann::json document = engine::ReadTableFile(file, errors);
    if (document.is_null()) return std::nullopt;
    return ReadMakerTable(document, errors);
}

}  // namespace catalogue
