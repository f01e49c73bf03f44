/*
 * Prepares the painter's canvas for colour mixing: it wipes the canvas, stamps one large circle
 * per colour at the configured points, and leaves the brush set up for the player's strokes.
 * Drawing goes through DrawBigCircle, which changes the shared painter's settings and does nothing
 * while no painter is assigned.
 */
#include "paint_photo/picture_manager.h"

#include "engine/core/instance.h"
#include "paint_photo/canvas_painter.h"

namespace paint_photo {

PictureManager* PictureManager::Instance() {
    return engine::Instance<PictureManager>::Get();
}

void PictureManager::Awake() {
    engine::Instance<PictureManager>::Set(this);
}

void PictureManager::ClearMainTexture_White() {
    if (!mobilePaint) return;
    mobilePaint->Clear();
}

void PictureManager::DrawBigCircle(int _x, int _y, glm::vec4 _color) {
    if (!mobilePaint) return;
    CanvasPainter& paint = *mobilePaint;
    paint.SetBrushSize(kBlobSize);
    paint.useAdditiveColors = false;
    paint.paintColor = engine::ToColor32(_color);
    paint.DrawCircle(_x, _y);
    // The painter keeps its settings between calls, so the stroke brush is put back here;
    // paintColor stays at the blob's colour.
    paint.SetBrushSize(kBrushSize);
    paint.useAdditiveColors = true;
    paint.textureNeedsUpdate = true;
}

void PictureManager::InitEraseColors(glm::vec4 c1, glm::vec4 c2) {
    DrawBigCircle(static_cast<int>(point1.x), static_cast<int>(point1.y), c1);
    DrawBigCircle(static_cast<int>(point2.x), static_cast<int>(point2.y), c2);
}

void PictureManager::StartGradient(glm::vec4 c1, glm::vec4 c2) {
    // Clearing comes first, as it would wipe blobs already drawn.
    ClearMainTexture_White();
    InitEraseColors(c1, c2);
    if (mobilePaint) mobilePaint->isGradientGame = true;
}

void PictureManager::AddThirdColor(glm::vec4 clr) {
    thirdColor = clr;
    DrawBigCircle(static_cast<int>(point3.x), static_cast<int>(point3.y), clr);
}

}  // namespace paint_photo
