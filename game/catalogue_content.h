#pragma once
// The catalogue as content: its table, read once, and the art of its slimes and tabs, registered
// as recipes that are made when a page or a slime first needs them.
#include <filesystem>
#include <memory>

namespace engine {
class World;
}

namespace catalogue {
struct CatalogueTable;
}

namespace game {

// Reads catalogue.json from dataFolder (a missing or broken file is logged and the game has no
// catalogue) and registers the art of every slime, page and mode tab.
void RegisterCatalogue(engine::World& world, const std::filesystem::path& dataFolder);
// The table RegisterCatalogue read; null when there is none.
std::shared_ptr<const catalogue::CatalogueTable> CatalogueOf(engine::World& world);

}  // namespace game
