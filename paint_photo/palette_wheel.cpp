/*
 * Turns a touch on the wheel into a brush colour by reading the texture's pixel at the same
 * relative place.
 */
#include "paint_photo/palette_wheel.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/texture2d.h"
#include "paint_photo/canvas_painter.h"
#include "paint_photo/mode3_select_color.h"
#include "paint_photo/picture_manager.h"

namespace paint_photo {

bool PaletteWheel::PickAt(glm::vec2 uiPoint) {
    const auto* wheel = gameObject().GetComponent<engine::Widget>();
    if (!wheel || !wheelTexture || wheel->size.x <= 0 || wheel->size.y <= 0) return false;
    const engine::UIRect rect = wheel->uiRect();
    const glm::vec2 uv = (uiPoint - rect.min) / (rect.max - rect.min);
    // The strict upper bound keeps the pixel index in range: in a texture 100 wide, 0.999 gives
    // column 99, while 1 would give 100.
    if (!(uv.x >= 0 && uv.y >= 0 && uv.x < 1 && uv.y < 1)) return false;
    const glm::vec4 pixel =
        wheelTexture->GetPixel(static_cast<int>(uv.x * static_cast<float>(wheelTexture->width())),
                               static_cast<int>(uv.y * static_cast<float>(wheelTexture->height())));
    if (pixel.a < kMinAlpha) return false;
    if (colorIcon) colorIcon->color = glm::vec4(glm::vec3(pixel), 1);
    PictureManager* pictures = PictureManager::Instance();
    if (pictures && pictures->mobilePaint) {
        pictures->mobilePaint->SetPaintColor(pixel, ColorValue::kAlpha);
        // Picking a colour also goes back to the stroke tool, so a fill chosen earlier does not
        // stay selected.
        pictures->mobilePaint->tool = PaintTool::Stroke;
    }
    return true;
}

}  // namespace paint_photo
