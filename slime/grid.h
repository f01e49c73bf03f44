#pragma once
// Puts a slime mesh on the slime object: places the object, gives the renderer a fresh copy of
// the mesh, sets the cloth's per-vertex limits and the touch collider, and resets the deformer.
// The cloth and the deformer stay off until ClothActivate_Cor has waited two frame ends, so the
// first frames of a new mesh are drawn as it is.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Cloth;
class SkinnedMeshRenderer;
}  // namespace engine

namespace slime {

class MeshDeformer;
struct MeshSettings;

class Grid : public engine::Component {
public:
    static Grid* Instance();

    engine::Handle<engine::SkinnedMeshRenderer> smr;
    engine::Handle<engine::Cloth> cloth;
    engine::Handle<MeshDeformer> meshDeformer;

    void Generate(const MeshSettings& m);
    void AddBoxCollider(glm::vec3 center, glm::vec3 size);
    engine::Routine ClothActivate_Cor();

    void Awake() override;
};

}  // namespace slime
