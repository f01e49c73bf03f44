/*
 * Reads the slime-mesh table into recipes, one per entry of "meshes", without generating any
 * geometry. Each row starts from the recipe's defaults and its fields are read over them within
 * fixed ranges. Shape names and box sizes have helpers of their own, since a plain range cannot
 * check them.
 */
#include "slime/slime_mesh_recipe.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/table_reader.h"

namespace slime {
namespace {

void ReadShape(engine::TableRowReader& r, SlimeShape& out) {
    std::string text;
    r.Read("shape", text);
    // A missing shape keeps the default and is not an error.
    if (text.empty()) return;
    // The match is exact, so "Dome" is reported, and the shape then stays as it was.
    if (text == "dome")
        out = SlimeShape::Dome;
    else if (text == "disc")
        out = SlimeShape::Disc;
    else if (text == "piano")
        out = SlimeShape::Piano;
    else if (text == "sheet")
        out = SlimeShape::ScreenSheet;
    else
        r.Error("shape", "\"" + text + "\" is none of dome, disc, piano, sheet");
}

// Reads into a copy, so one bad side rejects the whole vector: 2, 0, 2 leaves all three sides of
// the old size in place.
void ReadPositiveSize(engine::TableRowReader& r, std::string_view field, glm::vec3& out) {
    glm::vec3 value = out;
    r.Read(field, value);
    if (value.x <= 0 || value.y <= 0 || value.z <= 0) {
        r.Error(field, "every side must be above 0");
        return;
    }
    out = value;
}

// The limits keep a mesh between a handful of triangles and what a phone draws every frame.
SlimeMeshRecipe ReadRecipe(const nlohmann::json& row, engine::TableErrors& errors,
                           const std::string& rowName) {
    SlimeMeshRecipe m;
    engine::TableRowReader r(row, errors, rowName);
    r.Read("name", m.name);
    ReadShape(r, m.shape);
    // Every field is read whatever the shape is, though a dome, for one, uses only rings, radius
    // and height.
    r.Read("rings", m.rings, 1, 120);
    r.Read("radius", m.radius, 0.01f, 100);
    r.Read("height", m.height, 0, 100);
    r.Read("keys", m.keys, 1, 24);
    r.Read("columnsPerKey", m.columnsPerKey, 1, 64);
    r.Read("columns", m.columns, 2, 256);
    r.Read("rows", m.rows, 3, 256);
    r.Read("width", m.width, 0.01f, 100);
    r.Read("depth", m.depth, 0.01f, 100);
    // Starts above 0 because a distance of 0 marks a pinned vertex.
    r.Read("clothMaxDistance", m.clothMaxDistance, 0.001f, 10);
    r.Read("clothBackStop", m.clothBackStop);
    // Takes effect only when clothBackStop is set; otherwise the factory uses infinity.
    r.Read("collisionSphereDistance", m.collisionSphereDistance, -10, 10);
    r.Read("position", m.position);
    r.Read("rotation", m.rotation);
    ReadPositiveSize(r, "scale", m.scale);
    r.Read("boxColliderCenter", m.boxColliderCenter);
    ReadPositiveSize(r, "boxColliderSize", m.boxColliderSize);
    r.ReportUnknownFields();
    return m;
}

}  // namespace

std::vector<SlimeMeshRecipe> ParseSlimeMeshRecipes(const nlohmann::json& document,
                                                   const std::string& fileName) {
    engine::TableErrors errors(fileName);
    std::vector<SlimeMeshRecipe> recipes;
    if (!document.is_object()) return recipes;
    const std::span<const nlohmann::json> rows = engine::TableRows(document, "meshes", errors);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A faulty row still adds a recipe, so later rows keep their positions.
        recipes.push_back(ReadRecipe(rows[i], errors, "meshes[" + std::to_string(i) + "]"));
    }
    return recipes;
}

// Errors are labelled with the bare file name, without its folders.
std::vector<SlimeMeshRecipe> LoadSlimeMeshRecipes(const std::string& path) {
    const std::string fileName = std::filesystem::path(path).filename().string();
    engine::TableErrors errors(fileName);
    return ParseSlimeMeshRecipes(engine::ReadTableFile(path, errors), fileName);
}

}  // namespace slime
