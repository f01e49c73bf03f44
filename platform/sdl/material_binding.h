#pragma once
// Material properties to the uniforms of the mesh programs, with the defaults a property takes
// when the material does not set it. The names are the properties materials are authored with.
#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/gl_texture_cache.h"

namespace platform {

namespace material_properties {
inline constexpr const char* kEmissionColor = "_EmissionColor";
inline constexpr const char* kGlossiness = "_Glossiness";
inline constexpr const char* kCutoff = "_Cutoff";
inline constexpr const char* kSpecColor = "_SpecColor";
inline constexpr const char* kRimColor = "_RimColor";
inline constexpr const char* kRimPower = "_RimPower";
inline constexpr const char* kEnvColor = "_EnvColor";
inline constexpr const char* kBumpMap = "_BumpMap";
}  // namespace material_properties

// The light of one camera's view, shared by every lit program.
struct SceneLighting {
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor{0.0f};
    glm::vec3 ambient{0.2f};
    glm::vec3 skyTop{0.36f, 0.55f, 0.86f};
    glm::vec3 skyHorizon{0.80f, 0.86f, 0.93f};
    glm::vec3 skyGround{0.42f, 0.40f, 0.38f};
    glm::vec3 cameraPosition{0.0f};
};

// The blend mode a material draws with: its own, except that pictures, particles and the UI are
// see-through by nature, so their shaders blend (as Fade) whatever mode was left on them, unless
// it is Cutout.
engine::BlendMode DrawnBlendMode(const engine::Material& material);
bool BlendsWithBackground(const engine::Material& material);

void BindLighting(const GlProgram& program, const SceneLighting& lighting);
// Sets the material's values; the main texture goes to unit 0, a bump map to unit 1.
void BindMaterial(const GlProgram& program, const engine::Material& material,
                  GlTextureCache& textures, bool meshHasTangents);

}  // namespace platform
