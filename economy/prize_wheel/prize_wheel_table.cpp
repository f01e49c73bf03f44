/*
 * Reads the wheel's JSON table into a PrizeWheelTable that starts from the struct's defaults, so a
 * null document gives those defaults and no sectors. Each row of the sector list gets its own row
 * reader, which ReadSector fills an item from and which then decides whether the row is kept. The
 * number of kept rows is checked last against the wheel's limits. All the readers report into one
 * TableErrors.
 */
#include "economy/prize_wheel/prize_wheel_table.h"

#include "engine/scene/table_reader.h"

namespace economy {
namespace {

using json = nlohmann::json;

// The index found here plus one is cast to core::RewardType, so the order must follow that enum:
// "money" at 0 becomes value 1, "customs" at 3 becomes value 4.
constexpr const char* kTypeNames[] = {"money", "crystals", "milk", "customs"};

RouletteManager::RouletteItem ReadSector(engine::TableRowReader& r) {
    RouletteManager::RouletteItem item;
    r.Require({"type"});
    int type = 0;
    r.ReadChoice("type", kTypeNames, type);
    item.type = static_cast<core::RewardType>(type + 1);
    r.Read("chance", item.chance, 0, 100);
    r.Read("quantity", item.quantity, 0, 1'000'000);
    r.Read("randomMultiplier", item.randomMultiplier, 0, 10'000);
    float range[2] = {item.randomValues.x, item.randomValues.y};
    r.Read("randomValues", std::span<float>(range), 0, 100'000);
    // Equal ends are accepted; only a descending pair is an error.
    if (range[1] < range[0]) r.Error("randomValues", "the second number is below the first");
    item.randomValues = {range[0], range[1]};
    return item;
}

}  // namespace

PrizeWheelTable LoadPrizeWheelTable(const std::filesystem::path& file) {
    engine::TableErrors errors(file.filename().string());
    const json document = engine::ReadTableFile(file, errors);
    PrizeWheelTable table;
    if (document.is_null()) return table;
    engine::TableRowReader top(document, errors, "");
    top.Read("useHalfOffset", table.useHalfOffset);
    top.Read("useRandomValues", table.useRandomValues);
    top.Read("crystalPrice", table.crystalPrice, 0, 1'000'000);
    top.Read("maxCoins", table.maxCoins, 1, 100);
    top.Read("spinSeconds", table.spinSeconds, 0.1f, 60);
    const std::span<const json> rows = top.Items("sectors");
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors, "sectors[" + std::to_string(i) + "]");
        RouletteManager::RouletteItem item = ReadSector(r);
        if (r.KeepRow()) table.sectors.push_back(item);
    }
    top.ReportUnknownFields();
    const int count = static_cast<int>(table.sectors.size());
    // Counted after broken rows are dropped: seven rows with two broken ones leave 5, which is
    // below 6, so the remaining five go too. The price, turns and time read above are kept.
    if (count < kMinWheelSectors || count > kMaxWheelSectors) {
        errors.Report("sectors", std::to_string(count) +
                                     " sectors could be read; the wheel needs " +
                                     std::to_string(kMinWheelSectors) + " to " +
                                     std::to_string(kMaxWheelSectors) + ", so it has none");
        table.sectors.clear();
    }
    return table;
}

}  // namespace economy
