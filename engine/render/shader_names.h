#pragma once
// The shaders a material can name. The front end keeps one program for each and falls back to
// kLit for a name it does not know.
#include <string_view>

namespace engine::shaders {

inline constexpr std::string_view kSlimeGlossy = "Slime/Glossy";
inline constexpr std::string_view kLit = "Lit";
inline constexpr std::string_view kUnlit = "Unlit";
inline constexpr std::string_view kVertexColor = "VertexColor";
inline constexpr std::string_view kSprite = "Sprite";
inline constexpr std::string_view kUI = "UI";
inline constexpr std::string_view kParticle = "Particle";

}  // namespace engine::shaders
