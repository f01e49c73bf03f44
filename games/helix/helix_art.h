#pragma once
// The look of the helix game, generated in code: meshes of the column, the balls and the
// pick-ups, the pictures of the screen, and the materials the themes recolour. One set is made
// per world, since the themes change the shared materials as they play.
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Mesh;
class Sprite;
}  // namespace engine

namespace helix {

struct HelixArt {
    // Materials: the kinds share theirs so that a theme recolours every sector at once.
    std::shared_ptr<engine::Material> basic;
    std::vector<std::shared_ptr<engine::Material>> deaths;  // one per theme
    std::shared_ptr<engine::Material> column;
    std::shared_ptr<engine::Material> transparent;
    std::shared_ptr<engine::Material> ball;
    std::shared_ptr<engine::Material> crystal;
    std::shared_ptr<engine::Material> bonus;
    std::shared_ptr<engine::Material> particle;
    std::shared_ptr<engine::Material> background;

    std::shared_ptr<engine::Mesh> columnMesh;
    std::shared_ptr<engine::Mesh> crystalMesh;
    std::shared_ptr<engine::Mesh> bonusMesh;
    std::shared_ptr<engine::Mesh> bonusRingMesh;
    std::shared_ptr<engine::Mesh> backgroundQuad;
    std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> ballMeshes;  // by model name

    // Pictures.
    std::shared_ptr<engine::Sprite> disc;
    std::shared_ptr<engine::Sprite> ring;
    std::shared_ptr<engine::Sprite> panel;  // rounded, nine-sliced
    std::shared_ptr<engine::Sprite> close;
    std::shared_ptr<engine::Sprite> video;
    std::vector<std::shared_ptr<engine::Sprite>> blots;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> ballPictures;  // by model
};

// The model names the art knows: "Sphere", "Gem", "Cube", "Slime", "Star".
const std::vector<std::string>& BallModelNames();

// deathColors: one per theme, in theme order.
std::shared_ptr<HelixArt> MakeHelixArt(const std::vector<glm::vec4>& deathColors);

}  // namespace helix
