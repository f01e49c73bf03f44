#pragma once
// Draws what one camera sees: its clear, then every renderer on a layer it draws, sorted by
// render queue; opaque queues front to back and grouped by program, transparent ones back to
// front. Sprites, particles, trails and lines go through the batch, meshes draw one call per
// sub-mesh.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_registry.h"
#include "engine/render/texture2d.h"
#include "platform/sdl/draw_batch.h"
#include "platform/sdl/fresh_normals.h"
#include "platform/sdl/gl_mesh_cache.h"
#include "platform/sdl/gl_programs.h"
#include "platform/sdl/gl_texture_cache.h"
#include "platform/sdl/material_binding.h"
#include "platform/sdl/world_geometry.h"

namespace platform {

class WorldPass {
public:
    WorldPass(const GlPrograms& programs, GlTextureCache& textures, DrawBatch& batch);

    // A camera with a target texture draws into the frame buffer bound for it.
    void Draw(engine::Camera& camera, engine::RenderRegistry& registry, uint64_t frame);
    void Sweep(uint64_t frame);
    // Meshes drawn since the last call.
    size_t meshDrawCalls();

private:
    enum class Kind { Mesh, Sprite, Particles, Trail, Line };
    struct Item {
        engine::Renderer* renderer;
        Kind kind;
        const engine::Material* material;
        const GlProgram* program;  // meshes only
        const engine::Mesh* mesh;  // meshes only
        size_t subMesh;
        int queue;
        int sortingOrder;
        float depth;
        uint32_t sequence;
    };

    void Clear(const engine::Camera& camera, const glm::mat4& viewProjection);
    void Collect(const engine::Camera& camera, engine::RenderRegistry& registry,
                 const glm::mat4& view);
    void Sort();
    void DrawMesh(const Item& item, const glm::mat4& viewProjection, uint64_t frame);
    void DrawFlat(const Item& item, const glm::vec3& cameraPosition);
    const engine::Material& DefaultMaterial(Kind kind) const;
    SceneLighting Lighting(const engine::Camera& camera, engine::RenderRegistry& registry) const;

    const GlPrograms& programs_;
    GlTextureCache& textures_;
    DrawBatch& batch_;
    GlMeshCache meshes_;
    FreshNormals normals_;
    std::vector<Item> items_;
    BatchGeometry geometry_;
    std::vector<RibbonPoint> ribbon_;
    glm::vec3 cameraRight_{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp_{0.0f, 1.0f, 0.0f};
    SceneLighting lighting_;
    std::vector<const GlProgram*> lit_;  // programs given this camera's lighting
    engine::Material defaultLit_;
    engine::Material defaultSprite_;
    engine::Material defaultParticle_;
    std::shared_ptr<engine::Texture2D> softDot_;
    size_t meshDrawCalls_ = 0;
};

}  // namespace platform
