#pragma once
// The glass game's screen: the top strip with its buttons and the ink bar, the countdown, the
// win panel, the first level's tutorial, the black screen of the fades.
namespace engine {
class World;
}

namespace glass {

class HG_Controller;
class HG_Draw;

void BuildGlassScreen(engine::World& world, HG_Controller& controller, HG_Draw& draw);

}  // namespace glass
