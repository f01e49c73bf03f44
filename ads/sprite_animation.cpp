/*
 * Plays a list of pictures on the renderer or widget of its own object, in real time, so it keeps
 * moving at time scale 0. Init binds the target that the renderer type names, Restart draws the
 * current frame and sets when the next is due, and Update steps on and draws through ShowFrame.
 * The target must be bound before anything can appear, either by SetRendererType or by Start when
 * applyTypeOnStart is set.
 */
#include "ads/sprite_animation.h"

#include <cstdlib>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace CVAC {

void SpriteAnimation::SetRendererType(CVAC_RendererType type) {
    rendererType = type;
    Init();
}

void SpriteAnimation::Init() {
    engine::Object& o = gameObject();
    switch (rendererType) {
        case CVAC_RendererType::SpriteRenderer:
            spriteRenderer = o.GetComponent<engine::SpriteRenderer>();
            break;
        case CVAC_RendererType::WidgetTexture:
            uiTexture = o.GetComponent<engine::TextureWidget>();
            break;
        case CVAC_RendererType::Widget2DSprite:
            ui2DSprite = o.GetComponent<engine::SpriteWidget>();
            break;
        case CVAC_RendererType::WidgetUISprite:
            uiSprite = o.GetComponent<engine::SpriteWidget>();
            break;
    }
}

void SpriteAnimation::Start() {
    if (applyTypeOnStart) Init();
}

void SpriteAnimation::Restart() {
    // Keeps currentFrame, so a caller that wants the beginning sets it first. Rate 0 is kept out
    // of the division, and Update then never advances.
    mUpdate = world().time().unscaledTime + (frameRate != 0 ? 1.0 / std::abs(frameRate) : 0);
    ShowFrame();
}

int SpriteAnimation::FrameCount() const {
    // Must pick the same list that ShowFrame indexes for each type, or the index could run past
    // its end.
    const bool textures = rendererType == CVAC_RendererType::WidgetTexture ||
                          rendererType == CVAC_RendererType::WidgetUISprite;
    return static_cast<int>(textures ? framesTexture2D.size() : framesSprite.size());
}

void SpriteAnimation::Update() {
    const int count = FrameCount();
    if (frameRate == 0 || count == 0) return;
    const double now = world().time().unscaledTime;
    if (now < mUpdate) return;
    // A negative rate plays backwards.
    currentFrame += frameRate > 0 ? 1 : -1;
    if (currentFrame < 0 || currentFrame >= count) {
        if (!loop) {
            currentFrame = std::clamp(currentFrame, 0, count - 1);
            // Play stops on the end frame, and the component must be enabled again before it can
            // run once more.
            SetEnabled(false);
            return;
        }
        // With 24 pictures, 24 wraps to 0 and -1 to 23; count is added because % keeps the minus
        // sign.
        currentFrame = (currentFrame % count + count) % count;
    }
    ShowFrame();
    // On the animation's own beat, not the frame's: at 60 frames a second 24 pictures still
    // take one second. A long stall starts the beat again rather than racing to catch up.
    const double step = 1.0 / std::abs(frameRate);
    // At 24 a second, a frame due at 10.000 but drawn at 10.010 is followed by one due at 10.042,
    // not 10.052.
    mUpdate += step;
    if (mUpdate < now) mUpdate = now + step;
}

// Textures for the texture and atlas kinds, sprites for the plain and 2-D sprite kinds; an
// empty list shows nothing.
void SpriteAnimation::ShowFrame() {
    const int count = FrameCount();
    if (count == 0) return;
    // The list may have been swapped for a shorter one since the last frame.
    currentFrame = std::clamp(currentFrame, 0, count - 1);
    const size_t i = static_cast<size_t>(currentFrame);
    switch (rendererType) {
        case CVAC_RendererType::SpriteRenderer:
            if (spriteRenderer) spriteRenderer->sprite = framesSprite[i];
            break;
        case CVAC_RendererType::Widget2DSprite:
            if (ui2DSprite) ui2DSprite->sprite = framesSprite[i];
            break;
        case CVAC_RendererType::WidgetTexture:
            if (uiTexture) uiTexture->texture = framesTexture2D[i];
            break;
        case CVAC_RendererType::WidgetUISprite:
            if (uiSprite) {
                // The texture is read for its size, so this type needs a real texture in each
                // entry, and it makes a new sprite for each frame drawn.
                const auto& t = framesTexture2D[i];
                uiSprite->sprite = engine::Sprite::Create(
                    t, {0, 0, float(t->width()), float(t->height())}, {0.5f, 0.5f}, 100.0f);
            }
            break;
    }
}

}  // namespace CVAC
