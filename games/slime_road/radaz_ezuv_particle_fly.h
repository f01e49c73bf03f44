#pragma once
// The ball's trail in the air: blobs laid along its way at a steady density, each shrinking
// until it is gone, drifting a little sideways as they go. The blobs are a pool made once and
// reused oldest first, so a long flight never makes more.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace slime_road {

class RadazEzuv_Ball;

class RadazEzuv_ParticleFly : public engine::Component {
public:
    // A blob this small is gone.
    static constexpr float kGoneSize = 0.02f;

    static RadazEzuv_ParticleFly* Instance();

    std::string blobTemplate;
    int max = 500;
    float countPerDistane = 200.0f;  // blobs per unit travelled
    glm::vec3 startSize{0.16f};
    float speedResize = 0.5f;
    float speedResizeSlow = 0.2f;
    bool isActive = false;
    bool isSlow = false;
    std::vector<engine::Handle<engine::Object>> objs;
    std::vector<bool> enabledObjs;
    std::vector<glm::vec3> scalesObjs;
    int current = 0;
    glm::vec3 oldPos{0.0f};
    glm::vec3 curPos{0.0f};
    glm::vec3 spawnPos{0.0f, 100.0f, 0.0f};  // where the unused blobs wait, in its own frame
    engine::Handle<RadazEzuv_Ball> ball;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ParticleFlySetActive(bool active, bool slow);
    int enabledCount() const;

private:
    void Park(size_t i);
};

}  // namespace slime_road
