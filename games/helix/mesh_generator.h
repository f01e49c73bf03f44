#pragma once
// Builds the sector objects of a ring: the wedge mesh for the picture, the same wedge squeezed
// into a thin slab near the top for the ball to land on.
#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "games/helix/helix_types.h"

namespace engine {
class Mesh;
}

namespace helix {

class MeshGenerator : public engine::Component {
public:
    float partHeight = 0.32f;
    // Resource path of one sector: a HelixPart, mesh filter and renderer and a kinematic body on
    // the root, the mesh collider on a child.
    std::string sectorTemplate;

    void Awake() override;

    // The sector of part, turned to its place in the ring; null (logged) without the template.
    engine::Object* GenerateMesh(const Part& part);

    // The wedge of a width, made once per width: every sector of that width looks the same.
    std::shared_ptr<engine::Mesh> SectorMesh(int angleUnit, int anglePerUnit);

private:
    struct Key {
        int angleUnit;
        int anglePerUnit;
        float partHeight;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, std::shared_ptr<engine::Mesh>> meshes_;
};

}  // namespace helix
