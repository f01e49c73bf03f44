/*
 * Renders one camera's view in a fixed order: lighting, clear, collect, sort, draw. Collect turns
 * each visible renderer into items, one per sub-mesh for meshes and one for anything else, and
 * Sort puts them in the order they must reach the screen. Flat items gather in the shared batch
 * and meshes draw at once, so the batch is flushed before every mesh to keep that order. Lighting,
 * camera axes and the list of programs already set up are members that hold only for the current
 * Draw.
 */
#include "platform/sdl/world_pass.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/core/object.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/shader_names.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace platform {
namespace {

// Queues up to here are drawn as solid surfaces; later ones blend over them.
constexpr int kLastOpaqueQueue = 2500;

// The override applies only while the material leaves its queue to the shader and is drawn with
// another blend mode than it states. A queue set on the material itself wins.
int QueueOf(const engine::Material& material) {
    // A picture shader's own queue is the transparent one.
    if (material.rawRenderQueue() == engine::render_queue::kFromShader &&
        material.blendMode() != DrawnBlendMode(material)) {
        return engine::render_queue::kTransparent;
    }
    return material.renderQueue();
}

// A round spot with a soft edge, for particles whose material has no picture.
std::shared_ptr<engine::Texture2D> MakeSoftDot() {
    constexpr int kSize = 64;
    auto dot = engine::Texture2D::Create(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1 to 1 across the picture, so the distance from the
            // middle reaches 1 at the edge and the corners clamp to zero alpha.
            const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / (kSize * 0.5f) - 1.0f;
            const float a = glm::clamp(1.0f - glm::length(d), 0.0f, 1.0f);
            // The curve eases at both ends: halfway out a is 0.5 and alpha 0.5, with no visible
            // rim. Colour stays white everywhere, so only alpha shapes the spot.
            dot->SetPixel(x, y, {1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)});
        }
    }
    dot->Apply();
    return dot;
}

engine::Material FlatMaterial(std::string_view shader) {
    engine::Material m{std::string(shader)};
    m.SetBlendMode(engine::BlendMode::Fade);
    return m;
}

}  // namespace

// The programs, textures and batch are borrowed and must outlive the pass. The default materials
// and the soft dot are built once here and owned by it.
WorldPass::WorldPass(const GlPrograms& programs, GlTextureCache& textures, DrawBatch& batch)
    : programs_(programs),
      textures_(textures),
      batch_(batch),
      defaultLit_(std::string(engine::shaders::kLit)),
      defaultSprite_(FlatMaterial(engine::shaders::kSprite)),
      defaultParticle_(FlatMaterial(engine::shaders::kParticle)),
      softDot_(MakeSoftDot()) {}

// Returns a reference to a member because items keep its address until they are drawn.
const engine::Material& WorldPass::DefaultMaterial(Kind kind) const {
    switch (kind) {
        case Kind::Mesh:
            return defaultLit_;
        case Kind::Particles:
            return defaultParticle_;
        default:
            return defaultSprite_;
    }
}

// Without a light in the registry, direction and colour keep the defaults of SceneLighting. The
// sky colours likewise stay at their defaults when the camera clears to the skybox.
SceneLighting WorldPass::Lighting(const engine::Camera& camera,
                                  engine::RenderRegistry& registry) const {
    SceneLighting lighting;
    if (const engine::Light* light = registry.light()) {
        lighting.lightDirection = glm::normalize(light->direction());
        lighting.lightColor = glm::vec3(light->color) * light->intensity;
    }
    lighting.ambient = glm::vec3(registry.settings.ambientLight);
    if (camera.clearFlags != engine::CameraClearFlags::Skybox) {
        // Glossy things reflect the room they are in: a sky made of the background colour.
        const glm::vec3 back(camera.backgroundColor);
        // A background channel of 0.2 gives 0.64 at the top, 0.36 at the horizon and 0.09 at the
        // ground.
        lighting.skyTop = glm::mix(back, glm::vec3(1.0f), 0.55f);
        lighting.skyHorizon = glm::mix(back, glm::vec3(1.0f), 0.2f);
        lighting.skyGround = back * 0.45f;
    }
    lighting.cameraPosition = camera.transform().position();
    return lighting;
}

void WorldPass::Draw(engine::Camera& camera, engine::RenderRegistry& registry, uint64_t frame) {
    const engine::Rect area = camera.pixelRect();
    glViewport(static_cast<GLint>(area.x), static_cast<GLint>(area.y),
               static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height));
    const glm::mat4 view = camera.worldToCameraMatrix();
    const glm::mat4 viewProjection = camera.projectionMatrix() * view;
    // Lighting must be ready before Clear, which draws the sky with it.
    lighting_ = Lighting(camera, registry);
    cameraRight_ = camera.transform().right();
    cameraUp_ = camera.transform().up();
    // Programs keep their uniforms between draws, so those set for the previous camera would still
    // hold its matrix and lighting. Emptying the list makes DrawMesh set them again.
    lit_.clear();
    Clear(camera, viewProjection);

    Collect(camera, registry, view);
    Sort();
    batch_.Begin(viewProjection);
    // Clockwise triangles count as front faces, which decides what the back-face culling in
    // DrawMesh removes.
    glFrontFace(GL_CW);
    for (const Item& item : items_) {
        if (item.kind == Kind::Mesh) {
            // Flat items waiting in the batch come earlier in the sort order, so they must be on
            // screen before this mesh.
            batch_.Flush();
            DrawMesh(item, viewProjection, frame);
        } else {
            DrawFlat(item, lighting_.cameraPosition);
        }
    }
    batch_.Flush();
}

void WorldPass::Clear(const engine::Camera& camera, const glm::mat4& viewProjection) {
    const engine::Rect area = camera.pixelRect();
    // Clearing ignores the viewport; the scissor keeps it to this camera's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y),
              static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height));
    // Clearing depth obeys the depth mask, and a blended mesh drawn earlier leaves that mask off.
    // Without this line the old depth values would stay.
    glDepthMask(GL_TRUE);
    const glm::vec4 back = camera.backgroundColor;
    // The screen is opaque; a texture keeps the background's alpha (premultiplied, as blending
    // leaves everything else in it).
    if (camera.targetTexture) {
        // A background of (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25, 0, 0.5).
        glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    } else {
        glClearColor(back.r, back.g, back.b, 1.0f);
    }
    switch (camera.clearFlags) {
        case engine::CameraClearFlags::SolidColor:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClearFlags::Skybox: {
            // Colour is left alone because the sky is painted over it. With the depth test off the
            // sky writes no depth either, so everything drawn later can appear in front of it.
            glClear(GL_DEPTH_BUFFER_BIT);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            const GlProgram& sky = *programs_.sky;
            sky.Use();
            BindLighting(sky, lighting_);
            const glm::mat4 inverse = glm::inverse(viewProjection);
            glUniformMatrix4fv(sky.Uniform("u_inverseViewProjection"), 1, GL_FALSE,
                               glm::value_ptr(inverse));
            // The triangle has no vertex arrays, so the shader has only the vertex number to work
            // from.
            glBindVertexArray(0);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        }
        case engine::CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
}

// Items hold bare pointers to renderers, meshes and materials, so the list is good only for the
// Draw that filled it.
void WorldPass::Collect(const engine::Camera& camera, engine::RenderRegistry& registry,
                        const glm::mat4& view) {
    items_.clear();
    uint32_t sequence = 0;
    // Depth is the z of a point in view space. Sort relies on it growing with distance from the
    // camera.
    auto depthOf = [&](const glm::vec3& world) { return (view * glm::vec4(world, 1.0f)).z; };
    for (const auto& handle : registry.renderers()) {
        engine::Renderer* renderer = handle.get();
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        const engine::Object& object = renderer->gameObject();
        if (!camera.DrawsLayer(object.layer())) continue;

        Item item{renderer, Kind::Mesh, nullptr, nullptr, nullptr, 0, 0, renderer->sortingOrder,
                  0.0f,     0};
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        if (auto* m = dynamic_cast<engine::MeshRenderer*>(renderer)) {
            item.mesh = m->mesh();
        } else if (auto* s = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
            item.mesh = s->bakedMesh();
        } else if (dynamic_cast<engine::SpriteRenderer*>(renderer)) {
            item.kind = Kind::Sprite;
        } else if (dynamic_cast<engine::ParticleSystemRenderer*>(renderer)) {
            item.kind = Kind::Particles;
        } else if (dynamic_cast<engine::TrailRenderer*>(renderer)) {
            item.kind = Kind::Trail;
        } else if (dynamic_cast<engine::LineRenderer*>(renderer)) {
            item.kind = Kind::Line;
        } else {
            continue;
        }
        if (item.kind == Kind::Mesh) {
            if (!item.mesh || item.mesh->vertexCount() == 0) continue;
            // A mesh is sorted by the centre of its bounds, as its pivot may lie far from its
            // surface.
            item.depth = depthOf(glm::vec3(model * glm::vec4(item.mesh->bounds().center, 1.0f)));
        } else {
            // Flat things are sorted by the origin of their transform. A long trail, or a line
            // given in world space, therefore sorts as if all of it were there.
            item.depth = depthOf(glm::vec3(model[3]));
        }
        // A sub-mesh without a material of its own takes the last one.
        const size_t slots =
            item.kind == Kind::Mesh ? std::max<size_t>(1, item.mesh->subMeshCount()) : 1;
        for (size_t slot = 0; slot < slots; ++slot) {
            const size_t materials = renderer->materialCount();
            const engine::Material* material =
                materials ? renderer->renderedMaterial(std::min(slot, materials - 1)) : nullptr;
            item.material = material ? material : &DefaultMaterial(item.kind);
            // Set for flat items too, although they draw with the batch program, because Sort
            // compares program names for every kind of item.
            item.program = &programs_.ForMeshShader(item.material->shader());
            item.subMesh = slot;
            item.queue = QueueOf(*item.material);
            // The running number is unique within a Draw, so it settles every tie left in Sort and
            // equal items keep the registry's order.
            item.sequence = sequence++;
            items_.push_back(item);
        }
    }
}

void WorldPass::Sort() {
    // Queue comes first, then sorting order, so a sprite with a higher sorting order covers a
    // nearer one in the same queue. Depth only decides among items equal in both.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.queue <= kLastOpaqueQueue) {
            // Solid surfaces: fewer program switches, and near ones first hide what is behind.
            // (By name, so that ties between coplanar faces resolve alike on every run.)
            if (a.program != b.program) return a.program->name() < b.program->name();
            if (a.depth != b.depth) return a.depth < b.depth;
        } else if (a.depth != b.depth) {
            // Blended surfaces mix with what is already on screen, so the farther one has to be
            // drawn first. Programs are not grouped here, as that would break the order.
            return a.depth > b.depth;
        }
        return a.sequence < b.sequence;
    });
}

void WorldPass::DrawMesh(const Item& item, const glm::mat4& viewProjection, uint64_t frame) {
    const engine::Material& material = *item.material;
    const GlProgram& program = *item.program;
    const bool glossy = material.shader() == engine::shaders::kSlimeGlossy;
    // The glossy shader takes its mesh from normals_ instead of the renderer. From here on the
    // code uses mesh, not item.mesh, so buffers and sub-mesh ranges come from the same object.
    const engine::Mesh& mesh = glossy ? normals_.For(*item.mesh, frame) : *item.mesh;
    const GpuMesh& gpu = meshes_.Bind(mesh, frame);

    program.Use();
    // The camera's matrix and lighting are the same for every mesh, so each program gets them once
    // per Draw. Only the model's matrices and the material change from item to item.
    if (std::find(lit_.begin(), lit_.end(), &program) == lit_.end()) {
        BindLighting(program, lighting_);
        glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        lit_.push_back(&program);
    }
    const glm::mat4 model = item.renderer->transform().localToWorldMatrix();
    // Normals need the inverse transpose to stay at right angles to the surface under uneven
    // scale. With x scaled by 2, the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix4fv(program.Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(program.Uniform("u_normalMatrix"), 1, GL_FALSE,
                       glm::value_ptr(normalMatrix));
    BindMaterial(program, material, textures_, gpu.hasTangents());

    // State is set in full for each mesh, since the sky leaves depth testing off and a blended
    // mesh leaves depth writes off.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (BlendsWithBackground(material)) {
        glEnable(GL_BLEND);
        // The source factor is one, so the shader's colour must already be multiplied by its
        // alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A blended mesh is still hidden by solid ones in front of it, but writes no depth, so it
        // cannot cut holes in blended things drawn after it.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    uint32_t start = 0;
    uint32_t count = static_cast<uint32_t>(gpu.indexCount);
    if (item.subMesh < mesh.subMeshCount()) {
        start = mesh.subMeshes()[item.subMesh].indexStart;
        count = mesh.subMeshes()[item.subMesh].indexCount;
    }
    if (count == 0) return;
    // The last argument is an offset in bytes into the bound index buffer, at 4 bytes per index: a
    // sub-mesh starting at index 36 begins at byte 144.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(start) * 4));
    ++meshDrawCalls_;
}

void WorldPass::DrawFlat(const Item& item, const glm::vec3& cameraPosition) {
    const engine::Material& material = *item.material;
    const glm::vec4 tint = material.GetColor(engine::Material::kColor);
    std::shared_ptr<engine::Texture2D> texture = material.GetTexture(engine::Material::kMainTex);
    geometry_.Clear();
    engine::Renderer& renderer = *item.renderer;
    switch (item.kind) {
        case Kind::Sprite: {
            // The casts in this switch need no check, because Collect chose the kind by a
            // dynamic_cast on the same renderer.
            const auto& s = static_cast<const engine::SpriteRenderer&>(renderer);
            if (!s.sprite) return;
            // The sprite's own picture replaces the material's main texture, while the material's
            // colour still tints it.
            texture = s.sprite->texture();
            AppendSprite(*s.sprite, s.transform().localToWorldMatrix(), s.color * tint, s.flipX,
                         s.flipY, geometry_);
            break;
        }
        case Kind::Particles: {
            const auto& p = static_cast<const engine::ParticleSystemRenderer&>(renderer);
            if (!p.system()) return;
            // Only particles fall back to the soft dot. Trails and lines pass on whatever texture
            // the material has, even none.
            if (!texture) texture = softDot_;
            AppendParticles(*p.system(), tint, cameraRight_, cameraUp_, geometry_);
            break;
        }
        case Kind::Trail:
            // ribbon_ is refilled from scratch for each trail or line and kept as a member, so its
            // memory is reused.
            TrailPoints(static_cast<const engine::TrailRenderer&>(renderer), tint, ribbon_);
            AppendRibbon(ribbon_, cameraPosition, geometry_);
            break;
        case Kind::Line:
            LinePoints(static_cast<const engine::LineRenderer&>(renderer), tint, ribbon_);
            AppendRibbon(ribbon_, cameraPosition, geometry_);
            break;
        case Kind::Mesh:
            return;
    }
    BatchState state;
    // All flat items share this one program whatever their material's shader, so neighbours with
    // equal state can join in one draw call.
    state.program = programs_.batch.get();
    state.texture = textures_.Get(texture);
    state.blend = BlendsWithBackground(material) ? BatchBlend::Premultiplied : BatchBlend::Opaque;
    // Outside Cutout the cutoff keeps its default from BatchState. A cutout material without the
    // property uses 0.5.
    if (material.blendMode() == engine::BlendMode::Cutout) {
        state.cutoff = material.HasProperty(material_properties::kCutoff)
                           ? material.GetFloat(material_properties::kCutoff)
                           : 0.5f;
    }
    batch_.Add(state, geometry_.vertices, geometry_.indices);
}

// Reading also resets the counter, so a second call straight after the first returns 0. Sub-meshes
// count one each, empty ones are left out, and flat items never count.
size_t WorldPass::meshDrawCalls() {
    return std::exchange(meshDrawCalls_, 0);
}

// The frame number must come from the same counter that is given to Draw, because both caches
// receive it there too.
void WorldPass::Sweep(uint64_t frame) {
    meshes_.Sweep(frame);
    normals_.Sweep(frame);
}

}  // namespace platform
