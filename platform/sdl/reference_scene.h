#pragma once
// "RendererReference": one still scene with every kind of thing the renderer draws (a glossy
// see-through dome, lit, unlit and vertex-coloured meshes, sprites, particles, a trail and a
// line, and a UI with a sliced panel, a radial fill, a gradient and text in Latin and Cyrillic).
// The screenshot test compares it with a recorded picture; `--scene RendererReference` shows it.
namespace engine {
class World;
}

namespace platform {

inline constexpr const char* kReferenceScene = "RendererReference";

void RegisterReferenceScene(engine::World& world);

}  // namespace platform
