// The table reader on any bytes: no exception leaves it, and every field of every row of every
// list can be asked for as each kind of value without a crash, however wrong it is.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/table_reader.h"

namespace {

using nlohmann::json;

// Asks one row for each of its fields as every kind of value, then goes down into nested objects
// and list items the same way. The values read are dropped: a run fails only by crashing or by
// letting an exception out.
void ReadEveryWay(const json& row, engine::TableErrors& errors, const std::string& name,
                  int depth) {
    engine::TableRowReader r(row, errors, name);
    // Rows start at depth 0, so levels 0 to 4 are read and a row at depth 5 goes no further than
    // the reader's constructor. This bounds the recursion on deeply nested input.
    if (!row.is_object() || depth > 4) return;
    r.Require({"name", "kinds"});
    static constexpr const char* kChoices[] = {"a", "b"};
    for (const auto& [key, value] : row.items()) {
        std::string text;
        bool flag = false;
        int whole = 0;
        float number = 0;
        glm::vec3 vector{0};
        glm::vec4 colour{0};
        float numbers[2] = {};
        int wholes[3] = {};
        r.Read(key, text);
        r.ReadName(key, text);
        r.Read(key, flag);
        r.Read(key, whole, -100, 100);
        r.Read(key, number, -1e30f, 1e30f);
        r.Read(key, vector);
        r.Read(key, colour);
        r.Read(key, numbers, 0, 1);
        r.Read(key, wholes, 0, 1000000);
        r.ReadChoice(key, kChoices, whole);
        if (const json* object = r.Object(key)) {
            ReadEveryWay(*object, errors, name + "." + key, depth + 1);
        }
        // Only the first 64 items are followed, because the work multiplies at each nested level.
        const std::span<const json> items = r.Items(key);
        for (size_t i = 0; i < items.size() && i < 64; ++i) {
            r.ReadItem(items[i], key, colour);
            r.ReadItem(items[i], key, numbers, 0, 1);
            ReadEveryWay(items[i], errors, name + "." + key + "[" + std::to_string(i) + "]",
                         depth + 1);
        }
    }
    r.KeepRow();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::TableErrors errors("fuzz.json", {.maxBytes = 1 << 16, .maxRows = 256});
    const json document =
        engine::ParseTable(std::string_view(reinterpret_cast<const char*>(data), size), errors);
    if (document.is_null()) return 0;
    for (const auto& [key, value] : document.items()) {
        const std::span<const json> rows = engine::TableRows(document, key, errors);
        for (size_t i = 0; i < rows.size(); ++i) {
            ReadEveryWay(rows[i], errors, key + "[" + std::to_string(i) + "]", 0);
        }
    }
    // The document is also read as if it were a row itself. In {"a": [{}]} the inner object is
    // visited twice, first as "a[0]" at depth 0, then as ".a[0]" at depth 1.
    ReadEveryWay(document, errors, "", 0);
    return 0;
}
