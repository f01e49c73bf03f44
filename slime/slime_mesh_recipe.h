#pragma once
// The slime-mesh table (assets/data/slime_meshes.json): how each mesh of the slime is generated
// and where the slime object stands while it wears it. Rows are in mesh-number order.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace slime {

enum class SlimeShape { Dome, Disc, Piano, ScreenSheet };

struct SlimeMeshRecipe {
    std::string name;
    SlimeShape shape = SlimeShape::Dome;
    // Dome and disc: rings of the lattice, radius and height.
    int rings = 72;
    float radius = 5;
    float height = 1.5f;
    // Piano and sheet: grid size and extent (height as above).
    int keys = 8;
    int columnsPerKey = 6;
    int columns = 46;
    int rows = 80;
    float width = 9;
    float depth = 16;
    // Cloth limit as authored for every vertex that is not pinned.
    float clothMaxDistance = 1;
    // With a back-stop the cloth may not sink behind the surface by more than this. Without
    // one, gravity hangs each cloth vertex straight below its place, which from the camera above
    // looks like the surface itself: a back-stop on a curved slime is a hill that the cloth rolls
    // off sideways.
    bool clothBackStop = false;
    float collisionSphereDistance = 0;
    // Placement of the slime object; rotation in degrees.
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 boxColliderCenter{0.0f};
    glm::vec3 boxColliderSize{10.0f, 10.0f, 1.0f};
};

std::vector<SlimeMeshRecipe> ParseSlimeMeshRecipes(const nlohmann::json& document,
                                                   const std::string& fileName);
std::vector<SlimeMeshRecipe> LoadSlimeMeshRecipes(const std::string& path);

}  // namespace slime
