#pragma once
// A palette of the glass game: the colours a line's segments or the drops are painted in.
#include <glm/vec4.hpp>
#include <vector>

namespace glass {

struct HG_Colors {
    std::vector<glm::vec4> colors;
};

}  // namespace glass
