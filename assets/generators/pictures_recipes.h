#pragma once
// The recipes of the interface pictures, grouped by kind; each paints one picture on its own.
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "assets/generators/pictures_canvas.h"

namespace assets::pictures {

struct Picture {
    std::string name;
    Canvas canvas;
    // Nine-slice borders in pixels: left, bottom, right, top; zero for pictures that only scale.
    glm::vec4 border{0};
};

using Recipe = std::function<Picture()>;

// Rounded panels, light and dark, with a soft shadow.
std::vector<Recipe> Panels();
// Buttons in a few colours, each normal and pressed.
std::vector<Recipe> Buttons();
// Coin, crystal, star, lock, video, sound on and off, close, check and arrows.
std::vector<Recipe> Icons();
// The bonus panel's: prize wheel faces of 6, 7 and 8 sectors with their pointer, and the
// calendar, gift, milk, promo ticket and rating icons.
std::vector<Recipe> BonusPictures();
// Zezev Ovo's card, rainbow, shop slime, hand, palette and disc.
std::vector<Recipe> PaintPop();
// The 24 frames of the own promotion's animated banner, "promo_banner_00" to "_23".
std::vector<Recipe> PromotionBanner();
// Hue around the centre, saturation outwards, full value.
Picture ColorWheel();

}  // namespace assets::pictures
