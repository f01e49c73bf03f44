#pragma once
// The slime maker's own pictures, made in code and registered as recipes: a gradient (also the
// texture the slime wears), a plain colour's swatch, and the shelf's make-new cup, a cup's
// shadow and the hint of a finger pressing.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace assets {

inline constexpr int kGradientSize = 128;

// The colours run from the top left to the bottom right, evenly spaced.
void RegisterGradientPicture(engine::Resources& resources, const std::string& path,
                             const std::vector<glm::vec4>& colours);
void RegisterColourSwatch(engine::Resources& resources, const std::string& path, glm::vec4 colour);
// "NewCup", "Shadow" and "Finger" under folder.
void RegisterShelfPictures(engine::Resources& resources, const std::string& folder);

}  // namespace assets
