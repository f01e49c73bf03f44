/*
 * Writes a view's lighting and a material's properties into the uniforms of a mesh program.
 * glUniform calls act on the program in use, so the given program must be current before
 * BindLighting or BindMaterial runs. DrawnBlendMode alone decides the blending, and both
 * BlendsWithBackground and the u_blendMode uniform take its answer, so the two cannot disagree.
 */
#include "platform/sdl/material_binding.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/shader_names.h"

namespace platform {
namespace {

namespace props = material_properties;

glm::vec4 ColorOr(const engine::Material& m, std::string_view name, glm::vec4 fallback) {
    return m.HasProperty(name) ? m.GetColor(name) : fallback;
}

float FloatOr(const engine::Material& m, std::string_view name, float fallback) {
    return m.HasProperty(name) ? m.GetFloat(name) : fallback;
}

void Vec3(const GlProgram& p, const char* name, const glm::vec3& v) {
    glUniform3fv(p.Uniform(name), 1, glm::value_ptr(v));
}

void Vec4(const GlProgram& p, const char* name, const glm::vec4& v) {
    glUniform4fv(p.Uniform(name), 1, glm::value_ptr(v));
}

}  // namespace

engine::BlendMode DrawnBlendMode(const engine::Material& material) {
    namespace names = engine::shaders;
    const std::string& shader = material.shader();
    const bool picture =
        shader == names::kSprite || shader == names::kUI || shader == names::kParticle;
    const engine::BlendMode own = material.blendMode();
    // Only Opaque is replaced: a sprite material left Opaque gives Fade, one set to Cutout or
    // Transparent keeps its mode, and an Opaque lit mesh stays Opaque.
    if (picture && (own == engine::BlendMode::Opaque)) return engine::BlendMode::Fade;
    return own;
}

bool BlendsWithBackground(const engine::Material& material) {
    const engine::BlendMode mode = DrawnBlendMode(material);
    return mode == engine::BlendMode::Fade || mode == engine::BlendMode::Transparent;
}

void BindLighting(const GlProgram& program, const SceneLighting& lighting) {
    Vec3(program, "u_lightDirection", lighting.lightDirection);
    Vec3(program, "u_lightColor", lighting.lightColor);
    Vec3(program, "u_ambient", lighting.ambient);
    Vec3(program, "u_skyTop", lighting.skyTop);
    Vec3(program, "u_skyHorizon", lighting.skyHorizon);
    Vec3(program, "u_skyGround", lighting.skyGround);
    Vec3(program, "u_cameraPosition", lighting.cameraPosition);
}

void BindMaterial(const GlProgram& program, const engine::Material& material,
                  GlTextureCache& textures, bool meshHasTangents) {
    const bool glossy = material.shader() == engine::shaders::kSlimeGlossy;
    Vec4(program, "u_color", material.GetColor(engine::Material::kColor));
    Vec3(program, "u_emission", glm::vec3(ColorOr(material, props::kEmissionColor, {})));
    // The enum's integer value goes to the shader, so reordering BlendMode changes what the shader
    // receives.
    glUniform1i(program.Uniform("u_blendMode"), static_cast<int>(DrawnBlendMode(material)));
    glUniform1f(program.Uniform("u_cutoff"), FloatOr(material, props::kCutoff, 0.5f));
    glUniform1f(program.Uniform("u_glossiness"),
                FloatOr(material, props::kGlossiness, glossy ? 0.75f : 0.2f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.Get(material.GetTexture(engine::Material::kMainTex)));
    glUniform1i(program.Uniform("u_mainTex"), 0);
    // For the other shaders, texture unit 1 and the gloss uniforms stay as they were.
    if (!glossy) return;

    Vec4(program, "u_specColor", ColorOr(material, props::kSpecColor, glm::vec4(0.9f)));
    Vec4(program, "u_rimColor", ColorOr(material, props::kRimColor, glm::vec4(0.35f)));
    glUniform1f(program.Uniform("u_rimPower"), FloatOr(material, props::kRimPower, 3.0f));
    Vec4(program, "u_envColor", ColorOr(material, props::kEnvColor, {1.0f, 1.0f, 1.0f, 0.6f}));
    const auto bump = material.GetTexture(props::kBumpMap);
    // Without tangents a normal map has no frame to bend the normal in.
    const bool useBump = bump && meshHasTangents;
    glUniform1i(program.Uniform("u_hasBumpMap"), useBump);
    // The unit is chosen before Get, because Get may upload and so bind on the active unit; with
    // unit 0 still active that would displace the main texture.
    glActiveTexture(GL_TEXTURE1);
    // White stands in when no bump map is used, so unit 1 does not keep an earlier material's
    // texture.
    glBindTexture(GL_TEXTURE_2D, useBump ? textures.Get(bump) : textures.white());
    glUniform1i(program.Uniform("u_bumpMap"), 1);
    // Unit 0 is left active for code that binds a texture without choosing a unit.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform
