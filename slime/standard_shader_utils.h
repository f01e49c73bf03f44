#pragma once
// Switches a material between the blend modes of the standard lit shader: the blend factors, the
// depth write, the keywords and the render queue go together.
#include "engine/render/material.h"

namespace slime {

class StandardShaderUtils {
public:
    static void ChangeRenderMode(engine::Material& material, engine::BlendMode blendMode);
};

}  // namespace slime
