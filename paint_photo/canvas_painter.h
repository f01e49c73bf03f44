#pragma once
// The texture-painting component: the canvas the slime wears in mode 3 and the brush on it.
// One finger paints (each finger's stroke its own, stamps close enough to leave no gap however
// fast it moves); with two fingers down nothing paints, so a pinch can zoom. A touch lands on
// the canvas pixel under it: a ray from the camera meets this object's quad (its local x-y plane,
// quadSize across, centred) and the point's place on the quad is the pixel, so paint follows the
// finger however the camera is zoomed or moved. Only the part painted this frame is uploaded.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "paint_photo/paint_canvas.h"
#include "paint_photo/paint_undo.h"

namespace engine {
class Camera;
}

namespace paint_photo {

enum class DrawMode { Brush, Shapes };
// What a touch does in brush mode.
enum class PaintTool { Stroke, Fill };

class CanvasPainter : public engine::Component {
public:
    static constexpr glm::ivec2 kCanvasSize{216, 384};

    // The canvas, cleared to clearColor when created.
    std::shared_ptr<engine::Texture2D> drawingTexture;
    glm::vec4 clearColor{1, 1, 1, 1};
    // The quad's size in this object's units; the canvas covers it.
    glm::vec2 quadSize{1, 1};
    DrawMode drawMode = DrawMode::Brush;
    PaintTool tool = PaintTool::Stroke;
    glm::u8vec4 paintColor{0, 0, 0, 255};
    float brushAlphaStrength = 1;
    int brushSize = 8;
    bool useAdditiveColors = true;
    // Set when the canvas changed; the late step uploads what changed and clears it.
    bool textureNeedsUpdate = false;
    // The mixing game: each stroke starts by taking the canvas colour under the finger as its
    // paint colour, at baseAlpha, so strokes drag the colours along into each other.
    bool isGradientGame = false;
    float baseAlpha = 1;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void Clear();
    void SetDrawModeBrush() { drawMode = DrawMode::Brush; }
    void SetDrawModeShapes();
    void SetPaintColor(glm::vec4 color, float alpha);
    void SetBrushAlphaStrength(float value) { brushAlphaStrength = value; }
    void SetBrushSize(int pixels);
    // A circle at canvas pixel (x, y) with the current brush, as one undo step.
    void DrawCircle(int x, int y);
    void DrawLine(glm::vec2 from, glm::vec2 to);
    void Fill(int x, int y);
    // Takes the last step back; false when there is none.
    bool Undo();
    size_t UndoSteps() const { return undo_ ? undo_->steps() : 0; }

    // The canvas pixel under a screen point, seen through the main camera; none off the quad.
    std::optional<glm::vec2> ScreenToCanvas(glm::vec2 screenPixel) const;
    PaintCanvas& canvas() { return *canvas_; }

    // Touches that begin on the canvas (not on a widget) start strokes. Public for the
    // benchmark and the tests that paint as a finger would without a camera.
    void BeginStroke(int fingerId, glm::vec2 pixel);
    void ContinueStroke(int fingerId, glm::vec2 pixel);
    void EndStroke(int fingerId);
    void EndAllStrokes();

private:
    Brush CurrentBrush() const;

    std::unique_ptr<PaintCanvas> canvas_;
    std::unique_ptr<PaintUndo> undo_;
    // Where each finger's stroke last stamped.
    std::map<int, glm::vec2> strokes_;
};

}  // namespace paint_photo
