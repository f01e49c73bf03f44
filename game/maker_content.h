#pragma once
// The slime maker as content: its table, read once, and the art of its bases, colours and
// gradients and of the shelf, registered as recipes made when a page or the shelf needs them.
#include <filesystem>
#include <memory>

namespace engine {
class World;
}

namespace catalogue {
struct MakerTable;
}

namespace game {

// Reads maker.json from dataFolder (a missing or broken file is logged and the game has no
// maker) and registers its art.
void RegisterMaker(engine::World& world, const std::filesystem::path& dataFolder);
// The table RegisterMaker read; null when there is none.
std::shared_ptr<const catalogue::MakerTable> MakerOf(engine::World& world);

}  // namespace game
