#pragma once
// The look of one segment of a drawn line: its body, and round joints that some segments lose at
// random, so a line reads as hand-drawn rather than as a chain of boxes.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteRenderer;
}

namespace glass {

class HG_Mel : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> body;
    std::vector<engine::Handle<engine::SpriteRenderer>> parts;

    // Each part is dropped with chance 1/3, and the one after a dropped part is always kept; the
    // body and the parts that stay take colour c.
    void Init(const glm::vec4& c);
    // The segment was stretched to `scale`: the joints stay round discs as thick as the line.
    void FitJoints(const glm::vec2& scale);
};

}  // namespace glass
