/*
 * Assembles the GLSL source of each shader stage by joining a shared header, and where needed
 * shared blocks, in front of a body. The mesh fragment stages read the varyings that MeshVertex
 * writes, BatchVertex serves both BatchFragment and TextFragment, and the masked and sky stages
 * form pairs of their own. A varying therefore has to keep its name and type on both sides, or the
 * program does not link. Straight vertex colours become premultiplied in the batch vertex stages,
 * while the mesh fragment stages multiply by alpha at their very end.
 */
#include "platform/sdl/shader_sources.h"

namespace platform::shader_sources {
namespace {

// GLSL ES wants #version before anything else, so each function puts this first. The precision
// line is needed because fragment shaders have no default precision for floats.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";

// The sky and the environment the glossy surfaces reflect are the same gradient.
constexpr const char* kSky = R"(
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyGround;
vec3 SkyColor(vec3 direction) {
    float y = normalize(direction).y;
    vec3 up = mix(u_skyHorizon, u_skyTop, smoothstep(0.0, 0.6, y));
    vec3 down = mix(u_skyHorizon, u_skyGround, smoothstep(0.0, 0.25, -y));
    return y >= 0.0 ? up : down;
}
)";

// Inputs of the mesh fragment stages; the varyings mirror the outputs of MeshVertex. SurfaceNormal
// normalises again because interpolation shortens unit vectors, and flips the normal on back faces
// so that both sides of a sheet are lit from the side that is seen. The lit and glossy stages use
// u_lightDirection without normalising it, so it has to arrive with length one.
constexpr const char* kSurfaceInputs = R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_tangent;
out vec4 fragColor;

uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform vec3 u_lightDirection;  // where the light travels
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
uniform vec3 u_emission;
uniform int u_blendMode;  // 0 opaque, 1 cutout, 2 fade, 3 transparent
uniform float u_cutoff;

vec3 SurfaceNormal() {
    vec3 n = normalize(v_normal);
    return gl_FrontFacing ? n : -n;
}
)";

}  // namespace

// Normals get their own matrix because an uneven scale in the model matrix would tilt them off the
// surface; tangents lie in the surface and follow the model matrix itself. The tangent's w passes
// through untouched, as GlossyFragment multiplies the bitangent by it. Neither vector is
// normalised here.
std::string MeshVertex() {
    return std::string(kHeader) + R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_tangent;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_tangent;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_tangent = vec4(mat3(u_model) * a_tangent.xyz, a_tangent.w);
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";
}

// The highlight's exponent doubles with each ninth of glossiness: 2 at 0, about 45 at 0.5 and 1024
// at 1. The step() removes highlights from surfaces turned away from the light, where the half
// vector could still lie near the normal. Fade scales the highlight by alpha and transparent does
// not: at alpha 0.2 a highlight of 0.5 adds 0.1 in the first and the full 0.5 in the second.
std::string LitFragment() {
    return std::string(kHeader) + kSurfaceInputs + R"(
uniform float u_glossiness;
void main() {
    vec4 albedo = texture(u_mainTex, v_uv) * u_color * v_color;
    if (u_blendMode == 1 && albedo.a < u_cutoff) discard;
    vec3 n = SurfaceNormal();
    vec3 l = -u_lightDirection;
    vec3 v = normalize(u_cameraPosition - v_worldPosition);
    float diffuse = max(dot(n, l), 0.0);
    float power = exp2(1.0 + 9.0 * u_glossiness);
    float specular = pow(max(dot(n, normalize(l + v)), 0.0), power) * u_glossiness * 0.5 *
                     step(0.0, dot(n, l));
    vec3 lit = albedo.rgb * (u_ambient + u_lightColor * diffuse) + u_emission;
    vec3 highlight = u_lightColor * specular;
    if (u_blendMode == 2) {
        fragColor = vec4((lit + highlight) * albedo.a, albedo.a);
    } else if (u_blendMode == 3) {
        fragColor = vec4(lit * albedo.a + highlight, albedo.a);
    } else {
        fragColor = vec4(lit + highlight, 1.0);
    }
}
)";
}

// Adds up a soft body colour and a shine made of highlight, rim, reflected sky and studio lights.
// Blend modes 2 and 3 are treated alike: only the body and the emission are scaled by alpha, and
// the shine raises the final alpha so that bright spots also cover what lies behind. At a grazing
// edge (fresnel 1) an alpha of 0.5 becomes 0.5 + 0.5 * 0.6 = 0.8.
std::string GlossyFragment() {
    // SoftBox projects the ray onto a plane one unit along the box's axis and takes a signed
    // distance to the rectangle, negative inside, so brightness is one half right at the edge.
    // Rays facing away return early, before the division could mirror the box behind the viewer.
    // The wrapped diffuse gives 1 at nl = 1, about 0.31 at 0 and 0 at -0.45. The rim power stays
    // above zero because pow(0, 0) is undefined. With a bump map, the tangent must be neither zero
    // nor parallel to the normal.
    return std::string(kHeader) + kSurfaceInputs + kSky + R"(
uniform vec4 u_specColor;
uniform float u_glossiness;
uniform vec4 u_rimColor;
uniform float u_rimPower;
uniform vec4 u_envColor;  // rgb tints the reflected sky, a is how much of it shows
uniform sampler2D u_bumpMap;
uniform bool u_hasBumpMap;
// How much of a soft box of a photo studio a reflected ray sees: the box faces along `centre`,
// is 2 * halfSize across in the tangent plane's units and fades over `softness` at its edge.
float SoftBox(vec3 r, vec3 centre, vec3 across, vec2 halfSize, float softness) {
    vec3 c = normalize(centre);
    float facing = dot(r, c);
    if (facing <= 0.0) return 0.0;
    vec3 t = normalize(across - c * dot(across, c));
    vec3 b = cross(c, t);
    vec2 d = abs(vec2(dot(r, t), dot(r, b)) / facing) - halfSize;
    float outside = length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
    return 1.0 - smoothstep(-softness, softness, outside);
}
// The studio a wet jelly mirrors: a window up and to the left and a thin strip low on the right.
// Their reflections bend with every dent and swell, which is what shows a squish from above.
float Studio(vec3 r) {
    return SoftBox(r, vec3(-0.5, 1.0, 0.55), vec3(1.0, 0.0, 1.0), vec2(0.13, 0.07), 0.04) +
           0.8 * SoftBox(r, vec3(0.55, 1.0, -0.35), vec3(1.0, 0.0, -1.0), vec2(0.2, 0.018), 0.015);
}
void main() {
    vec4 albedo = texture(u_mainTex, v_uv) * u_color * v_color;
    if (u_blendMode == 1 && albedo.a < u_cutoff) discard;
    vec3 n = SurfaceNormal();
    if (u_hasBumpMap) {
        vec3 t = normalize(v_tangent.xyz - n * dot(n, v_tangent.xyz));
        vec3 b = cross(n, t) * v_tangent.w;
        vec3 m = texture(u_bumpMap, v_uv).xyz * 2.0 - 1.0;
        n = normalize(t * m.x + b * m.y + n * m.z);
    }
    vec3 l = -u_lightDirection;
    vec3 v = normalize(u_cameraPosition - v_worldPosition);
    float nl = dot(n, l);
    // Wrapped diffuse: light seems to soak into the jelly instead of stopping at the terminator.
    float wrapped = clamp((nl + 0.45) / 1.45, 0.0, 1.0);
    float through = pow(clamp(dot(v, -l), 0.0, 1.0), 6.0) * 0.35;
    float facing = clamp(dot(n, v), 0.0, 1.0);
    float fresnel = pow(1.0 - facing, max(u_rimPower, 0.01));
    // A sharp highlight on a broad sheen, as on a wet jelly.
    float nh = max(dot(n, normalize(l + v)), 0.0);
    float power = exp2(2.0 + 9.0 * u_glossiness);
    float specular = (pow(nh, power) * (power + 8.0) / 96.0 + pow(nh, 16.0) * 0.18) *
                     smoothstep(-0.1, 0.2, nl);
    vec3 r = reflect(-v, n);
    vec3 sky = SkyColor(r);
    float studio = Studio(r);

    vec3 body = albedo.rgb * (u_ambient + u_lightColor * (wrapped + through));
    vec3 shine = u_specColor.rgb * u_lightColor * specular +
                 u_rimColor.rgb * fresnel +
                 sky * u_envColor.rgb * u_envColor.a * mix(0.08, 1.0, fresnel) +
                 u_lightColor * studio * mix(0.45, 1.0, fresnel);
    if (u_blendMode >= 2) {
        // The highlights stay on a see-through slime, and its edges thicken as a jelly's do.
        float alpha = clamp(albedo.a + fresnel * (1.0 - albedo.a) * 0.6, 0.0, 1.0);
        fragColor = vec4(body * alpha + shine + u_emission * alpha,
                         clamp(alpha + dot(shine, vec3(0.33)), 0.0, 1.0));
    } else {
        fragColor = vec4(body + shine + u_emission, 1.0);
    }
}
)";
}

// The define has to sit between the #version line and the body, so the choice is fixed when the
// source is built and the two variants are separate programs. Emission is added before the
// multiplication by alpha, so it fades together with the picture.
std::string UnlitFragment(bool vertexColors) {
    return std::string(kHeader) + (vertexColors ? "#define VERTEX_COLORS\n" : "") + kSurfaceInputs +
           R"(
void main() {
    vec4 color = texture(u_mainTex, v_uv) * u_color;
#ifdef VERTEX_COLORS
    color *= v_color;
#endif
    if (u_blendMode == 1 && color.a < u_cutoff) discard;
    vec3 rgb = color.rgb + u_emission;
    fragColor = u_blendMode >= 2 ? vec4(rgb * color.a, color.a) : vec4(rgb, 1.0);
}
)";
}

// There is no model matrix: positions must already be in the space that u_viewProjection takes.
// Colours come in with straight alpha, so (1, 0.5, 0, 0.5) leaves as (0.5, 0.25, 0, 0.5) and can
// be multiplied with premultiplied texels directly.
std::string BatchVertex() {
    return std::string(kHeader) + R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";
}

// The alpha test sees texture alpha times vertex alpha, so a fading tint can also push a pixel
// under the cutoff. u_opaque only replaces the alpha; the rgb stays as multiplied.
std::string BatchFragment() {
    return std::string(kHeader) + R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
uniform sampler2D u_mainTex;
uniform float u_cutoff;  // 0: no alpha test
uniform bool u_opaque;
void main() {
    vec4 color = texture(u_mainTex, v_uv) * v_color;
    if (color.a < u_cutoff) discard;
    fragColor = u_opaque ? vec4(color.rgb, 1.0) : color;
}
)";
}

// The mask coordinate comes from the position before projection and not from a_uv, so the mask
// stays fixed to the widget however the picture's own coordinates are cut up. UiPass::Mask builds
// the matrix.
std::string BatchMaskedVertex() {
    return std::string(kHeader) + R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform mat4 u_maskFromPosition;
out vec2 v_uv;
out vec2 v_maskUv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_maskUv = (u_maskFromPosition * vec4(a_position, 1.0)).xy;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";
}

// One factor scales all four channels, which keeps the colour premultiplied: a mask of 0.5 turns
// (0.4, 0.2, 0, 0.8) into (0.2, 0.1, 0, 0.4).
std::string BatchMaskedFragment() {
    return std::string(kHeader) + R"(
in vec2 v_uv;
in vec2 v_maskUv;
in vec4 v_color;
out vec4 fragColor;
uniform sampler2D u_mainTex;
uniform sampler2D u_maskTex;
void main() {
    fragColor = texture(u_mainTex, v_uv) * v_color * texture(u_maskTex, v_maskUv).r;
}
)";
}

// Takes its varyings from BatchVertex, so v_color is already premultiplied and coverage can scale
// it as a whole.
std::string TextFragment() {
    return std::string(kHeader) + R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
uniform sampler2D u_mainTex;  // glyph coverage
void main() { fragColor = v_color * texture(u_mainTex, v_uv).r; }
)";
}

// Needs no vertex attributes, just a draw of three vertices: ids 0, 1 and 2 give the corners (-1,
// -1), (3, -1) and (-1, 3), which enclose the whole clip square. The ray runs from the near to the
// far plane, so it also holds for an orthographic camera. Depth comes out as 1, which a strict
// less-than test rejects against a buffer cleared to 1.
std::string SkyVertex() {
    return std::string(kHeader) + R"(
uniform mat4 u_inverseViewProjection;
out vec3 v_direction;
void main() {
    // One triangle over the whole viewport.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = u_inverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = u_inverseViewProjection * vec4(corner, -1.0, 1.0);
    v_direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";
}

// SkyColor normalises the ray itself, so the interpolated direction can be passed as it is.
std::string SkyFragment() {
    return std::string(kHeader) + kSky + R"(
in vec3 v_direction;
out vec4 fragColor;
void main() { fragColor = vec4(SkyColor(v_direction), 1.0); }
)";
}

}  // namespace platform::shader_sources
