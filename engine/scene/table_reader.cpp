/*
 * Turns JSON text into checked values, and parse errors into log lines. ReadTableFile or
 * ParseTable yields an object or null, TableRows hands out its rows, and a TableRowReader copies
 * the fields of one row into the caller's variables. A failed check leaves the variable as it was
 * and adds to two counts: the row's, which decides KeepRow, and that of the shared TableErrors,
 * which limits the log. Rows point into the parsed document, and a reader holds references to its
 * row and its TableErrors, so these must outlive it.
 */
#include "engine/scene/table_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// At most `length` bytes of the text before `end`, with anything unprintable shown as '?', so a
// binary or hostile file never reaches the log as it is.
std::string PrintableExcerpt(std::string_view text, size_t end, size_t length = 32) {
    // The parser's byte position can lie one past the text when the input ends too early, so it is
    // clamped first. With end 100 and length 32 the excerpt is bytes 68 to 99.
    end = std::min(end, text.size());
    const size_t begin = end > length ? end - length : 0;
    std::string out;
    for (size_t i = begin; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    return out;
}

std::string TooLarge(std::uintmax_t size, const TableLimits& limits) {
    return "the file is " + std::to_string(size) + " bytes, more than the " +
           std::to_string(limits.maxBytes) + " a table may have";
}

// The parser's message up to where it quotes the text itself.
std::string WithoutQuotedText(std::string message) {
    // The quoted part is raw input that has not been through PrintableExcerpt. A message without
    // this marker stays whole.
    const size_t quoted = message.find("; last read:");
    if (quoted != std::string::npos) message.resize(quoted);
    return message;
}

}  // namespace

TableErrors::TableErrors(std::string file, TableLimits limits)
    : file_(std::move(file)), limits_(limits) {}

TableErrors::~TableErrors() {
    Finish();
}

void TableErrors::Report(std::string_view where, std::string_view problem) {
    // Counted before the cap is tested, so count() includes the errors that are not logged. With a
    // cap of 20 and 25 errors, the first 20 are logged and Finish speaks of 5 more.
    ++count_;
    if (count_ > limits_.maxLoggedErrors) return;
    std::string line = file_ + ": ";
    if (!where.empty()) line += std::string(where) + ": ";
    log::Error(line + std::string(problem));
}

void TableErrors::Finish() {
    // The destructor calls this too, so the flag keeps an earlier explicit call from logging the
    // tally twice. Call it after the last Report: the tally is not updated later.
    if (finished_) return;
    finished_ = true;
    if (count_ > limits_.maxLoggedErrors) {
        log::Error(file_ + ": " + std::to_string(count_ - limits_.maxLoggedErrors) +
                   " more errors not shown");
    }
}

TableRowReader::TableRowReader(const nlohmann::json& row, TableErrors& errors, std::string rowName)
    : row_(row), table_(errors), rowName_(std::move(rowName)) {
    // A row that is no object gets this one error. Find, Require and ReportUnknownFields then pass
    // over it quietly, so the fields do not each add another.
    if (!row_.is_object()) Error("", "expected an object");
}

void TableRowReader::Error(std::string_view field, std::string_view problem) {
    // The row keeps its own count because KeepRow must still see an error that the table's cap
    // kept out of the log.
    ++errors_;
    std::string where = rowName_;
    // Row "kinds[3]" and field "damping" give "kinds[3].damping"; with an empty row name the field
    // stands alone, without the dot.
    if (!field.empty()) where += (where.empty() ? "" : ".") + std::string(field);
    table_.Report(where, problem);
}

const nlohmann::json* TableRowReader::Find(std::string_view field) {
    // Noted even when the field is absent or turns out to have the wrong type: ReportUnknownFields
    // flags the names that never came through here.
    asked_.emplace(field);
    if (!row_.is_object()) return nullptr;
    auto it = row_.find(field);
    return it == row_.end() ? nullptr : &*it;
}

bool TableRowReader::Has(std::string_view field) const {
    return row_.is_object() && row_.contains(field);
}

void TableRowReader::Require(std::initializer_list<std::string_view> fields) {
    if (!row_.is_object()) return;
    for (std::string_view field : fields) {
        // Has does not mark the field as asked for, so a required field still needs a Read, or it
        // is reported as unknown. A field holding null counts as present.
        if (!Has(field)) Error(field, "missing");
    }
}

void TableRowReader::Read(std::string_view field, std::string& out) {
    // An absent field is no error here and leaves `out` alone, so callers put the default in `out`
    // beforehand. The other Read overloads work the same way.
    if (const nlohmann::json* v = Find(field)) ReadItem(*v, field, out);
}

void TableRowReader::ReadName(std::string_view field, std::string& out) {
    const nlohmann::json* v = Find(field);
    // Read into a local first, so that an empty name is refused without overwriting the default in
    // `out`.
    std::string name;
    if (!v || !ReadItem(*v, field, name)) return;
    if (name.empty()) return Error(field, "expected a name that is not empty");
    out = std::move(name);
}

void TableRowReader::Read(std::string_view field, bool& out) {
    if (const nlohmann::json* v = Find(field)) ReadItem(*v, field, out);
}

void TableRowReader::Read(std::string_view field, int& out, int min, int max) {
    if (const nlohmann::json* v = Find(field)) ReadItem(*v, field, out, min, max);
}

void TableRowReader::Read(std::string_view field, float& out, float min, float max) {
    if (const nlohmann::json* v = Find(field)) ReadItem(*v, field, out, min, max);
}

void TableRowReader::Read(std::string_view field, glm::vec3& out) {
    if (const nlohmann::json* v = Find(field)) ReadItem(*v, field, out);
}

void TableRowReader::Read(std::string_view field, glm::vec4& out) {
    if (const nlohmann::json* v = Find(field)) ReadItem(*v, field, out);
}

void TableRowReader::Read(std::string_view field, std::span<float> out, float min, float max) {
    if (const nlohmann::json* v = Find(field)) ReadItem(*v, field, out, min, max);
}

void TableRowReader::Read(std::string_view field, std::span<int> out, int min, int max) {
    if (const nlohmann::json* v = Find(field)) ReadItem(*v, field, out, min, max);
}

void TableRowReader::ReadChoice(std::string_view field, std::span<const char* const> names,
                                int& out) {
    const nlohmann::json* v = Find(field);
    std::string name;
    if (!v || !ReadItem(*v, field, name)) return;
    for (size_t i = 0; i < names.size(); ++i) {
        // The match is exact, including case, and the result is the position in `names`: with
        // "low", "high" the text "high" gives 1. The order of the list must therefore fit what the
        // caller does with the index.
        if (name == names[i]) {
            out = static_cast<int>(i);
            return;
        }
    }
    std::string allowed;
    for (const char* n : names) allowed += (allowed.empty() ? "" : ", ") + std::string(n);
    // The name comes from the data, so it goes through PrintableExcerpt, at its full length.
    Error(field, "\"" + PrintableExcerpt(name, name.size()) + "\" is not one of " + allowed);
}

bool TableRowReader::ReadItem(const nlohmann::json& v, std::string_view where, std::string& out) {
    if (!v.is_string()) return Fail(where, "expected a text");
    out = v.get<std::string>();
    return true;
}

bool TableRowReader::ReadItem(const nlohmann::json& v, std::string_view where, bool& out) {
    if (!v.is_boolean()) return Fail(where, "expected true or false");
    out = v.get<bool>();
    return true;
}

bool TableRowReader::ReadItem(const nlohmann::json& v, std::string_view where, int& out, int min,
                              int max) {
    // A number written with a fraction or exponent is refused even if its value is whole: 3
    // passes, 3.0 does not.
    if (!v.is_number_integer()) return Fail(where, "expected a whole number");
    const std::string range = " is outside " + std::to_string(min) + " ... " + std::to_string(max);
    // An unsigned value past the signed range would wrap on the way to a signed one.
    if (v.is_number_unsigned() &&
        v.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
        return Fail(where, std::to_string(v.get<unsigned long long>()) + range);
    }
    const auto value = v.get<long long>();
    // Compared as long long, before narrowing. With the range 0 ... 10, a value of 4294967297 is
    // refused here; cast to a 32-bit int first, it would become 1 and pass.
    if (value < min || value > max) return Fail(where, std::to_string(value) + range);
    out = static_cast<int>(value);
    return true;
}

bool TableRowReader::ReadItem(const nlohmann::json& v, std::string_view where, float& out,
                              float min, float max) {
    if (!v.is_number()) return Fail(where, "expected a number");
    const double value = v.get<double>();
    // The finite test is needed beside the range, because both comparisons are false for NaN.
    // Checking the double first also keeps a value too large for a float from reaching the cast.
    if (!std::isfinite(value) || value < min || value > max) {
        std::ostringstream text;
        text << value << " is outside " << min << " ... " << max;
        return Fail(where, text.str());
    }
    out = static_cast<float>(value);
    return true;
}

bool TableRowReader::ReadItem(const nlohmann::json& v, std::string_view where, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return Fail(where, "expected three numbers");
    glm::vec3 value;
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& c = v[static_cast<size_t>(i)];
        // NAN stands in for an item that is not a number, so the one test below refuses both kinds
        // of bad item.
        const double d = c.is_number() ? c.get<double>() : NAN;
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) {
            return Fail(where, "expected three numbers");
        }
        value[i] = static_cast<float>(d);
    }
    // Assigned only once all three components have passed, so a bad third number cannot leave a
    // half-changed vector.
    out = value;
    return true;
}

bool TableRowReader::ReadItem(const nlohmann::json& v, std::string_view where, glm::vec4& out) {
    // The type test must come first, since get_ref throws when the value is not a string.
    // ParseColour writes `out` only on success, which keeps the default here.
    if (!v.is_string() || !ParseColour(v.get_ref<const std::string&>(), out)) {
        return Fail(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    return true;
}

bool TableRowReader::ReadItem(const nlohmann::json& v, std::string_view where, std::span<float> out,
                              float min, float max) {
    if (!v.is_array() || v.size() != out.size()) {
        return Fail(where, "expected a list of " + std::to_string(out.size()) + " numbers");
    }
    // Gathered apart and copied at the end, so one bad item leaves the whole of `out` as it was.
    std::vector<float> values(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        if (!ReadItem(v[i], std::string(where) + "[" + std::to_string(i) + "]", values[i], min,
                      max)) {
            // The inner ReadItem has already reported the item by its place, such as "palette[2]",
            // so no second error is added.
            return false;
        }
    }
    std::copy(values.begin(), values.end(), out.begin());
    return true;
}

bool TableRowReader::ReadItem(const nlohmann::json& v, std::string_view where, std::span<int> out,
                              int min, int max) {
    if (!v.is_array() || v.size() != out.size()) {
        return Fail(where, "expected a list of " + std::to_string(out.size()) + " whole numbers");
    }
    // As for the float list: all items pass or `out` keeps what it held.
    std::vector<int> values(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        if (!ReadItem(v[i], std::string(where) + "[" + std::to_string(i) + "]", values[i], min,
                      max)) {
            return false;
        }
    }
    std::copy(values.begin(), values.end(), out.begin());
    return true;
}

bool TableRowReader::Fail(std::string_view where, std::string_view problem) {
    // Returning false lets a ReadItem report and give up in a single statement.
    Error(where, problem);
    return false;
}

const nlohmann::json* TableRowReader::Object(std::string_view field) {
    const nlohmann::json* v = Find(field);
    // An explicit null means the same as an absent field, and neither is an error. The pointer
    // returned otherwise refers into the row.
    if (!v || v->is_null()) return nullptr;
    if (!v->is_object()) {
        Error(field, "expected an object or null");
        return nullptr;
    }
    return v;
}

const nlohmann::json* TableRowReader::List(std::string_view field) {
    const nlohmann::json* v = Find(field);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_array()) {
        Error(field, "expected a list or null");
        return nullptr;
    }
    return v;
}

std::span<const nlohmann::json> TableRowReader::Items(std::string_view field) {
    const nlohmann::json* list = List(field);
    if (!list) return {};
    // The parser's array type is a std::vector, so its items lie side by side and a span can view
    // them without a copy. The view holds only while the document lives and the list is not
    // changed.
    const auto& items = list->get_ref<const nlohmann::json::array_t&>();
    const size_t cap = table_.limits().maxRows;
    if (items.size() > cap) {
        // This counts as an error of the row, so KeepRow refuses a row whose inner list was cut
        // short.
        Error(field, std::to_string(items.size()) + " items, more than the " + std::to_string(cap) +
                         " a table may have; the rest are left out");
        return {items.data(), cap};
    }
    return {items.data(), items.size()};
}

void TableRowReader::ReportUnknownFields() {
    if (!row_.is_object()) return;
    for (const auto& [key, value] : row_.items()) {
        if (!asked_.contains(key)) Error(PrintableExcerpt(key, key.size()), "unknown field");
    }
}

bool TableRowReader::KeepRow() {
    // Has to run before the count is tested: a misspelt field name alone is enough to refuse the
    // row.
    ReportUnknownFields();
    if (errors_ == 0) return true;
    // Goes straight to the table, not through Error, so the closing remark does not add to the
    // row's own count.
    table_.Report(rowName_, "the row is left out");
    return false;
}

bool ParseColour(std::string_view text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return false;
    // Alpha starts at 1, so the six-digit form is opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give three passes and nine give four. "#FF8000" reads 255, 128 and 0, which
    // become 1, about 0.502 and 0.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        unsigned value = 0;
        const char* first = text.data() + 1 + c * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Both digits must be used up: for "1G" from_chars succeeds after the 1, and only the end
        // position shows that the G was left over.
        if (error != std::errc() || end != first + 2) return false;
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

nlohmann::json ReadTableFile(const std::filesystem::path& path, TableErrors& errors) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // Tested before the size, because file_size returns the largest possible value on failure and
    // a missing file would be reported as too large.
    if (ec || !in) {
        errors.Report("", "cannot read the file \"" + path.string() + "\"");
        return nullptr;
    }
    // Checked before reading, so an oversized file is never brought into memory. ParseTable
    // measures again what was actually read.
    if (size > errors.limits().maxBytes) {
        errors.Report("", TooLarge(size, errors.limits()));
        return nullptr;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return ParseTable(buffer.str(), errors);
}

namespace {

// Names the place of every value as it is parsed ("texts[2].name"), so that a field given twice
// in one object can be named: the parser itself would keep the last one silently, and a merge
// that folds two rows into one would lose the first row's texts without a word. The parser gives
// no end for a value it leaves out, so the open objects and lists are known by their depth.
class DuplicateFields {
public:
    explicit DuplicateFields(TableErrors& errors) : errors_(errors) {}

    bool operator()(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        // The depth is the number of objects and lists open around the event. Cutting levels_ to
        // it drops levels left behind by a value the parser skipped without an end event.
        const size_t level = static_cast<size_t>(std::max(depth, 0));
        switch (event) {
            case Event::object_start:
            case Event::array_start: {
                levels_.resize(level);
                // Taken before the new level is pushed, since it names this value within its
                // parent and moves a parent list on by one.
                std::string path = ChildPath();
                levels_.push_back({event == Event::array_start, std::move(path), -1, {}, {}});
                break;
            }
            case Event::object_end:
            case Event::array_end:
                levels_.resize(level);
                break;
            case Event::key: {
                levels_.resize(level);
                if (levels_.empty()) break;
                Level& object = levels_.back();
                object.key = parsed.get<std::string>();
                // A second "name" in one object fails to insert and is reported. The error counts
                // for the table but not for any row, so KeepRow does not see it.
                if (!object.keys.insert(object.key).second) {
                    errors_.Report(ChildPath(),
                                   "is given twice in one object; the first one stands");
                    return false;  // the later value is left out
                }
                break;
            }
            case Event::value:
                levels_.resize(level);
                // Called only for its effect: a plain value in a list must advance the index. In
                // [5, {...}] the 5 takes index 0, so the object is named [1].
                ChildPath();
                break;
        }
        return true;
    }

private:
    struct Level {
        bool array;
        std::string path;
        int index;
        std::set<std::string> keys;
        std::string key;
    };

    // The path of the value that starts now in the innermost open object or list; a list counts
    // it as its next item.
    std::string ChildPath() {
        if (levels_.empty()) return {};
        Level& parent = levels_.back();
        // The index starts at -1, so the first item becomes 0. Each call advances it, so call this
        // exactly once for each list item.
        if (parent.array) return parent.path + "[" + std::to_string(++parent.index) + "]";
        const std::string key = PrintableExcerpt(parent.key, parent.key.size());
        return parent.path.empty() ? key : parent.path + "." + key;
    }

    TableErrors& errors_;
    std::vector<Level> levels_;
};

}  // namespace

nlohmann::json ParseTable(std::string_view text, TableErrors& errors) {
    if (text.size() > errors.limits().maxBytes) {
        errors.Report("", TooLarge(text.size(), errors.limits()));
        return nullptr;
    }
    nlohmann::json document;
    try {
        // The callback sees each key as it is parsed; by the time the document is complete, a
        // repeated field could no longer be told apart.
        document = nlohmann::json::parse(text, DuplicateFields(errors));
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's message says at which line and column the text broke.
        errors.Report(
            "", WithoutQuotedText(e.what()) + " near \"" + PrintableExcerpt(text, e.byte) + "\"");
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double, for one.
        errors.Report("", WithoutQuotedText(e.what()));
        return nullptr;
    }
    // Valid JSON such as a bare list is refused too, so a caller gets either an object or null.
    if (!document.is_object()) {
        errors.Report("", "expected an object at the top");
        return nullptr;
    }
    return document;
}

std::span<const nlohmann::json> TableRows(const nlohmann::json& document, std::string_view field,
                                          TableErrors& errors) {
    // Null here means the parse has failed and been reported, so there are no rows and no further
    // error.
    if (!document.is_object()) return {};
    const auto it = document.find(field);
    // Stricter than Items: a missing or null list is an error here, since the table is expected to
    // have its rows.
    if (it == document.end() || !it->is_array()) {
        errors.Report(field, "expected a list");
        return {};
    }
    const auto& rows = it->get_ref<const nlohmann::json::array_t&>();
    const size_t cap = errors.limits().maxRows;
    if (rows.size() > cap) {
        errors.Report(field, std::to_string(rows.size()) + " rows, more than the " +
                                 std::to_string(cap) + " a table may have; the rest are left out");
        // The first `cap` rows keep their positions, so row numbers in later errors still match
        // the file. The span refers into `document`, which must outlive it.
        return {rows.data(), cap};
    }
    return {rows.data(), rows.size()};
}

}  // namespace engine
