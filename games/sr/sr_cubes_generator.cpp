/*
 * Dresses the roadside from a pool of hidden cubes that Awake fills. For each road the generator
 * hands over points with AddVector and then calls Generate, which walks round the pool with
 * curIndexCube. When the pool runs out, the cubes placed longest ago move to the new points. Clear
 * hides the cubes and starts the round again.
 */
#include "games/sr/sr_cubes_generator.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"

namespace sr {

SR_CubesGenerator* SR_CubesGenerator::Instance() {
    return engine::Instance<SR_CubesGenerator>::Get();
}

engine::RandomStream& SR_CubesGenerator::random() {
    return world().random().Stream(kRandomStream);
}

void SR_CubesGenerator::Awake() {
    engine::Instance<SR_CubesGenerator>::Set(this);
    cubesPerVector = static_cast<int>(settings.size());
    // With no template the pool stays empty and Generate places nothing.
    if (cubeTemplate.empty()) return;
    for (int i = 0; i < kCubeCount; ++i) {
        engine::Object* cube = world().Instantiate(cubeTemplate, &gameObject());
        if (!cube) return;
        const float angle = static_cast<float>(random().Range(0, 360));
        cube->transform().SetLocalRotation(engine::AngleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)));
        cube->SetActive(false);
        cubes.emplace_back(cube);
    }
}

void SR_CubesGenerator::Generate() {
    engine::RandomStream& r = random();
    for (const glm::vec3& point : listPoints) {
        for (const SR_CubesGenerator_Settings& setting : settings) {
            // One draw of six, 0 to 5, leaves the place bare. The test for an empty pool also
            // guards the division by its size below.
            if (r.Range(0, 6) == 0 || cubes.empty()) continue;
            engine::Object* cube = cubes[static_cast<size_t>(curIndexCube) % cubes.size()].get();
            curIndexCube = (curIndexCube + 1) % static_cast<int>(cubes.size());
            const glm::vec3 spread(r.Range(-setting.randomOffset.x, setting.randomOffset.x),
                                   r.Range(-setting.randomOffset.y, setting.randomOffset.y),
                                   r.Range(-setting.randomOffset.z, setting.randomOffset.z));
            // Tested after the turn and the draws have moved on, so a lost cube costs its own
            // place without shifting the random numbers of the cubes after it.
            if (!cube) continue;
            cube->transform().SetLocalPosition(point + setting.baseOffset + spread);
            cube->transform().SetLocalScale(setting.baseScale);
            cube->SetActive(true);
        }
    }
    listPoints.clear();
}

void SR_CubesGenerator::Clear() {
    listPoints.clear();
    for (const engine::Handle<engine::Object>& cube : cubes) {
        if (!cube) continue;
        cube->transform().SetLocalPosition(glm::vec3(0.0f));
        cube->SetActive(false);
    }
    curIndexCube = 0;
}

}  // namespace sr
