/*
 * Loads the maker's table and registers a recipe for the art its rows need, under paths put
 * together from a folder and the row's name or index. The table itself goes into the world's
 * resources under one key, where MakerOf looks it up, so registration has to come before the main
 * scene is built.
 */
#include "game/maker_content.h"

#include "assets/generators/catalogue_art.h"
#include "assets/generators/maker_art.h"
#include "catalogue/maker_scene.h"
#include "catalogue/maker_table.h"
#include "catalogue/selection_scene.h"
#include "engine/core/world.h"

namespace game {
namespace {

constexpr const char* kTableResource = "Maker/Table";

}  // namespace

void RegisterMaker(engine::World& world, const std::filesystem::path& dataFolder) {
    std::optional<catalogue::MakerTable> table =
        catalogue::LoadMakerTable(dataFolder / catalogue::kMakerFile);
    // With no table nothing is registered, the key included, so MakerOf gives null and the main
    // scene goes without a shelf.
    if (!table) return;
    engine::Resources& resources = world.resources();
    for (const catalogue::MakerBase& base : table->bases) {
        // White, so that the colour kneaded in is the colour the slime shows.
        const assets::SlimeLookArt look{.colour = glm::vec4(1),
                                        .colour2 = base.shade,
                                        .pattern = static_cast<assets::SlimePattern>(base.pattern)};
        assets::RegisterSlimeMaterial(resources, table->basesMaterialsPath + base.name, look);
        assets::RegisterSlimeIcon(resources, table->basesSpritesPath + base.name, look);
    }
    // A swatch is named by its colour's place in the table, so moving a colour changes the name
    // its swatch is found by.
    for (size_t i = 0; i < table->colours.size(); ++i) {
        assets::RegisterColourSwatch(
            resources,
            std::string(catalogue::kMakerSwatchesFolder) + catalogue::MakerSwatchName(int(i)),
            table->colours[i]);
    }
    for (const catalogue::MakerGradient& gradient : table->gradients) {
        assets::RegisterGradientPicture(resources, table->gradientsPath + gradient.name,
                                        gradient.colours);
    }
    assets::RegisterShelfPictures(resources, catalogue::kShelfPicturesFolder);
    // Picked by the number of the page's stage: 0 is pink, 1 blue, 2 green. A new stage needs a
    // colour here too.
    constexpr glm::vec4 kStageColours[] = {
        {0.96f, 0.45f, 0.66f, 1}, {0.45f, 0.68f, 0.98f, 1}, {0.55f, 0.82f, 0.45f, 1}};
    for (const catalogue::MakerPage& page : table->pages) {
        assets::RegisterTabPictures(resources, catalogue::kTabPicturesFolder,
                                    catalogue::kMakerTabPicturePrefix + page.name,
                                    kStageColours[static_cast<int>(page.stage)]);
    }
    // Last, because the table is moved away here and the loops above still read it.
    resources.Add<catalogue::MakerTable>(
        kTableResource, std::make_shared<catalogue::MakerTable>(std::move(*table)));
}

std::shared_ptr<const catalogue::MakerTable> MakerOf(engine::World& world) {
    if (!world.resources().Has<catalogue::MakerTable>(kTableResource)) return nullptr;
    return world.resources().Load<catalogue::MakerTable>(kTableResource);
}

}  // namespace game
