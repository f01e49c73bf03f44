/*
 * Passes a pressed colour button's colour on: mixing buttons to the painter game, plain ones
 * straight to the canvas brush.
 */
#include "paint_photo/mode3_select_color.h"

#include "engine/core/object.h"
#include "engine/ui/sprite_widget.h"
#include "paint_photo/canvas_painter.h"
#include "paint_photo/painter_game.h"
#include "paint_photo/picture_manager.h"

namespace paint_photo {

void Mode3_SelectColor::SetThisColor() {
    PainterGame* game = PainterGame::Instance();
    if (!game) return;
    switch (type) {
        case Mode3_SelectColor_Type::Up:
        case Mode3_SelectColor_Type::Down:
            // Up and Down share this path, the flag telling the game which row was pressed. An
            // Additional button adds its colour without lighting a mark.
            game->MixingGame_SetColor(color, type == Mode3_SelectColor_Type::Up);
            Select();
            break;
        case Mode3_SelectColor_Type::Additional:
            game->AddThirdColor(color);
            break;
    }
}

void Mode3_SelectColor::Select() {
    if (activeColorSprite) activeColorSprite->SetActive(true);
}

void Mode3_SelectColor::Deselect() {
    if (activeColorSprite) activeColorSprite->SetActive(false);
}

// Setting color alone does not repaint the button, so this must follow each change.
void Mode3_SelectColor::UpdateColor() {
    if (sprite) sprite->color = color;
}

void ColorValue::OnPress() {
    PictureManager* pictures = PictureManager::Instance();
    if (!pictures || !pictures->mobilePaint) return;
    pictures->mobilePaint->SetPaintColor(color, kAlpha);
    // Choosing a colour also leaves the fill tool, so the next touch paints a stroke.
    pictures->mobilePaint->tool = PaintTool::Stroke;
}

}  // namespace paint_photo
