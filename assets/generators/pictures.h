#pragma once
// Every interface picture, painted in code from signed-distance shapes: made once per process
// on first use, then shared. Textures hold straight-alpha RGBA8, bottom row first; panels and
// buttons carry nine-slice borders.
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace assets {

const std::vector<std::shared_ptr<engine::Sprite>>& GeneratedPictures();

// Adds every generated picture as a sprite under "UI/<name>".
void RegisterGeneratedPictures(engine::Resources& resources);

}  // namespace assets
