#pragma once
// A frame animation of pictures on one of the four kinds of picture holder, on real time: it
// goes on while the game stands still under a full-screen promotion.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"

namespace CVAC {

enum class CVAC_RendererType { SpriteRenderer = 0, WidgetTexture = 1, Widget2DSprite = 2, WidgetUISprite = 3 };

class SpriteAnimation final : public engine::Component {
public:
    CVAC_RendererType rendererType = CVAC_RendererType::WidgetTexture;
    bool applyTypeOnStart = false;
    // Frames a second; 0 stands still, negative plays backwards.
    int frameRate = 24;
    bool loop = true;
    std::vector<std::shared_ptr<engine::Texture2D>> framesTexture2D;
    std::vector<std::shared_ptr<engine::Sprite>> framesSprite;
    int currentFrame = 0;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::TextureWidget> uiTexture;
    engine::Handle<engine::SpriteWidget> uiSprite;
    engine::Handle<engine::SpriteWidget> ui2DSprite;
    // Real time of the next frame.
    double mUpdate = 0;

    void Start() override;
    void Update() override;

    void SetRendererType(CVAC_RendererType type);
    void Init();
    // Shows frame currentFrame now and times the next one from here.
    void Restart();

private:
    int FrameCount() const;
    void ShowFrame();
};

}  // namespace CVAC
