// Registers the game's scenes and templates with the engine.
namespace game {
void RegisterScenes() {}
}  // namespace game
