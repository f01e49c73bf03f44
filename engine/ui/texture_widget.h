#pragma once
// A whole texture (a camera picture, a painted canvas, a photo) on the UI, with the part of it
// to show as a UV rectangle.
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/widget.h"

namespace engine {

class TextureWidget : public Widget {
public:
    // The texture's resource name; empty draws nothing.
    std::string texture;
    UIRect uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace engine
