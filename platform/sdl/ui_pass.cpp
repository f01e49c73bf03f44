/*
 * Turns the router's ordered widgets into textured triangles for the batch. Draw walks the list
 * twice: once to fill and upload the glyph atlas, then to pick a drawing method by widget type,
 * with StateFor supplying program, texture and scissor. Sprites and textures are first laid out in
 * picture_ and moved to UI space by AddPicture, while particles and text write to geometry_
 * directly. Both members are scratch space shared by all widgets, so they are cleared before each
 * use. Depth testing is off, so the list's order alone decides what covers what.
 */
#include "platform/sdl/ui_pass.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_router.h"
#include "platform/sdl/text_geometry.h"

namespace platform {
namespace {

// Both passes of Draw resolve the font here, so the glyphs prepared are those later drawn.
std::shared_ptr<const engine::Font> FontOf(const engine::Label& label) {
    return label.font ? label.font : engine::Font::Default();
}

// The em height the label's text covers on screen.
int PixelSizeOf(engine::Label& label, const engine::UICamera& camera) {
    // The sign is dropped so that a label flipped upside down still gets a positive size. A font
    // size of 20 with camera scale 1.5 and transform scale 2 asks for 60 pixels.
    const float scale = std::abs(label.transform().lossyScale().y);
    return GlyphAtlas::PixelSizeFor(label.layout().fontSize * camera.scale * scale);
}

}  // namespace

UiPass::UiPass(const GlPrograms& programs, GlTextureCache& textures, DrawBatch& batch,
               GlyphAtlas& atlas, GlyphTexture& glyphTexture)
    : programs_(programs),
      textures_(textures),
      batch_(batch),
      atlas_(atlas),
      glyphTexture_(glyphTexture) {}

// Must run with the GL context current. Without widgets it returns before touching any GL state.
void UiPass::Draw(engine::World& world) {
    const std::vector<engine::Widget*> widgets = engine::UIRouter::Of(world).DrawOrder();
    if (widgets.empty()) return;
    // Every glyph goes into the atlas first, so its picture is complete before any text draws.
    for (engine::Widget* w : widgets) {
        if (auto* label = dynamic_cast<engine::Label*>(w); label && label->root()) {
            PrepareGlyphs(label->layout(), FontOf(*label),
                          PixelSizeOf(*label, label->root()->camera()), atlas_);
        }
    }
    glyphTexture_.Sync(atlas_);

    const glm::ivec2 screen = world.screenSize();
    glViewport(0, 0, screen.x, screen.y);
    // Widgets of one root share a camera; a new root starts a new view.
    const engine::UIRoot* currentRoot = nullptr;
    engine::UICamera camera;
    for (engine::Widget* w : widgets) {
        if (!w || !w->isActiveAndEnabled()) continue;
        engine::UIRoot* root = w->root();
        // A widget outside any root has no camera to be drawn through.
        if (!root) continue;
        // Only a change from the previous widget counts, so roots that alternate in the order
        // begin a new view at each switch.
        if (root != currentRoot) {
            currentRoot = root;
            camera = root->camera();
            batch_.Begin(camera.projection());
        }
        // The first matching type wins, and a widget of none of these types draws nothing. Missing
        // pictures are skipped before StateFor because its arguments already reach into them.
        if (auto* label = dynamic_cast<engine::Label*>(w)) {
            DrawLabel(*label, camera, StateFor(*w, camera, *programs_.text, glyphTexture_.name()));
        } else if (auto* sprite = dynamic_cast<engine::SpriteWidget*>(w)) {
            if (!sprite->sprite) continue;
            BatchState state =
                StateFor(*w, camera, *programs_.batch, textures_.Get(sprite->sprite->texture()));
            // Has to follow StateFor: it replaces the program and adds the mask, keeping the
            // picture's texture and the scissor.
            if (sprite->mask) Mask(*sprite, state);
            DrawSprite(*sprite, state);
        } else if (auto* particles = dynamic_cast<engine::UIParticles*>(w)) {
            if (!particles->texture) continue;
            DrawParticles(*particles, StateFor(*w, camera, *programs_.batch,
                                               textures_.Get(particles->texture)));
        } else if (auto* texture = dynamic_cast<engine::TextureWidget*>(w)) {
            if (!texture->texture) continue;
            DrawTexture(*texture,
                        StateFor(*w, camera, *programs_.batch, textures_.Get(texture->texture)));
        }
    }
    batch_.Flush();
}

// The panel's corners are rounded outwards so that pixels it covers only in part are kept: an edge
// pair of 10.3 and 50.6 becomes 10 and 51, a width of 41. Without a clipping panel the scissor
// keeps the defaults of BatchState.
BatchState UiPass::StateFor(const engine::Widget& widget, const engine::UICamera& camera,
                            const GlProgram& program, GLuint texture) const {
    BatchState state;
    state.program = &program;
    state.texture = texture;
    state.blend = BatchBlend::Premultiplied;
    state.depthTest = false;
    if (const engine::UIPanel* clip = widget.clipPanel()) {
        const engine::UIRect r = clip->uiRect();
        const glm::vec2 lo = glm::floor(camera.UIToScreen(r.min));
        const glm::vec2 hi = glm::ceil(camera.UIToScreen(r.max));
        state.scissor[0] = static_cast<GLint>(lo.x);
        state.scissor[1] = static_cast<GLint>(lo.y);
        // A panel squeezed to nothing hides everything in it rather than clipping nothing.
        state.scissor[2] = std::max(1, static_cast<GLint>(hi.x - lo.x));
        state.scissor[3] = std::max(1, static_cast<GLint>(hi.y - lo.y));
    }
    return state;
}

// Places picture_ over the widget's rectangle, where st runs from 0 to 1. Positions are
// transformed here on the CPU, so widgets with different transforms need no matrix of their own in
// the batch.
void UiPass::AddPicture(const engine::Widget& widget, const glm::vec4& top, const glm::vec4& bottom,
                        const BatchState& state) {
    const engine::UIRect rect = widget.localRect();
    const glm::mat4 toUI = widget.transform().localToWorldMatrix();
    const glm::vec4 tint = widget.finalColor();
    geometry_.Clear();
    for (const PictureVertex& v : picture_.vertices) {
        const glm::vec2 local = rect.min + v.st * rect.size();
        const glm::vec3 position(toUI * glm::vec4(local, 0.0f, 1.0f));
        // The gradient is taken at each vertex's own height: st.y = 0.25 mixes three quarters of
        // bottom with one quarter of top. Extra vertices, as in a sliced picture, therefore stay
        // on the same ramp.
        geometry_.vertices.push_back(
            {position, v.uv, ToVertexColor(tint * glm::mix(bottom, top, v.st.y))});
    }
    // Vertices were copied one for one and in order, so the indices still fit.
    geometry_.indices = picture_.indices;
    batch_.Add(state, geometry_.vertices, geometry_.indices);
}

void UiPass::DrawSprite(engine::SpriteWidget& widget, const BatchState& state) {
    const engine::Sprite& sprite = *widget.sprite;
    const engine::Rect uv = sprite.uvRect();
    picture_.Clear();
    switch (widget.type) {
        case engine::SpriteDrawType::Simple:
            SimplePicture(uv, picture_);
            break;
        case engine::SpriteDrawType::Sliced: {
            // A pixel of border is a UI unit on screen.
            const glm::vec4 border = sprite.border();
            // Keeps the division below finite for a widget of zero size.
            const glm::vec2 size = glm::max(widget.size, glm::vec2(1e-6f));
            const glm::vec2 texels(sprite.texture()->width(), sprite.texture()->height());
            // The same border is given as a share of the widget and as a share of the texture.
            // With a border of 12, a widget 48 wide and a texture 256 wide, the corner takes 0.25
            // of the widget but about 0.047 of the texture, so corners keep their size while the
            // middle stretches.
            SlicedPicture(uv, border / glm::vec4(size, size), border / glm::vec4(texels, texels),
                          picture_);
            break;
        }
        case engine::SpriteDrawType::Filled:
            FilledPicture(uv, widget.fillDirection, widget.invertFill, widget.fillAmount(),
                          picture_);
            break;
    }
    // White at both ends leaves the widget's own tint unchanged.
    const glm::vec4 top = widget.gradient ? widget.gradientTop : glm::vec4(1.0f);
    const glm::vec4 bottom = widget.gradient ? widget.gradientBottom : glm::vec4(1.0f);
    AddPicture(widget, top, bottom, state);
}

void UiPass::Mask(const engine::SpriteWidget& widget, BatchState& state) {
    // UI position -> the widget's own space -> 0 to 1 across its rectangle.
    const engine::UIRect rect = widget.localRect();
    const glm::vec2 size = glm::max(rect.size(), glm::vec2(1e-6f));
    // GLM appends each transform on the right, so the translation written second acts on the point
    // first. For a rectangle from (-50, -20) with size (100, 40), the local point (0, 0) becomes
    // (50, 20) and then (0.5, 0.5).
    glm::mat4 toMask = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f / size, 1.0f));
    toMask = glm::translate(toMask, glm::vec3(-rect.min, 0.0f));
    state.program = programs_.batchMasked.get();
    state.mask = textures_.Get(widget.mask);
    // Batch vertices are already in UI space, so the widget's transform has to be undone before
    // its rectangle can be measured.
    state.maskFromPosition = toMask * glm::inverse(widget.transform().localToWorldMatrix());
}

// The particle system is looked up on the widget's own game object; without one, or with no live
// particles, nothing is added.
void UiPass::DrawParticles(const engine::UIParticles& widget, const BatchState& state) {
    const engine::ParticleSystem* system =
        widget.gameObject().GetComponent<engine::ParticleSystem>();
    if (!system || system->particleCount() == 0) return;
    geometry_.Clear();
    // The x and y axes serve as right and up, which lays the quads flat in the UI plane.
    AppendParticles(*system, widget.finalColor(), glm::vec3(1.0f, 0.0f, 0.0f),
                    glm::vec3(0.0f, 1.0f, 0.0f), geometry_);
    batch_.Add(state, geometry_.vertices, geometry_.indices);
}

void UiPass::DrawTexture(engine::TextureWidget& widget, const BatchState& state) {
    const engine::UIRect r = widget.uvRect;
    picture_.Clear();
    // Converts corners to origin and size: (0.25, 0) to (0.75, 1) becomes {0.25, 0, 0.5, 1}.
    SimplePicture({r.min.x, r.min.y, r.size().x, r.size().y}, picture_);
    AddPicture(widget, glm::vec4(1.0f), glm::vec4(1.0f), state);
}

// Font and pixel size must come out as in the first pass of Draw; another size would ask for
// glyphs after the atlas was uploaded.
void UiPass::DrawLabel(engine::Label& label, const engine::UICamera& camera,
                       const BatchState& state) {
    geometry_.Clear();
    AppendText(label.layout(), FontOf(label), PixelSizeOf(label, camera), atlas_,
               label.transform().localToWorldMatrix(), label.textOrigin(), label.finalColor(),
               geometry_);
    batch_.Add(state, geometry_.vertices, geometry_.indices);
}

}  // namespace platform
