#pragma once
// The catalogue's art, made in code from a slime's look: its material (the glossy slime shader
// with the look's colour and, for a patterned look, a pattern texture) and its icon (the slime as
// a glossy dome on a shelf), and the selection screen's tab pictures. Each is registered as a
// recipe, so nothing is painted until a page shows it, and a page's unload lets it go again.
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {
class Material;
class Resources;
class Sprite;
}  // namespace engine

namespace assets {

enum class SlimePattern { Plain, Stripes, Dots, Swirl, Marble, Galaxy, Lava };

struct SlimeLookArt {
    glm::vec4 colour{1};
    glm::vec4 colour2{1};
    SlimePattern pattern = SlimePattern::Plain;
    // A few decorations drawn on the icon.
    bool sprinkles = false;
};

// The icon's size in pixels, square.
inline constexpr int kSlimeIconSize = 128;

std::shared_ptr<engine::Sprite> PaintSlimeIcon(const SlimeLookArt& look);
std::shared_ptr<engine::Material> MakeSlimeMaterial(const SlimeLookArt& look);

// Recipes at these resource paths.
void RegisterSlimeIcon(engine::Resources& resources, const std::string& path,
                       const SlimeLookArt& look);
void RegisterSlimeMaterial(engine::Resources& resources, const std::string& path,
                           const SlimeLookArt& look);

// A tab's four pictures under folder + name: "_on" (bright, in the tab's colour), "_off" (pale),
// and "_new_on", "_new_off" with a red dot for a tab the player has not opened yet.
void RegisterTabPictures(engine::Resources& resources, const std::string& folder,
                         const std::string& name, glm::vec4 colour);

}  // namespace assets
