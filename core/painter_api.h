#pragma once
// The painter and the photo booth as the selection screen sees them. Mode 3 dresses the slime in
// the painter's canvas and opens its palette; mode 5 is reached from the booth's photo panel,
// which turns a camera shot or a picture into a slime through
// SelectionScreenApi::LoadGame_Mode5. paint_photo::PainterGame and paint_photo::GameScript_Photo
// implement these, reached through Instance() and tested for presence: without the room, the
// selection screen hides the tabs of modes 3 and 5.
#include <memory>

#include "core/colour_button_api.h"
#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace engine {
class Material;
}

namespace core {

class PainterApi : public engine::Component {
public:
    static PainterApi* Instance() { return engine::Instance<PainterApi>::Get(); }

    // What the slime wears in mode 3: the canvas, drawn unlit so a picture shows the colours
    // as they were painted.
    virtual std::shared_ptr<engine::Material> PaintingMaterial() = 0;
    // Mode 3 is on the slime: plain painting (a white canvas, the palette and its drawing
    // button, brush on) or the mixing game (its colour rows and two blobs).
    virtual void OpenPainter(bool isMixingGame) = 0;
    // Mode 3 is left (another slime, the selection screen): the palettes go and nothing paints.
    virtual void ClosePainter() = 0;
    virtual bool IsPainterOpen() const = 0;
    // The drawing button: opens the palette with the brush on, or closes it, which counts one
    // drawing on the slime.
    virtual void BtnDrawing() = 0;
    // The mixing game's two colour rows, which the colour loaders fill: an Up button joins the
    // upper row, a Down one the lower (each once), an Additional one neither.
    virtual void AddRowButton(ColourButtonApi& button) = 0;
    virtual void RemoveRowButton(ColourButtonApi& button) = 0;
};

class PhotoBoothApi : public engine::Component {
public:
    static PhotoBoothApi* Instance() { return engine::Instance<PhotoBoothApi>::Get(); }

    // The photo panel of mode 5: the live camera, its snap and switch buttons, the gallery.
    virtual void OpenPhotoPanel() = 0;
    // The camera stops while the panel is away.
    virtual void ClosePhotoPanel() = 0;
    virtual bool IsPhotoPanelOpen() const = 0;
};

}  // namespace core
