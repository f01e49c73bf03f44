#pragma once
// Small pieces every mini-game's scene and art are made of: a sound source on its own child, a
// lit material, and the one free finger a game steers by.
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace engine {
class AudioSource;
class Material;
class Mesh;
class Object;
struct Touch;
class World;
}  // namespace engine

namespace minigame {

// A child `name` of parent with a source of the generated sound "Sounds/" + clip, not playing on
// its own. Without the generated sounds (tests, tools) it stays silent.
engine::AudioSource* AddSound(engine::Object& parent, const std::string& name,
                              const std::string& clip);

// A lit material of a colour and a glossiness.
std::shared_ptr<engine::Material> LitMaterial(const std::string& name, glm::vec4 color,
                                              float glossiness);

// A square from -1 to 1 in x and y facing -z, its four corners white vertex colours (bottom
// left, top left, top right, bottom right) to be set: the gradient behind a game.
std::shared_ptr<engine::Mesh> GradientQuad();

// The one finger on the screen that the UI does not take; none when there is none or more than
// one (a second finger stops a drag).
const engine::Touch* OnlyFreeTouch(engine::World& world);

}  // namespace minigame
