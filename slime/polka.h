#pragma once
// A sprite swapper: the sprite widget on its object shows one of its sprites by number.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace slime {

class Polka final : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    // A number outside sprites changes nothing (logged).
    void SetColor(int clr);
};

}  // namespace slime
