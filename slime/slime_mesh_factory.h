#pragma once
// Turns a row of the slime-mesh table into the mesh and its settings: generates the surface,
// pins its rim, and finds the neighbour rings the deformer's effects walk.
#include "slime/mesh_settings.h"
#include "slime/slime_mesh_recipe.h"

namespace slime {

MeshSettings MakeMeshSettings(const SlimeMeshRecipe& recipe);

}  // namespace slime
