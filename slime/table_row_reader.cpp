/*
 * Reads typed fields from a JSON row and loads the table files that hold such rows. Every lookup
 * goes through Find, which notes the field name; each Read then checks type and range and writes
 * its output only when all checks pass. Problems go through Error, which logs and counts them, so
 * reading continues with the next field. ReportUnknownFields compares the row with the noted names
 * and therefore has to come last.
 */
#include "slime/table_row_reader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace slime {

// The row is held by reference and must outlive the reader, while both names are stored as the
// reader's own strings.
TableRowReader::TableRowReader(const nlohmann::json& row, std::string file, std::string rowName)
    : row_(row), file_(std::move(file)), rowName_(std::move(rowName)) {
    if (!row_.is_object()) Error("", "expected an object");
}

void TableRowReader::Error(std::string_view field, std::string_view problem) {
    ++errors_;
    std::string name = rowName_;
    if (!field.empty()) name += "." + std::string(field);
    engine::log::Error(file_ + ": " + name + ": " + std::string(problem));
}

const nlohmann::json* TableRowReader::Find(std::string_view field) {
    // The name is noted before the lookup, so an absent optional field still counts as known.
    asked_.emplace(field);
    if (!row_.is_object()) return nullptr;
    auto it = row_.find(field);
    return it == row_.end() ? nullptr : &*it;
}

void TableRowReader::Read(std::string_view field, std::string& out) {
    const nlohmann::json* v = Find(field);
    // An absent field is no error and leaves the caller's default in place. A field that is
    // present but null fails the type test below.
    if (!v) return;
    if (!v->is_string()) return Error(field, "expected a text");
    out = v->get<std::string>();
}

void TableRowReader::Read(std::string_view field, bool& out) {
    const nlohmann::json* v = Find(field);
    if (!v) return;
    if (!v->is_boolean()) return Error(field, "expected true or false");
    out = v->get<bool>();
}

void TableRowReader::Read(std::string_view field, int& out, int min, int max) {
    const nlohmann::json* v = Find(field);
    if (!v) return;
    if (!v->is_number_integer()) return Error(field, "expected a whole number");
    // The range is tested in the wider type, before narrowing: 3000000000 would not fit an int,
    // but here it is reported as out of range.
    const auto value = v->get<long long>();
    if (value < min || value > max) {
        return Error(field, std::to_string(value) + " is outside " + std::to_string(min) + " ... " +
                                std::to_string(max));
    }
    out = static_cast<int>(value);
}

void TableRowReader::Read(std::string_view field, float& out, float min, float max) {
    const nlohmann::json* v = Find(field);
    if (!v) return;
    if (!v->is_number()) return Error(field, "expected a number");
    const double value = v->get<double>();
    // NaN compares false with both bounds, so it needs the separate finite test.
    if (!std::isfinite(value) || value < min || value > max) {
        std::ostringstream text;
        // A stream keeps small values readable, where std::to_string would print 0.0000001 as
        // 0.000000.
        text << value << " is outside " << min << " ... " << max;
        return Error(field, text.str());
    }
    out = static_cast<float>(value);
}

void TableRowReader::Read(std::string_view field, glm::vec3& out) {
    const nlohmann::json* v = Find(field);
    if (!v) return;
    if (!v->is_array() || v->size() != 3) return Error(field, "expected three numbers");
    // Collected in a local first, so a bad third component does not leave out half changed.
    glm::vec3 value;
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& c = (*v)[static_cast<size_t>(i)];
        if (!c.is_number() || !std::isfinite(c.get<double>())) {
            return Error(field, "expected three numbers");
        }
        value[i] = c.get<float>();
    }
    out = value;
}

const nlohmann::json* TableRowReader::Object(std::string_view field) {
    const nlohmann::json* v = Find(field);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_object()) {
        Error(field, "expected an object or null");
        return nullptr;
    }
    return v;
}

void TableRowReader::ReportUnknownFields() {
    // The constructor has already reported a row that is not an object.
    if (!row_.is_object()) return;
    for (const auto& [key, value] : row_.items()) {
        if (!asked_.contains(key)) Error(key, "unknown field");
    }
}

nlohmann::json ReadTableFile(const std::string& path, const std::string& fileName) {
    std::ifstream in(path);
    if (!in) {
        engine::log::Error(fileName + ": cannot read the file \"" + path + "\"");
        // The nullptr becomes a JSON null, which callers can tell from a table because a
        // successful read returns an object.
        return nullptr;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's message says at which line and column the text broke.
        engine::log::Error(fileName + ": " + e.what());
        return nullptr;
    }
    if (!document.is_object()) {
        engine::log::Error(fileName + ": expected an object at the top");
        return nullptr;
    }
    return document;
}

}  // namespace slime
