#pragma once
// The board: which level is played, its picture (a texture of squares, walls solid and floor
// outlined), the border mask that shows the border graphic along every edge of the floor, the
// colours of the level, and the painting of one cell.
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/maze/maze_rules.h"

namespace engine {
class Sprite;
class SpriteWidget;
class Texture2D;
class TextureWidget;
}  // namespace engine

namespace maze {

class Amaze_BallSettings;
class Amaze_Level;
class Amaze_MainController;

class Amaze_LevelController : public engine::Component {
public:
    static constexpr const char* kRandomLevelKey = "Amaze_CurrentRandomLevel";

    engine::Handle<Amaze_MainController> mc;
    engine::Handle<Amaze_BallSettings> ballSettings;
    // The level being played: a fresh copy of its template, a child of the controller.
    engine::Handle<Amaze_Level> level;
    float _size = 0;  // board pixels per cell
    // The scene's mask texture, drawn again for every level (white: the border shows).
    std::shared_ptr<engine::Texture2D> borderMask;
    std::shared_ptr<engine::Texture2D> gameSprite;
    glm::vec4 colorWall{0.2f, 0.25f, 0.45f, 1.0f};
    glm::vec4 colorFloor{0.96f, 0.95f, 0.92f, 1.0f};
    glm::vec4 colorFloorPainted{1.0f};
    glm::vec4 colorCell_Floor{0.88f, 0.87f, 0.83f, 1.0f};
    glm::vec4 colorCell_FloorPainted{1.0f};
    engine::Handle<engine::TextureWidget> gameSpriteUI;
    engine::Handle<engine::SpriteWidget> backGoundUI;
    engine::Handle<engine::SpriteWidget> borderSpriteUI;
    std::vector<std::shared_ptr<engine::Sprite>> borderSprites;
    int squareSize = kSquareSize;
    float maxBackGoundSimilarity = 0.4f;
    int offsetY = 0;

    // Colours, the level of that number (a drawn one past the fixed levels), mask and picture.
    void Init(int levelNumber);
    // Plays the given level object as it is: only its mask and picture are made.
    void Init(Amaze_Level& given);
    void UpdateColors();
    // Draws other backgrounds while the one drawn is too close to the paint.
    void CheckBackGoundColor(int countFail);
    // Paints the cell; false for a wall. Painting the last unpainted floor cell wins the level.
    bool PaintBlock(int x, int y);

    // The template number being played, after the random pool's substitution.
    int playedLevel() const { return playedLevel_; }
    BoardColors boardColors() const;

private:
    void GenerateBorderMask();
    void BorderMask_SetPixels(float centerX, float centerY, float sizeX, float sizeY);
    void GenerateGameSprite();
    void GameSprite_DrawSquare(int x0, int y0, int w, int h, const glm::vec4& color);
    // The template of that number as a child, or null (logged) when there is none.
    Amaze_Level* InstantiateLevel(int number);

    int playedLevel_ = 0;
};

}  // namespace maze
