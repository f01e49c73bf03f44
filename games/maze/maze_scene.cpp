// The maze game in a scene: the controllers with their tuning, the board with its picture,
// border and ball, and the "Amaze" scene that is loaded over the main scene (or alone).
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_root.h"
#include "games/common/mini_game_content.h"
#include "games/maze/amaze_ball.h"
#include "games/maze/amaze_ball_settings.h"
#include "games/maze/amaze_level.h"
#include "games/maze/amaze_level_controller.h"
#include "games/maze/amaze_main_controller.h"
#include "games/maze/maze_content.h"
#include "games/maze/maze_screen.h"

namespace maze {
namespace {

using engine::Object;

// The layout in maze_screen.cpp is worked out with its own height of 1280, so the two values must
// stay equal or the board and buttons land in the wrong places.
constexpr int kUiHeight = 1280;

// A particle system drawn as part of the UI, simulated where it is emitted, in UI units.
engine::ParticleSystem* AddUiParticles(Object& object, const MazeArt& art, int depth) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->main.simulationSpace = engine::ParticleSpace::World;
    auto* widget = object.AddComponent<engine::UIParticles>();
    widget->texture = art.dot;
    widget->depth = depth;
    widget->size = glm::vec2(0.0f);
    return particles;
}

// ---- the level templates ---------------------------------------------------------------------

void RegisterLevelTemplates(engine::World& world, const LevelTable& table) {
    for (const LevelTemplate& level : table.levels) {
        // The lambda captures the level by value, so each template keeps its own copy and does not
        // depend on the table it was registered from.
        world.resources().RegisterTemplate(level.name(), [level](Object& root) {
            auto* copy = root.AddComponent<Amaze_Level>();
            copy->sizeX = level.sizeX;
            copy->sizeY = level.sizeY;
            copy->startX = level.startX;
            copy->startY = level.startY;
            // The copy is indexed column first, [x][y], while the table is stored row by row. The
            // columns get their full size here because the loops below assign by index. With sizeX
            // 5, cell (2, 3) is read from 2 + 3 * 5 = 17 and lands in tempCells[2][3].
            copy->tempCells.assign(static_cast<size_t>(level.sizeX),
                                   std::vector<Amaze_CellState>(static_cast<size_t>(level.sizeY)));
            for (int y = 0; y < level.sizeY; ++y) {
                for (int x = 0; x < level.sizeX; ++x) {
                    copy->tempCells[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                        level.cells[static_cast<size_t>(x + y * level.sizeX)];
                }
            }
            // Comes last, when the sizes, the start and every cell are in place.
            copy->Save();
        });
    }
}

// ---- the board and the ball ------------------------------------------------------------------

Amaze_Ball* BuildBall(Object& board, const MazeArt& art) {
    // The outer object carries the position tween, the trail and the sound; the picture and its
    // scale tween sit on the child "Model". Stretching the picture therefore leaves the trail
    // unscaled.
    Object* object = board.CreateChild("Ball");
    auto* ball = object->AddComponent<Amaze_Ball>();
    ball->baseSize = 0.78f;
    ball->stretchMultiplier = 1.18f;
    ball->moveDuration = 0.08f;
    auto* move = object->AddComponent<engine::TweenPosition>();
    // Scaled time: a full-screen advert stops the ball where it is.
    move->ignoreTimeScale = false;
    // Off until a move is started, so the new ball stays where it is placed.
    move->SetEnabled(false);
    ball->moveTween = move;

    Object* trail = object->CreateChild("Trail");
    engine::ParticleSystem* fly = AddUiParticles(*trail, art, 3);
    fly->main.startLifetime = engine::MinMaxCurve(0.3f);
    // Without a speed of their own the particles stay where the ball dropped them, and its
    // movement draws the trail. At 90 a second, each living 0.3 s, about 27 are alive at once.
    fly->main.startSpeed = engine::MinMaxCurve(0.0f);
    fly->main.startSize = engine::MinMaxCurve(26.0f);
    fly->emission.rateOverTime = engine::MinMaxCurve(90.0f);
    // No trail until the ball is set moving; the emitter is switched on through particleMove.
    fly->emission.enabled = false;
    fly->shape.enabled = false;
    fly->sizeOverLifetime.enabled = true;
    fly->colorOverLifetime.enabled = true;
    fly->colorOverLifetime.color =
        engine::Gradient(glm::vec4(1.0f, 1.0f, 1.0f, 0.8f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    ball->particleMove = fly;

    Object* model = object->CreateChild("Model");
    // Scale zero keeps the ball invisible until it is first given a size.
    model->transform().SetLocalScale(glm::vec3(0.0f));
    auto* picture = model->AddComponent<engine::SpriteWidget>();
    // The picture is one unit wide, so the model's scale is directly its size in board pixels, as
    // BallScale returns it: a scale of 30 draws it 30 wide.
    picture->size = glm::vec2(1.0f);
    picture->depth = 4;
    ball->ballSprite = picture;
    auto* squash = model->AddComponent<engine::TweenScale>();
    squash->duration = 0.1f;
    squash->ignoreTimeScale = false;
    squash->SetEnabled(false);
    ball->tweenScale = squash;
    ball->model = model;

    ball->soundMove = minigame::AddSound(*object, "Rolling", "roll_loop");
    // A roll has no fixed length, so the sound repeats until it is stopped.
    ball->soundMove->SetLoop(true);
    return ball;
}

// The board: its picture with the border over it and the ball, centred on `board`.
void BuildBoard(Object& board, Amaze_LevelController& level, const MazeContent& content) {
    auto* picture = board.CreateChild("Picture")->AddComponent<engine::TextureWidget>();
    // The depths stack the board from back to front: picture 1, border 2, trail 3, ball 4.
    picture->depth = 1;
    level.gameSpriteUI = picture;

    auto* border = board.CreateChild("Border")->AddComponent<engine::SpriteWidget>();
    // The same size as the mask texture, so one mask pixel covers one board pixel and bars
    // computed in board pixels need no scaling.
    border->size = glm::vec2(static_cast<float>(kMaskWidth), static_cast<float>(kMaskHeight));
    border->depth = 2;
    // Bilinear, so the bars' edges are soft where the board is drawn larger than the mask.
    level.borderMask = engine::Texture2D::Create(kMaskWidth, kMaskHeight);
    level.borderMask->name = "Amaze_BorderMask";
    // The widget and the level controller share this one texture, so the bars the controller draws
    // decide where the border shows.
    border->mask = level.borderMask;
    level.borderSpriteUI = border;
    level.borderSprites = content.art->borders;
}

// Puts the settings, the level controller and the main controller on one object and links them.
// The settings come first because both controllers point to them; the ball must already exist.
void BuildControllers(Object& controller, const MazeContent& content, Amaze_Ball& ball,
                      MazeScreen& screen) {
    auto* settings = controller.AddComponent<Amaze_BallSettings>();
    // The art is read with the skin's own index, so art->balls needs an entry for each skin in the
    // same order. RegisterMaze makes both from one skin table.
    for (size_t s = 0; s < content.skins.size(); ++s) {
        BallSetting& skin = settings->ballSettings.emplace_back();
        skin.isRotate = content.skins[s].isRotate;
        skin.sprites = content.art->balls[s];
        skin.colors = content.skins[s].colors;
        skin.brightColors = content.skins[s].brightColors;
    }
    settings->backGroundColors = content.board.backgroundColors;

    auto* level = controller.AddComponent<Amaze_LevelController>();
    level->ballSettings = settings;
    level->colorFloor = content.board.floor;
    level->colorCell_Floor = content.board.floorOutline;
    level->maxBackGoundSimilarity = content.board.maxBackGoundSimilarity;
    level->squareSize = kSquareSize;

    auto* game = controller.AddComponent<Amaze_MainController>();
    game->minLevelRandom = content.levels.minLevelRandom;
    game->maxlevelRandom = content.levels.maxlevelRandom;
    game->levelController = level;
    game->ballSettings = settings;
    game->ball = &ball;
    // The two controllers point to each other, so this link has to wait until both exist.
    level->mc = game;
    ball.mc = game;
    // Needs both controllers, since it hands them their widgets and binds the buttons to the game.
    WireScreen(controller.world(), screen, *game, *level);
    // The games-menu button of the main scene, away while the game is open.
    game->btnGame = controller.world().Find("Amaze_BtnGame");
    game->fireworksSound = minigame::AddSound(controller, "FireworksSound", "fireworks");
}

// Builds the scene in an order the pieces depend on: the screen supplies the object the ball hangs
// under, the controllers take the ball, and BuildBoard fills in fields of the level controller
// made just before it.
void BuildMazeScene(engine::World& world,
                    const std::function<void(engine::World&)>& servicesWhenAlone) {
    const std::shared_ptr<const MazeContent> content = ContentOf(world);
    // ContentOf has already logged the error; the scene is left empty.
    if (!content) return;
    // The scene being built counts too, so a count of 1 means that no main scene lies under it.
    // The services are then started before any object that may need them is created.
    const bool alone = world.scenes().sceneCount() <= 1;
    if (alone && servicesWhenAlone) servicesWhenAlone(world);
    Object* ui = world.CreateObject("Maze UI");
    ui->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    MazeScreen screen = BuildMazeScreen(world, *ui, *content);
    Amaze_Ball* ball = BuildBall(*screen.board, *content->art);
    Object* controller = world.CreateObject("Amaze");
    BuildControllers(*controller, *content, *ball, screen);
    BuildBoard(*screen.board, *controller->GetComponent<Amaze_LevelController>(), *content);
    // Alone there is nothing to go back to.
    if (alone) screen.close->gameObject().SetActive(false);
}

}  // namespace

// Returns null, with an error in the log, when RegisterMaze has not run. Callers have to check for
// it, as BuildMazeScene and BuildMazeButton do.
std::shared_ptr<const MazeContent> ContentOf(engine::World& world) {
    if (!world.resources().Has<MazeContent>(kContentResource)) {
        engine::log::Error("The maze game was not registered (RegisterMaze)");
        return nullptr;
    }
    return world.resources().Load<MazeContent>(kContentResource);
}

// Has to run before the scene is loaded or the menu button is built, since both fetch their
// content through ContentOf. The three tables are read from dataFolder at once, while the scene
// itself is built only when it is loaded.
void RegisterMaze(engine::World& world, const std::filesystem::path& dataFolder,
                  std::function<void(engine::World&)> servicesWhenAlone) {
    auto content = std::make_shared<MazeContent>();
    content->levels = ReadLevelTable(dataFolder / kLevelTableFile);
    content->skins = ReadSkinTable(dataFolder / kSkinTableFile);
    content->board = ReadBoardTable(dataFolder / kBoardTableFile);
    // The lambda may run long after this function returns, so it holds copies of the tables.
    // Capturing the content pointer instead would form a cycle, as the content owns the art.
    content->art = minigame::MadeOnFirstUse<MazeArt>(
        [skins = content->skins, board = content->board] { return MakeMazeArt(skins, board); });
    // Kept apart from the art, so the menu button can show the icon without the art being made.
    content->icon = MakeMazeIcon();
    world.resources().Add<MazeContent>(kContentResource, content);
    RegisterLevelTemplates(world, content->levels);
    // The callback is copied into the lambda because the scene is built after this function has
    // returned.
    world.scenes().Register(kMazeScene, -1, [servicesWhenAlone](engine::World& w, engine::Scene&) {
        BuildMazeScene(w, servicesWhenAlone);
    });
}

}  // namespace maze
