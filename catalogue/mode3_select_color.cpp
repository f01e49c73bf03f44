/*
 * Copies the colour into the swatch's sprite, if there is one.
 */
#include "catalogue/mode3_select_color.h"

namespace catalogue {

void Mode3_SelectColor::UpdateColor() {
    if (sprite) sprite->color = color;
}

}  // namespace catalogue
