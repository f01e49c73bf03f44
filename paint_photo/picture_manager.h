#pragma once
// The painter's canvas and the big colour blobs of the mixing game: two blobs to smear into each
// other, and a third one when the player adds it.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace paint_photo {

class CanvasPainter;

class PictureManager : public engine::Component {
public:
    // A blob is a hard circle of this radius; the brush goes back to its own after.
    static constexpr int kBlobSize = 16;
    static constexpr int kBrushSize = 8;

    engine::Handle<CanvasPainter> mobilePaint;
    // Canvas pixels of the first, second and third blob.
    glm::vec2 point1{0}, point2{0}, point3{0};
    glm::vec4 thirdColor{1};

    static PictureManager* Instance();
    void Awake() override;

    void ClearMainTexture_White();
    void ClearMainTexture() { ClearMainTexture_White(); }
    // A white canvas with the two blobs, in the mixing game's brush: each stroke drags the
    // colour under it.
    void StartGradient(glm::vec4 c1, glm::vec4 c2);
    void InitEraseColors(glm::vec4 c1, glm::vec4 c2);
    void AddThirdColor(glm::vec4 clr);
    void DrawBigCircle(int _x, int _y, glm::vec4 _color);
};

}  // namespace paint_photo
