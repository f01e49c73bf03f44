/*
 * Turns a JSON table into four lists of colours. Loading reads the file and passes the document to
 * the parser, which runs the same row reader over each list, so all four follow the same rules.
 */
#include "paint_photo/painter_colours.h"

#include "engine/scene/table_reader.h"

namespace paint_photo {
namespace {

// Errors are labelled with list and index, such as "up[2]". A rejected row is skipped, so a
// colour's place in the result can be lower than its index in the file.
std::vector<glm::vec4> ReadRow(const nlohmann::json& document, const char* field,
                               engine::TableErrors& errors) {
    std::vector<glm::vec4> colours;
    const std::span<const nlohmann::json> rows = engine::TableRows(document, field, errors);
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors,
                                 std::string(field) + "[" + std::to_string(i) + "]");
        r.Require({"color"});
        glm::vec4 colour{1};
        r.Read("color", colour);
        if (r.KeepRow()) colours.push_back(colour);
    }
    return colours;
}

}  // namespace

PainterColours ParsePainterColours(const nlohmann::json& document, const std::string& fileName) {
    engine::TableErrors errors(fileName);
    PainterColours colours;
    // Anything but an object gives four empty lists, before a row is looked at.
    if (!document.is_object()) return colours;
    colours.plain = ReadRow(document, "plain", errors);
    colours.up = ReadRow(document, "up", errors);
    colours.down = ReadRow(document, "down", errors);
    colours.additional = ReadRow(document, "additional", errors);
    return colours;
}

PainterColours LoadPainterColours(const std::filesystem::path& path) {
    // Both the reading and the parsing report under the bare file name, without its folders.
    const std::string fileName = path.filename().string();
    engine::TableErrors errors(fileName);
    return ParsePainterColours(engine::ReadTableFile(path, errors), fileName);
}

}  // namespace paint_photo
