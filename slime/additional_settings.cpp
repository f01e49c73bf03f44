/*
 * Makes these settings the deformer's current effects and has it measure the wave distances, or
 * does nothing without a deformer.
 */
#include "slime/additional_settings.h"

#include "slime/mesh_deformer.h"

namespace slime {

void AdditionalSettings::CalculateDistanceForWave() {
    MeshDeformer* deformer = MeshDeformer::Instance();
    if (!deformer) return;
    // Set first, because the deformer measures into whatever adds points to.
    deformer->adds = this;
    deformer->CalculateDistanceForWave();
}

}  // namespace slime
