#pragma once
// The look of the glass game, painted in code: the obstacles' shapes and their shadows, the
// drops, the glasses' skins, the spout, the pen and the background. Made once per process and
// shared, since nothing recolours the pictures themselves (renderers tint them).
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace glass {

struct GlassArt {
    // One unit across, centred: scaled by their objects to the size they stand for.
    std::shared_ptr<engine::Sprite> box;       // obstacles, platforms, line segments
    std::shared_ptr<engine::Sprite> disc;      // discs, drops, joints of a line
    std::shared_ptr<engine::Sprite> triangle;  // standing on its base
    std::shared_ptr<engine::Sprite> boxShadow, discShadow, triangleShadow;
    std::shared_ptr<engine::Sprite> hintDash;  // the hint's dotted stroke
    // A glass 1.1 wide and 1.3 tall, its pivot at the middle of its foot.
    std::vector<std::shared_ptr<engine::Sprite>> glassSkins;
    std::shared_ptr<engine::Sprite> spout;  // the pipe, its mouth at the origin, pointing down
    std::shared_ptr<engine::Sprite> spoutBand;
    std::shared_ptr<engine::Sprite> stream;
    std::shared_ptr<engine::Sprite> pen;  // its tip at the origin
    std::shared_ptr<engine::Sprite> background;
};

const GlassArt& Art();

}  // namespace glass
