/*
 * Turns one finger's touches into paint on a canvas texture. Update maps a touch to a canvas pixel
 * and drives the stroke calls, which draw through canvas_ and remember each finger's last stamp in
 * strokes_. A step is committed to undo_ once no stroke is left, and LateUpdate then sends the
 * changed region to the texture. Awake must run before any drawing call, because it creates both
 * canvas_ and undo_.
 */
#include "paint_photo/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_router.h"

namespace paint_photo {

// A texture assigned beforehand is kept but still cleared. Both change records are taken and
// dropped here, so the first clear counts neither as part of a painted step nor as a region to
// upload, Apply having already sent the whole texture.
void CanvasPainter::Awake() {
    if (!drawingTexture) {
        drawingTexture = engine::Texture2D::Create(kCanvasSize.x, kCanvasSize.y);
        drawingTexture->name = "Painting";
    }
    canvas_ = std::make_unique<PaintCanvas>(drawingTexture);
    canvas_->Clear(engine::ToColor32(clearColor));
    canvas_->TakeStepChanged();
    undo_ = std::make_unique<PaintUndo>(*canvas_);
    drawingTexture->Apply();
    canvas_->TakeFrameChanged();
}

Brush CanvasPainter::CurrentBrush() const {
    return {paintColor, brushAlphaStrength, brushSize, useAdditiveColors};
}

void CanvasPainter::Clear() {
    // A stroke under way is committed first, so it and the clear become separate undo steps.
    EndAllStrokes();
    canvas_->Clear(engine::ToColor32(clearColor));
    undo_->Commit(*canvas_);
    textureNeedsUpdate = true;
}

void CanvasPainter::SetDrawModeShapes() {
    drawMode = DrawMode::Shapes;
    EndAllStrokes();
}

void CanvasPainter::SetPaintColor(glm::vec4 color, float alpha) {
    // The alpha argument replaces whatever alpha the colour carried.
    color.a = alpha;
    paintColor = engine::ToColor32(color);
}

void CanvasPainter::SetBrushSize(int pixels) {
    brushSize = std::max(pixels, 1);
}

void CanvasPainter::DrawCircle(int x, int y) {
    canvas_->Stamp(glm::vec2(x, y), CurrentBrush());
    undo_->Commit(*canvas_);
    textureNeedsUpdate = true;
}

void CanvasPainter::DrawLine(glm::vec2 from, glm::vec2 to) {
    canvas_->Stamp(from, CurrentBrush());
    canvas_->Line(from, to, CurrentBrush());
    // Line returns where it last stamped, which can fall short of the end, so the end gets its own
    // stamp. The three calls share one commit and are undone together.
    canvas_->Stamp(to, CurrentBrush());
    undo_->Commit(*canvas_);
    textureNeedsUpdate = true;
}

void CanvasPainter::Fill(int x, int y) {
    canvas_->Fill({x, y}, paintColor);
    undo_->Commit(*canvas_);
    textureNeedsUpdate = true;
}

bool CanvasPainter::Undo() {
    // Committing the unfinished stroke first makes it the newest step, so it is what this call
    // takes back.
    EndAllStrokes();
    const bool undone = undo_->Undo(*canvas_);
    // An upload already waiting stays requested even when there is nothing to undo.
    textureNeedsUpdate = textureNeedsUpdate || undone;
    return undone;
}

void CanvasPainter::BeginStroke(int fingerId, glm::vec2 pixel) {
    if (drawMode != DrawMode::Brush) return;
    if (tool == PaintTool::Fill) {
        // A fill commits itself and enters nothing in strokes_, so moving or lifting that finger
        // afterwards has no effect.
        Fill(static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y)));
        return;
    }
    if (isGradientGame) {
        // ScreenToCanvas gives -0.5 to width - 0.5, and lround rounds halves away from zero: on a
        // 216 wide canvas the edges come out as -1 and 216. The clamp brings them to 0 and 215
        // before the pixel is read.
        const int x = std::clamp(static_cast<int>(std::lround(pixel.x)), 0, canvas_->width() - 1);
        const int y = std::clamp(static_cast<int>(std::lround(pixel.y)), 0, canvas_->height() - 1);
        paintColor = canvas_->Pixel(x, y);
        paintColor.a = engine::ToColor32(glm::vec4(baseAlpha)).a;
    }
    canvas_->Stamp(pixel, CurrentBrush());
    strokes_[fingerId] = pixel;
    textureNeedsUpdate = true;
}

void CanvasPainter::ContinueStroke(int fingerId, glm::vec2 pixel) {
    auto it = strokes_.find(fingerId);
    if (it == strokes_.end() || drawMode != DrawMode::Brush) return;
    // The place of the last stamp is kept, not the finger's, so the next segment starts from there
    // and spacing carries over between frames.
    it->second = canvas_->Line(it->second, pixel, CurrentBrush());
    textureNeedsUpdate = true;
}

void CanvasPainter::EndStroke(int fingerId) {
    // Strokes that overlap in time share one undo step, committed when the last of them ends. An
    // unknown finger erases nothing and commits nothing.
    if (strokes_.erase(fingerId) && strokes_.empty()) undo_->Commit(*canvas_);
}

void CanvasPainter::EndAllStrokes() {
    if (strokes_.empty()) return;
    strokes_.clear();
    undo_->Commit(*canvas_);
}

std::optional<glm::vec2> CanvasPainter::ScreenToCanvas(glm::vec2 screenPixel) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(screenPixel, 0));
    const glm::vec3 origin = transform().InverseTransformPoint(ray.origin);
    const glm::vec3 direction = transform().InverseTransformVector(ray.direction);
    if (std::abs(direction.z) < 1e-6f) return std::nullopt;
    // Solves origin.z + t * direction.z = 0 in local space, where the quad lies at z = 0. A ray
    // almost parallel to it was refused above, and a negative t means the quad is behind the ray's
    // start.
    const float t = -origin.z / direction.z;
    if (t < 0) return std::nullopt;
    const glm::vec3 local = origin + direction * t;
    const glm::vec2 uv = glm::vec2(local) / quadSize + 0.5f;
    if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return std::nullopt;
    // Pixel (i, j) is centred at (i + 0.5, j + 0.5) / size on the quad.
    return uv * glm::vec2(canvas_->width(), canvas_->height()) - 0.5f;
}

void CanvasPainter::Update() {
    const std::vector<engine::Touch>& touches = world().input().touches();
    // Two fingers zoom: a stroke under way ends where it got to.
    if (touches.size() != 1) {
        if (touches.size() > 1) EndAllStrokes();
        return;
    }
    const engine::Touch& touch = touches.front();
    const bool ends =
        touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled;
    if (touch.phase == engine::TouchPhase::Began) {
        // A press on a button, or anything under a dialog, is no paint.
        if (engine::UIRouter::Of(world()).IsTouchTaken(touch.fingerId)) return;
        if (const auto pixel = ScreenToCanvas(touch.position)) BeginStroke(touch.fingerId, *pixel);
        return;
    }
    if (const auto pixel = ScreenToCanvas(touch.position)) ContinueStroke(touch.fingerId, *pixel);
    // Runs after the last movement is painted, and also when the finger lifts off the quad, so a
    // stroke that strayed outside is still committed.
    if (ends) EndStroke(touch.fingerId);
}

void CanvasPainter::LateUpdate() {
    // Taken before the test so that the record is emptied every frame.
    const engine::PixelRegion changed = canvas_->TakeFrameChanged();
    if (!textureNeedsUpdate && changed.empty()) return;
    drawingTexture->ApplyRegion(changed);
    textureNeedsUpdate = false;
}

}  // namespace paint_photo
