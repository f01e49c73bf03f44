/*
 * Loads a level and draws everything the player sees of its board. Init settles the colours,
 * replaces the previous level with a copy of the chosen template, then builds the border mask and
 * the board texture from the layout. During play the ball calls PaintBlock for each cell it
 * reaches, which redraws that square, counts down the unpainted floor and reports the win. The
 * level's cells are the shared state, and the textures are drawn from them.
 */
#include "games/maze/amaze_level_controller.h"

#include <string>

#include "core/stored_values.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "games/maze/amaze_ball_settings.h"
#include "games/maze/amaze_level.h"
#include "games/maze/amaze_main_controller.h"
#include "games/maze/maze_level_table.h"
#include "games/maze/maze_random.h"

namespace maze {

// ---- choosing and loading --------------------------------------------------------------------

void Amaze_LevelController::Init(int levelNumber) {
    // Colours come first because GenerateGameSprite draws the whole board with them.
    UpdateColors();
    if (borderSpriteUI && !borderSprites.empty()) {
        borderSpriteUI->sprite = borderSprites[static_cast<size_t>(
            WrapIndex(levelNumber, static_cast<int>(borderSprites.size())))];
    }
    if (level) {
        // Switching the old level off hides it at once, whenever its destruction takes effect.
        level->gameObject().SetActive(false);
        world().Destroy(&level->gameObject());
    }
    // If no template can be loaded below, level stays empty and the drawing and painting methods
    // do nothing.
    level.reset();

    // The upper bound is exclusive: the fallback values 50 and 100 make a pool of levels 50 to 99.
    const int minRandom = mc ? mc->minLevelRandom : 50;
    const int maxRandom = mc ? mc->maxlevelRandom : 100;
    engine::KeyValueStore& store = world().store();
    const int stored = core::ReadStoredInt(store, kRandomLevelKey).value_or(kNoRandomLevel);
    const LevelChoice choice =
        ChooseLevel(levelNumber, minRandom, maxRandom, stored, Random(world()));
    if (choice.redrawn) {
        engine::log::Warning(std::string(kRandomLevelKey) + ": stored level " +
                             std::to_string(stored) + " is not in the random pool " +
                             std::to_string(minRandom) + " to " + std::to_string(maxRandom - 1) +
                             "; drew level " + std::to_string(choice.templateNumber));
    }
    // The store is written only when the choice changed the remembered level.
    if (choice.storedRandomLevel != stored) store.SetInt(kRandomLevelKey, choice.storedRandomLevel);

    Amaze_Level* played = InstantiateLevel(choice.templateNumber);
    playedLevel_ = choice.templateNumber;
    // Level 1 is the last resort, so when it was itself the choice there is no second try.
    if (!played && choice.templateNumber != 1) {
        engine::log::Error("The maze has no level \"" + std::string(kLevelTemplatePrefix) +
                           std::to_string(choice.templateNumber) + "\"; playing level 1");
        played = InstantiateLevel(1);
        playedLevel_ = 1;
    }
    if (!played) return;
    level = played;
    GenerateBorderMask();
    GenerateGameSprite();
}

// Null when the template is missing or its copy carries no Amaze_Level; Init answers both by
// trying level 1. The copy becomes a child of this controller's object.
Amaze_Level* Amaze_LevelController::InstantiateLevel(int number) {
    const std::string path = kLevelTemplatePrefix + std::to_string(number);
    if (!world().resources().FindTemplate(path)) return nullptr;
    engine::Object* copy = world().Instantiate(path, &gameObject());
    return copy ? copy->GetComponent<Amaze_Level>() : nullptr;
}

// Shows a level the caller already has. Colours, playedLevel_ and any level held before are left
// as they are.
void Amaze_LevelController::Init(Amaze_Level& given) {
    level = &given;
    GenerateBorderMask();
    GenerateGameSprite();
}

// ---- colours ---------------------------------------------------------------------------------

void Amaze_LevelController::UpdateColors() {
    if (ballSettings) {
        colorFloorPainted = ballSettings->GetCurrent_Color();
        colorWall = ballSettings->curBackGroundColor;
    }
    // Has to follow the two colours it compares and precede the background picture, since it may
    // replace colorWall.
    CheckBackGoundColor(0);
    if (backGoundUI) backGoundUI->color = colorWall;
    colorCell_FloorPainted = PaintedOutline(colorFloorPainted);
}

// Redraws the background until it differs enough from the paint. The limit ends the search when
// the list has no suitable colour, and the last draw is kept unchecked. A higher countFail leaves
// fewer tries.
void Amaze_LevelController::CheckBackGoundColor(int countFail) {
    if (!ballSettings) return;
    for (int redraw = countFail; redraw < kMaxBackgroundRedraws; ++redraw) {
        if (ColorDistance(colorWall, colorFloorPainted) > maxBackGoundSimilarity) return;
        ballSettings->SetBackGroundColor(Random(world()).Range(0, 100));
        colorWall = ballSettings->curBackGroundColor;
    }
}

BoardColors Amaze_LevelController::boardColors() const {
    return {colorWall, colorFloor, colorFloorPainted, colorCell_Floor, colorCell_FloorPainted};
}

// ---- the border mask -------------------------------------------------------------------------

void Amaze_LevelController::GenerateBorderMask() {
    if (!borderMask || !level) return;
    borderMask->Resize(kMaskWidth, kMaskHeight);
    // The mask texture is reused between levels, so the previous level's bars must be cleared
    // first.
    borderMask->Fill(glm::vec4(0.0f));
    // The ball's Init reads _size for its own scale and steps, so the mask has to be built before
    // the ball is placed.
    _size = CellPixels(level->sizeX);
    offsetY = MaskOffsetY(_size, level->sizeY);
    for (const MaskBar& bar : BorderMaskBars(level->grid(), _size)) {
        BorderMask_SetPixels(bar.centerX, bar.centerY, bar.sizeX, bar.sizeY);
    }
    borderMask->Apply();
}

void Amaze_LevelController::BorderMask_SetPixels(float centerX, float centerY, float sizeX,
                                                 float sizeY) {
    // Both ends of the span are inclusive, and a span whose last index lies below its first draws
    // nothing.
    const PixelSpan span =
        BarPixels({centerX, centerY, sizeX, sizeY}, offsetY, borderMask->height());
    for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        for (int row = span.firstRow; row <= span.lastRow; ++row) {
            borderMask->SetPixel(column, row, glm::vec4(1.0f));
        }
    }
}

// ---- the board picture -----------------------------------------------------------------------

void Amaze_LevelController::GenerateGameSprite() {
    if (!level) return;
    // Each cell gets a square of squareSize pixels a side, so a cell's pixel origin is its
    // coordinates times squareSize.
    gameSprite = engine::Texture2D::Create(level->sizeX * squareSize, level->sizeY * squareSize);
    if (!gameSprite) return;
    gameSprite->name = "Amaze_Board";
    gameSprite->filterMode = engine::FilterMode::Point;
    gameSprite->wrapMode = engine::WrapMode::Clamp;
    const Grid grid = level->grid();
    for (int y = 0; y < level->sizeY; ++y) {
        for (int x = 0; x < level->sizeX; ++x) {
            GameSprite_DrawSquare(x * squareSize, y * squareSize, squareSize, squareSize,
                                  grid.IsFloor({x, y}) ? colorFloor : colorWall);
        }
    }
    gameSprite->Apply();
    if (gameSpriteUI) {
        gameSpriteUI->texture = gameSprite;
        const float aspect =
            static_cast<float>(gameSprite->width()) / static_cast<float>(gameSprite->height());
        // The width is fixed and the height follows the board's shape: 10 by 5 cells give an
        // aspect of 2 and a height of half kBoardWidth.
        gameSpriteUI->size = {kBoardWidth, kBoardWidth / aspect};
    }
}

void Amaze_LevelController::GameSprite_DrawSquare(int x0, int y0, int w, int h,
                                                  const glm::vec4& color) {
    const BoardColors colors = boardColors();
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
            const std::optional<glm::vec4> pixel = SquarePixel(i, j, w, h, color, colors);
            // A pixel without a colour is left as it was, also when PaintBlock draws over an
            // existing square.
            if (!pixel) continue;
            const glm::ivec2 at = SquarePixelPosition(x0, y0, i, j, gameSprite->height());
            gameSprite->SetPixel(at.x, at.y, *pixel);
        }
    }
}

// ---- painting --------------------------------------------------------------------------------

bool Amaze_LevelController::PaintBlock(int x, int y) {
    // The bounds check must come before the index below: on a board 5 wide, x = 5, y = 0 would
    // otherwise land on cell (0, 1).
    if (!level || !level->grid().Inside({x, y})) return false;
    Amaze_CellState& cell = level->cells[static_cast<size_t>(x + y * level->sizeX)];
    if (cell == Amaze_CellState::Wall) return false;
    // Only fresh floor lowers the count, so rolling over painted cells again cannot bring the win
    // early. With one cell left the count goes from 1 to 0 and the win is reported.
    if (cell == Amaze_CellState::Floor) {
        --level->countFloor;
        // The win is reported before the last square is drawn and marked. cell refers into
        // level->cells and is written afterwards, so GameOverWin must leave this level and its
        // cells in place.
        if (level->countFloor <= 0 && mc) mc->GameOverWin();
    }
    if (gameSprite) {
        GameSprite_DrawSquare(x * squareSize, y * squareSize, squareSize, squareSize,
                              colorFloorPainted);
        gameSprite->Apply();
    }
    cell = Amaze_CellState::FloorPainted;
    // True also for a cell that was already painted; false means a wall, a cell off the board or
    // no level.
    return true;
}

}  // namespace maze
