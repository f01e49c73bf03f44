#pragma once
// The painter's and the photo booth's scenes on their own ("Painter", "MixingGame" with the
// slime in its painting kind, "PhotoBooth" with its panel open), and their part of the main
// scene.
namespace engine {
class Object;
class World;
}  // namespace engine

namespace paint_photo {
class PainterGame;
}

namespace game {

inline constexpr const char* kPainterScene = "Painter";
inline constexpr const char* kMixingGameScene = "MixingGame";
inline constexpr const char* kPhotoBoothScene = "PhotoBooth";

// The painter on the slime of the scene, hidden until the selection screen opens mode 3.
paint_photo::PainterGame* BuildPainterOnSlime(engine::World& world, engine::Object& uiRoot,
                                              engine::Object& slime);
void BuildPhotoBoothInMainScene(engine::World& world, engine::Object& uiRoot);
void RegisterPainterScenes(engine::World& world);

}  // namespace game
