#pragma once
// Reads the fields of one row of a JSON data table. A field of the wrong type or outside its
// range is logged with the file and the field's full name ("slime_kinds.json: kinds[12].damping:
// ...") and keeps its default, so the row keeps its number and nothing after it shifts. Fields
// the reader does not know are logged too, since they are almost always misspelt names.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace slime {

class TableRowReader {
public:
    TableRowReader(const nlohmann::json& row, std::string file, std::string rowName);

    void Read(std::string_view field, std::string& out);
    void Read(std::string_view field, bool& out);
    void Read(std::string_view field, int& out, int min, int max);
    void Read(std::string_view field, float& out, float min, float max);
    void Read(std::string_view field, glm::vec3& out);
    // The object or null under a field, for nested settings; anything else is logged.
    const nlohmann::json* Object(std::string_view field);

    // Logs the fields that no Read asked for. Call once, after the last Read.
    void ReportUnknownFields();
    bool hadErrors() const { return errors_ > 0; }
    const std::string& rowName() const { return rowName_; }
    const std::string& file() const { return file_; }

    void Error(std::string_view field, std::string_view problem);

private:
    const nlohmann::json* Find(std::string_view field);

    const nlohmann::json& row_;
    std::string file_;
    std::string rowName_;
    std::set<std::string, std::less<>> asked_;
    int errors_ = 0;
};

// Reads a whole table file: its top-level object, or null (logged) when the file is missing or
// is not JSON.
nlohmann::json ReadTableFile(const std::string& path, const std::string& fileName);

}  // namespace slime
