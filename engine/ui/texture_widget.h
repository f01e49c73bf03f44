#pragma once
// A whole texture (a camera picture, a painted canvas, a photo) on the UI, with the part of it
// to show as a UV rectangle.
#include <memory>

#include "engine/render/texture2d.h"
#include "engine/ui/widget.h"

namespace engine {

class TextureWidget : public Widget {
public:
    // None draws nothing.
    std::shared_ptr<Texture2D> texture;
    UIRect uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace engine
