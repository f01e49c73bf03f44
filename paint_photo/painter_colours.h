#pragma once
// The painter's colour table (assets/data/painter_colours.json): the plain palette and the
// mixing game's upper, lower and additional rows. A row that cannot be read is left out and
// logged with file and field; the lists may come back empty.
#include <filesystem>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace paint_photo {

struct PainterColours {
    std::vector<glm::vec4> plain;
    std::vector<glm::vec4> up;
    std::vector<glm::vec4> down;
    std::vector<glm::vec4> additional;
};

PainterColours ParsePainterColours(const nlohmann::json& document, const std::string& fileName);
PainterColours LoadPainterColours(const std::filesystem::path& path);

}  // namespace paint_photo
