#pragma once
// The GLSL ES 3.00 programs of the renderer, so a phone's driver compiles them as they are.
// Colours leave every fragment shader with premultiplied alpha; pictures are uploaded
// premultiplied too, which keeps their edges free of dark fringes when filtered.
#include <string>

namespace platform::shader_sources {

// Mesh materials: one vertex stage, a fragment stage per shader family.
std::string MeshVertex();
std::string LitFragment();
std::string GlossyFragment();
// Texture times colour; with vertexColors the mesh's colours multiply in as well.
std::string UnlitFragment(bool vertexColors);

// Quads built on the CPU (sprites, particles, trails, the UI) and glyphs from the atlas.
std::string BatchVertex();
std::string BatchFragment();
// The batch through a mask: the picture shows as much as the mask's red channel (premultiplied,
// so times its alpha) at the vertex's place on the mask.
std::string BatchMaskedVertex();
std::string BatchMaskedFragment();
std::string TextFragment();

// The sky behind cameras that clear to it.
std::string SkyVertex();
std::string SkyFragment();

}  // namespace platform::shader_sources
