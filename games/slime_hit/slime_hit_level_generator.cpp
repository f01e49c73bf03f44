/*
 * Builds the ring for a level index and takes it down again. Init picks the table row, gives the
 * controller its blob count, has Generate make the pieces under center, and then marks some of
 * them occupied, so the pieces have to exist before the marking. Generate lowers the controller's
 * isStart and EndStartTween, run when the appear tween ends, raises it. A loss takes the way back:
 * Lose plays the shrinking tween, whose end clears the ring and calls the controller's Init.
 */
#include "games/slime_hit/slime_hit_level_generator.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/ui/tweens.h"
#include "games/slime_hit/slime_hit_colors_controller.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_part.h"
#include "games/slime_hit/slime_hit_rules.h"

namespace slime_hit {

void SlimeHit_LevelGenerator::Awake() {
    engine::Instance<SlimeHit_LevelGenerator>::Set(this);
}

engine::RandomStream& SlimeHit_LevelGenerator::Random() {
    return world().random().Stream(kRandomStream);
}

// Piece 0 sits on the x axis and the others follow at equal angles. With 20 pieces the step is 18
// degrees, so piece 5 is at 90 degrees, at (0, radius, 0).
glm::vec3 SlimeHit_LevelGenerator::PartPosition(int i, int count, float radius) {
    const float a = glm::radians(360.0f / static_cast<float>(count) * static_cast<float>(i));
    return glm::vec3(std::cos(a) * radius, std::sin(a) * radius, 0.0f);
}

std::vector<glm::quat> SlimeHit_LevelGenerator::FacingRotations(int count, float radius) {
    std::vector<glm::quat> rotations;
    for (int i = 0; i < count; ++i) {
        rotations.push_back(
            engine::LookRotation(-PartPosition(i, count, radius), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    return rotations;
}

void SlimeHit_LevelGenerator::Init(int num) {
    if (presets.empty()) {
        engine::log::Error("SlimeHit_LevelGenerator has no level rows; the ring stays empty");
        return;
    }
    // The empty table was turned away above, so PresetRow gives an index inside the table here,
    // for a negative num too.
    currentSettings =
        presets[static_cast<size_t>(PresetRow(num, static_cast<int>(presets.size())))];
    SlimeHit_Controller* controller = engine::Instance<SlimeHit_Controller>::Get();
    if (controller) controller->SetCountAttempts(currentSettings.countAttempts);
    Generate();
    SetCountHittedParts(currentSettings.countHitted);
    // The maps repeat in turn: with three maps, level index 4 takes map 1. The texture is set on
    // the material itself, so it stays until the next Init replaces it.
    if (slimeMaterial && !normalMaps.empty()) {
        slimeMaterial->SetTexture(
            "_BumpMap", normalMaps[static_cast<size_t>(std::max(num, 0)) % normalMaps.size()]);
    }
}

void SlimeHit_LevelGenerator::Generate() {
    // A change of distance alone needs no new rotations, because the facing depends on the
    // direction to the middle and not on its length.
    if (recalculateRotations || localRotations.size() != static_cast<size_t>(countParts)) {
        localRotations = FacingRotations(countParts, distance);
    }
    // This drops the handles, not the objects. The old ring has to go through DestroyAllParts
    // first, or its pieces would stay under center with nothing here able to reach them.
    parts.clear();
    for (int i = 0; i < countParts; ++i) {
        angle = 360.0f / static_cast<float>(countParts) * static_cast<float>(i);
        engine::Object* object = world().Instantiate(partTemplate, center.get());
        SlimeHit_Part* part = object ? object->GetComponent<SlimeHit_Part>() : nullptr;
        if (!part) {
            engine::log::Error("SlimeHit_LevelGenerator: the piece template \"" + partTemplate +
                               "\" makes no SlimeHit_Part");
            // A failed piece is left out, so parts can be shorter than countParts and its indices
            // need not match the names.
            if (object) world().Destroy(object);
            continue;
        }
        object->SetName("Part_" + std::to_string(i));
        object->transform().SetLocalPosition(PartPosition(i, countParts, distance));
        object->transform().SetLocalRotation(localRotations[static_cast<size_t>(i)]);
        // Must come before any change to hited, since that change hands this material to the
        // renderer.
        part->material_hited = materialHitted;
        part->ChangeState(SlimeHit_Part_State::basic);
        parts.push_back(part);
    }
    if (startTweenScale) startTweenScale->Restart();
    if (SlimeHit_Controller* controller = engine::Instance<SlimeHit_Controller>::Get()) {
        controller->isStart = false;
    }
}

void SlimeHit_LevelGenerator::SetCountHittedParts(int count) {
    SlimeHit_Controller* controller = engine::Instance<SlimeHit_Controller>::Get();
    const bool boss = controller && controller->IsBoss();
    SlimeHit_ColorsController* colors = engine::Instance<SlimeHit_ColorsController>::Get();
    engine::RandomStream& random = Random();
    // The draw runs over the pieces really made, not countParts, so each index is valid even when
    // some failed.
    for (int index : DrawOccupiedPieces(random, static_cast<int>(parts.size()), count)) {
        SlimeHit_Part* part = parts[static_cast<size_t>(index)].get();
        if (!part) continue;
        part->ChangeState(SlimeHit_Part_State::hited);
        // The colour comes after the state, because ChangeState puts the shared material back and
        // would wipe it. Two pieces may draw the same colour.
        if (boss && colors && !colors->colorsForBoss.empty()) {
            const int pick = random.Range(0, static_cast<int>(colors->colorsForBoss.size()));
            part->ChangeColor(colors->colorsForBoss[static_cast<size_t>(pick)]);
        }
    }
}

void SlimeHit_LevelGenerator::EndStartTween() {
    if (SlimeHit_Controller* controller = engine::Instance<SlimeHit_Controller>::Get()) {
        controller->isStart = true;
    }
}

// Without a tween the end step is called directly, so the level still starts over.
void SlimeHit_LevelGenerator::Lose() {
    if (loseTweenScale) {
        loseTweenScale->Restart();
    } else {
        EndLoseTween();
    }
}

void SlimeHit_LevelGenerator::EndLoseTween() {
    // The old ring goes before the controller's Init, while parts still holds its handles.
    DestroyAllParts(true);
    if (SlimeHit_Controller* controller = engine::Instance<SlimeHit_Controller>::Get()) {
        controller->Init();
    }
}

void SlimeHit_LevelGenerator::DestroyAllParts(bool isJustDestroy) {
    for (const engine::Handle<SlimeHit_Part>& part : parts) {
        if (!part) continue;
        if (isJustDestroy) {
            world().Destroy(&part->gameObject());
        } else {
            part->ChangeState(SlimeHit_Part_State::destroy);
        }
    }
    // Thrown pieces are forgotten here as well; each lives on until its own destroyTimer runs out.
    parts.clear();
}

void SlimeHit_LevelGenerator::GenerateMeshForSlime() {
    if (!basicMesh || !slimeMeshFilter) return;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "SlimeHitSlime";
    const std::vector<glm::vec3>& vertices = basicMesh->vertices();
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> tangents;
    for (const glm::vec3& v : vertices) {
        // Distance is measured in the mesh's x-z plane, and the texture's v is twice that: 0 in
        // the middle, 0.5 at a distance of 0.25 and 1 at 0.5. A gradient texture therefore shows
        // as rings.
        const float fromMiddle = glm::length(glm::vec2(v.x, v.z));
        uv.emplace_back(0.5f, 2.0f * fromMiddle);
        // Round the middle, so a normal map bends the surface along and across its rings.
        const glm::vec3 around = fromMiddle > 1e-5f ? glm::vec3(-v.z, 0.0f, v.x) / fromMiddle
                                                    : glm::vec3(1.0f, 0.0f, 0.0f);
        // At the very middle there is no direction round it, so the x axis stands in and the
        // division by zero is avoided.
        tangents.emplace_back(around, 1.0f);
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(basicMesh->triangles());
    mesh->SetNormals(basicMesh->normals());
    mesh->SetUV(uv);
    mesh->SetTangents(tangents);
    mesh->RecalculateBounds();
    slimeMeshFilter->SetSharedMesh(mesh);
}

}  // namespace slime_hit
