#pragma once
// The cubes beside the road: a fixed set made once and reused, placed around the points the road
// generator hands over (a few at the start of each stretch of road), each setting a side and a
// size of cube, one in six left out at random.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RandomStream;
}

namespace sr {

struct SR_CubesGenerator_Settings {
    glm::vec3 baseOffset{0.0f};
    glm::vec3 baseScale{1.0f};
    glm::vec3 randomOffset{0.0f};  // each axis drawn in ± this
};

class SR_CubesGenerator : public engine::Component {
public:
    static constexpr const char* kRandomStream = "sr_cubes";
    static constexpr int kCubeCount = 70;

    static SR_CubesGenerator* Instance();

    std::string cubeTemplate;
    int cubesPerVector = 0;
    std::vector<SR_CubesGenerator_Settings> settings;
    std::vector<glm::vec3> listPoints;  // in this object's frame, the road's parent's
    std::vector<engine::Handle<engine::Object>> cubes;
    int curIndexCube = 0;

    void Awake() override;

    void AddVector(glm::vec3 point) { listPoints.push_back(point); }
    // Places cubes round every point handed over, then forgets the points.
    void Generate();
    // Every cube back home and put away (a cube left at home would stand in the ball's way), the
    // turn starting again at the first.
    void Clear();

    engine::RandomStream& random();
};

}  // namespace sr
