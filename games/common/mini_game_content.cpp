/*
 * Makes sounds, materials and a backdrop mesh for a game's scene, and picks the finger it steers
 * by. The functions keep no state: what they build belongs to the parent object or to the returned
 * shared pointer.
 */
#include "games/common/mini_game_content.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_names.h"
#include "engine/ui/ui_router.h"

namespace minigame {

engine::AudioSource* AddSound(engine::Object& parent, const std::string& name,
                              const std::string& clip) {
    auto* source = parent.CreateChild(name)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    const std::string path = "Sounds/" + clip;
    engine::Resources& resources = parent.world().resources();
    // Asked before loading, so a missing clip leaves a source without one; callers still get a
    // valid pointer and need no check of their own.
    if (resources.Has<engine::AudioClip>(path)) {
        source->SetClip(resources.Load<engine::AudioClip>(path));
    }
    return source;
}

std::shared_ptr<engine::Material> LitMaterial(const std::string& name, glm::vec4 color,
                                              float glossiness) {
    auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kLit));
    material->name = name;
    material->SetColor(engine::Material::kColor, color);
    material->SetFloat("_Glossiness", glossiness);
    return material;
}

std::shared_ptr<engine::Mesh> GradientQuad() {
    auto mesh = std::make_shared<engine::Mesh>();
    const glm::vec3 vertices[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // Both triangles share the diagonal from corner 0 to corner 2 and turn the same way. Reversing
    // one would point its normal away from the other's.
    const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    const glm::vec4 colors[] = {glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f),
                                glm::vec4(1.0f)};
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetColors(colors);
    // Comes after the vertices and triangles, since the normals are worked out from them.
    mesh->RecalculateNormals();
    return mesh;
}

const engine::Touch* OnlyFreeTouch(engine::World& world) {
    const engine::Touch* free = nullptr;
    for (const engine::Touch& touch : world.input().touches()) {
        // A finger held on a button does not count, so a second finger on the field still steers.
        if (engine::IsTouchTakenByUI(world, touch.fingerId)) continue;
        // A second free finger settles it at once: neither is chosen, whatever their order in the
        // list.
        if (free) return nullptr;
        free = &touch;
    }
    // Points at the input's own touch, not a copy, so read it now and do not keep it.
    return free;
}

}  // namespace minigame
