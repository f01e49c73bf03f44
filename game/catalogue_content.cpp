/*
 * Loads the catalogue table from the data folder and registers the art its tabs, materials and
 * items refer to, under resource paths built from the table. RegisterCatalogue looks names up with
 * FindLook, turns each look into art with ArtOf, and stores the table itself last. CatalogueOf
 * finds it under the same key, so registration has to come first.
 */
#include "game/catalogue_content.h"

#include "assets/generators/catalogue_art.h"
#include "catalogue/catalogue_table.h"
#include "catalogue/selection_scene.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {
namespace {

constexpr const char* kTableResource = "Catalogue/Table";

// The tabs' colours, in the order the tabs come.
constexpr glm::vec4 kTabColours[] = {
    {0.96f, 0.45f, 0.66f, 1}, {0.45f, 0.68f, 0.98f, 1}, {0.98f, 0.66f, 0.3f, 1},
    {0.55f, 0.82f, 0.45f, 1}, {0.72f, 0.55f, 0.95f, 1}, {0.98f, 0.5f, 0.38f, 1},
};

// The two enumerations name the same patterns in the same order.
static_assert(static_cast<int>(catalogue::LookPattern::Lava) ==
              static_cast<int>(assets::SlimePattern::Lava));

// The cast carries the pattern over by its number, so a pattern added to one enumeration must take
// the same place in the other.
assets::SlimeLookArt ArtOf(const catalogue::SlimeLook& look) {
    return {.colour = look.colour,
            .colour2 = look.colour2,
            .pattern = static_cast<assets::SlimePattern>(look.pattern),
            .sprinkles = look.sprinkles};
}

void RegisterMaterials(engine::Resources& resources, const catalogue::CatalogueTable& table,
                       const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // Names without a look in the table are passed over. Folder and name are joined as they
        // are, with nothing put between.
        if (const catalogue::SlimeLook* look = table.FindLook(name)) {
            assets::RegisterSlimeMaterial(resources, folder + name, ArtOf(*look));
        }
    }
}

}  // namespace

void RegisterCatalogue(engine::World& world, const std::filesystem::path& dataFolder) {
    std::optional<catalogue::CatalogueTable> table =
        catalogue::LoadCatalogueTable(dataFolder / catalogue::kCatalogueFile);
    // Without a table nothing is registered, and CatalogueOf returns null.
    if (!table) return;
    engine::Resources& resources = world.resources();
    size_t colour = 0;
    // One counter serves the mode tabs and then the pages: after four mode tabs the first page
    // takes the fifth colour and the third page starts again at the first.
    auto nextColour = [&colour] { return kTabColours[colour++ % std::size(kTabColours)]; };
    for (const catalogue::ModeTabInfo& tab : table->modeTabs) {
        assets::RegisterTabPictures(resources, catalogue::kTabPicturesFolder, tab.picture,
                                    nextColour());
    }
    for (const catalogue::CatalogueGroup& group : table->groups) {
        for (const catalogue::CataloguePage& page : group.tabs) {
            assets::RegisterTabPictures(resources, catalogue::kTabPicturesFolder, page.picture,
                                        nextColour());
            RegisterMaterials(resources, *table, page.materialsPath, page.materials);
            for (const catalogue::OptimItemInfo_Select& info : page.info) {
                const catalogue::SlimeLook* look = table->FindLook(info.nameSprite);
                // An item with a path of its own gets no icon here.
                if (look && info.customPath.empty()) {
                    assets::RegisterSlimeIcon(resources, page.spritesPath + info.nameSprite,
                                              ArtOf(*look));
                }
            }
        }
    }
    RegisterMaterials(resources, *table, table->mode6MaterialsPath, table->mode6Materials);
    // The table is moved from here, so this must follow every use of it and of the looks found in
    // it.
    resources.Add<catalogue::CatalogueTable>(
        kTableResource, std::make_shared<catalogue::CatalogueTable>(std::move(*table)));
}

std::shared_ptr<const catalogue::CatalogueTable> CatalogueOf(engine::World& world) {
    if (!world.resources().Has<catalogue::CatalogueTable>(kTableResource)) return nullptr;
    return world.resources().Load<catalogue::CatalogueTable>(kTableResource);
}

}  // namespace game
