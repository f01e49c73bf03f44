#pragma once
// Reads the game's JSON data tables without trusting them. Every problem is an error naming the
// file, the row and the field ("slime_kinds.json: kinds[12].damping: ..."); a field of the wrong
// type, outside its range or not finite keeps its default, so a row keeps its number and nothing
// after it shifts. No exception leaves the reader. A file past its size cap is not read, a list
// past its row cap loses the rows beyond it, and past a few errors the rest are only counted, so
// a broken or hostile table costs neither memory nor a flood of log lines.
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Caps well above anything the game ships.
struct TableLimits {
    std::uintmax_t maxBytes = 4u << 20;
    size_t maxRows = 10000;
    int maxLoggedErrors = 20;
};

// The errors of one table file. Those past the cap are counted, and the count is logged when the
// table is done (at the latest when this goes away).
class TableErrors {
public:
    explicit TableErrors(std::string file, TableLimits limits = {});
    ~TableErrors();
    TableErrors(const TableErrors&) = delete;
    TableErrors& operator=(const TableErrors&) = delete;

    // `where` is the row and field ("kinds[3].damping"), empty for the file as a whole.
    void Report(std::string_view where, std::string_view problem);
    // Logs how many errors were left out, once.
    void Finish();

    int count() const { return count_; }
    const std::string& file() const { return file_; }
    const TableLimits& limits() const { return limits_; }

private:
    std::string file_;
    TableLimits limits_;
    int count_ = 0;
    bool finished_ = false;
};

class TableRowReader {
public:
    TableRowReader(const nlohmann::json& row, TableErrors& errors, std::string rowName);

    bool Has(std::string_view field) const;
    // Each of these fields the row cannot go without is an error ("missing") when absent.
    void Require(std::initializer_list<std::string_view> fields);

    void Read(std::string_view field, std::string& out);
    // A text that is not empty.
    void ReadName(std::string_view field, std::string& out);
    void Read(std::string_view field, bool& out);
    void Read(std::string_view field, int& out, int min, int max);
    void Read(std::string_view field, float& out, float min, float max);
    void Read(std::string_view field, glm::vec3& out);
    // A colour, "#RRGGBB" or "#RRGGBBAA".
    void Read(std::string_view field, glm::vec4& out);
    // A list of exactly out.size() numbers, each within the range.
    void Read(std::string_view field, std::span<float> out, float min, float max);
    void Read(std::string_view field, std::span<int> out, int min, int max);
    // One of the names, as its index.
    void ReadChoice(std::string_view field, std::span<const char* const> names, int& out);

    // The values that sit in a list rather than under a field of the row; `where` names them
    // within the row ("palette[2]"). False, with the error reported, when the value is not what
    // is asked; `out` then keeps what it held.
    bool ReadItem(const nlohmann::json& value, std::string_view where, std::string& out);
    bool ReadItem(const nlohmann::json& value, std::string_view where, bool& out);
    bool ReadItem(const nlohmann::json& value, std::string_view where, int& out, int min, int max);
    bool ReadItem(const nlohmann::json& value, std::string_view where, float& out, float min,
                  float max);
    bool ReadItem(const nlohmann::json& value, std::string_view where, glm::vec3& out);
    bool ReadItem(const nlohmann::json& value, std::string_view where, glm::vec4& out);
    bool ReadItem(const nlohmann::json& value, std::string_view where, std::span<float> out,
                  float min, float max);
    bool ReadItem(const nlohmann::json& value, std::string_view where, std::span<int> out, int min,
                  int max);

    // The object or null under a field, for nested settings; anything else is an error.
    const nlohmann::json* Object(std::string_view field);
    // The list or null under a field, for rows inside a row; anything else is an error.
    const nlohmann::json* List(std::string_view field);
    // The items of the list under a field, at most the table's row cap (the rest left out with
    // one error); none when the field is absent, null or no list (an error).
    std::span<const nlohmann::json> Items(std::string_view field);

    // Reports the fields no Read asked for (almost always misspelt names). Call after the last
    // Read.
    void ReportUnknownFields();
    // For a row that stands alone, refused when anything in it is wrong: reports the unknown
    // fields and, when the row had an error, that it is left out. True when the row is kept.
    bool KeepRow();
    bool hadErrors() const { return errors_ > 0; }
    const std::string& rowName() const { return rowName_; }
    const std::string& file() const { return table_.file(); }

    void Error(std::string_view field, std::string_view problem);

private:
    const nlohmann::json* Find(std::string_view field);
    bool Fail(std::string_view where, std::string_view problem);

    const nlohmann::json& row_;
    TableErrors& table_;
    std::string rowName_;
    std::set<std::string, std::less<>> asked_;
    int errors_ = 0;
};

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseColour(std::string_view text, glm::vec4& out);

// A whole table file: its top-level object, or null after an error when the file is missing,
// too large, not JSON, or holds a number no float can hold.
nlohmann::json ReadTableFile(const std::filesystem::path& path, TableErrors& errors);
// The same for a table's text already in memory.
nlohmann::json ParseTable(std::string_view text, TableErrors& errors);

// The rows of the list under `field` of a table's top-level object; an error when it is missing
// or no list, and the rows past the cap are left out with one error.
std::span<const nlohmann::json> TableRows(const nlohmann::json& document, std::string_view field,
                                          TableErrors& errors);

}  // namespace engine
