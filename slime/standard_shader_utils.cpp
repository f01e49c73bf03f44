/*
 * Switches a material between the four blend modes. ModeOf looks up the factors, depth writing,
 * keyword and queue for a mode, and ChangeRenderMode writes them all to the material.
 */
#include "slime/standard_shader_utils.h"

namespace slime {
namespace {

// Blend factors as the shader reads them.
constexpr int kOne = 1;
constexpr int kZero = 0;
constexpr int kSrcAlpha = 5;
constexpr int kOneMinusSrcAlpha = 10;

struct RenderMode {
    int srcBlend;
    int dstBlend;
    int zWrite;
    const char* keyword;  // the one keyword of the mode, or none
    int renderQueue;
};

RenderMode ModeOf(engine::BlendMode mode) {
    switch (mode) {
        case engine::BlendMode::Opaque:
            return {kOne, kZero, 1, nullptr, engine::render_queue::kFromShader};
        case engine::BlendMode::Cutout:
            return {kOne, kZero, 1, "_ALPHATEST_ON", engine::render_queue::kAlphaTest};
        case engine::BlendMode::Fade:
            // Source alpha weighs the two colours: at alpha 0.25 the result is 0.25 of the surface
            // plus 0.75 of what lies behind.
            return {kSrcAlpha, kOneMinusSrcAlpha, 0, "_ALPHABLEND_ON",
                    engine::render_queue::kTransparent};
        case engine::BlendMode::Transparent:
            return {kOne, kOneMinusSrcAlpha, 0, "_ALPHAPREMULTIPLY_ON",
                    engine::render_queue::kTransparent};
    }
    // Reached only by a value outside the enumerators; the second call returns from the Opaque
    // case, so it goes no deeper.
    return ModeOf(engine::BlendMode::Opaque);
}

}  // namespace

void StandardShaderUtils::ChangeRenderMode(engine::Material& material,
                                           engine::BlendMode blendMode) {
    const RenderMode mode = ModeOf(blendMode);
    material.SetInt("_SrcBlend", mode.srcBlend);
    material.SetInt("_DstBlend", mode.dstBlend);
    material.SetInt("_ZWrite", mode.zWrite);
    // Visits all three keywords so that the one from an earlier mode is switched off; Opaque has
    // none and clears them all.
    for (const char* keyword : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"}) {
        // The null test must come first, as a string_view cannot be made from a null pointer.
        if (mode.keyword && std::string_view(keyword) == mode.keyword) {
            material.EnableKeyword(keyword);
        } else {
            material.DisableKeyword(keyword);
        }
    }
    material.SetRenderQueue(mode.renderQueue);
    // The front end blends by the material's own mode; the values above are for the shader.
    material.SetBlendMode(blendMode);
}

}  // namespace slime
