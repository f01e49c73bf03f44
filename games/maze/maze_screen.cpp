#include "games/maze/maze_screen.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "core/language_texts.h"
#include "core/rewarded_ads_checker.h"
#include "core/ui_kit.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_particles.h"
#include "games/common/mini_game_windows.h"
#include "games/maze/amaze_btn_game.h"
#include "games/maze/amaze_level_controller.h"
#include "games/maze/amaze_main_controller.h"
#include "games/maze/amaze_tbi.h"
#include "games/maze/maze_content.h"
#include "games/maze/maze_rules.h"

namespace maze {
namespace {

using engine::Object;

constexpr int kGamePanelDepth = 45;  // over the play screen, under the coin bar
// Over the frame's win window (70): the fireworks, and the close control, since the game can be
// left from the win window.
constexpr int kFireworksPanelDepth = 72;
constexpr int kClosePanelDepth = 75;
// Room kept above the board for the coin bar and the level badge, and below it for the skip
// button over the strip a banner advert takes at the bottom of the screen.
constexpr float kTopReserve = 225.0f;
constexpr float kBottomReserve = 215.0f;
constexpr float kBannerStrip = 100.0f;
constexpr float kBottomButtonY = kBannerStrip + (kBottomReserve - kBannerStrip) / 2;
constexpr float kTopControlsY = 180.0f;  // from the top, beside the coin bar's second row
constexpr float kUiHeight = 1280.0f;

// The UI is 1280 high; its width follows the screen's shape.
float UiWidth(engine::World& world) {
    const glm::ivec2 screen = world.screenSize();
    return screen.y > 0 ? kUiHeight * static_cast<float>(screen.x) / static_cast<float>(screen.y)
                        : 720.0f;
}

void BuildBoardPlace(engine::World& world, Object& layer, MazeScreen& screen) {
    const float height = kUiHeight - kTopReserve - kBottomReserve;
    const float scale = std::min(height / static_cast<float>(kMaskHeight),
                                 (UiWidth(world) - 24.0f) / static_cast<float>(kMaskWidth));
    Object* place = layer.CreateChild("Board");
    auto* frame = place->AddComponent<engine::Widget>();
    frame->size =
        glm::vec2(static_cast<float>(kMaskWidth), static_cast<float>(kMaskHeight)) * scale;
    core::PinToSafeArea(*frame, {0.5f, 0.0f}, {0.0f, kBottomReserve + height / 2});
    Object* board = place->CreateChild("Scaled");
    board->transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    screen.board = board;
}

void BuildControls(Object& layer, MazeScreen& screen) {
    engine::SpriteWidget* badge =
        core::AddPicture(layer, "LevelBadge", "panel_dark", {0, 0}, {200, 84}, 10);
    core::PinToSafeArea(*badge, {0.5f, 1.0f}, {0.0f, -kTopControlsY});
    screen.level = core::AddText(badge->gameObject(), "Level", "1", {0, 2}, {170, 70}, 46, 11,
                                 glm::vec4(1.0f));

    // The button and the loading indicator that stands in its place share one holder, which
    // the game shows at a level's start and hides at the win.
    Object* holder = layer.CreateChild("SkipLevel");
    auto* place = holder->AddComponent<engine::Widget>();
    place->size = {330, 96};
    core::PinToSafeArea(*place, {0.5f, 0.0f}, {0.0f, kBottomButtonY});
    engine::Button* skip =
        core::AddButton(*holder, "BtnSkipLevel", "button_orange", {0, 0}, {330, 96}, 10);
    core::AddPicture(skip->gameObject(), "Video", "icon_video", {-110, 4}, {62, 62}, 11);
    core::AddText(skip->gameObject(), "Text", core::TextOr("Maze_Skip", "Skip level"), {40, 4},
                  {210, 60}, 38, 11, glm::vec4(1.0f));
    screen.skip = skip;
    screen.skipHolder = holder;
    auto* video = skip->gameObject().AddComponent<Amaze_TBI>();
    video->itemIndex = 1201;
    // Offered on every level: the skip costs a whole video, which is its own limit.
    video->timeBetweenOperations = 0.0f;
    video->available = true;
    screen.skipVideo = video;
    core::AddVideoLoading(*skip, core::UiPicture(layer.world(), "button_grey"), glm::vec4(1.0f),
                          core::TextOr("Video_Loading", "Video loading…"));
}

void BuildCloseControl(Object& uiRoot, MazeScreen& screen) {
    Object* layer = core::AddLayer(uiRoot, "CloseControl", kClosePanelDepth, false);
    engine::Button* close = core::AddButton(*layer, "Close", "icon_close", {0, 0}, {84, 84}, 10);
    core::PinToSafeArea(*close->target, {0.0f, 1.0f}, {64.0f, -kTopControlsY});
    screen.close = close;
}

// Three fireworks bursting one after the other over the board.
void BuildFireworks(Object& uiRoot, MazeScreen& screen, const MazeArt& art) {
    Object* layer = core::AddLayer(uiRoot, "Fireworks", kFireworksPanelDepth, false);
    const struct {
        glm::vec2 at;
        float delay;
        glm::vec4 from, to;
    } bursts[] = {
        {{-170.0f, 330.0f}, 0.0f, {1.0f, 0.35f, 0.6f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}},
        {{180.0f, 420.0f}, 0.3f, {0.35f, 0.85f, 1.0f, 1.0f}, {0.8f, 0.5f, 1.0f, 1.0f}},
        {{20.0f, 120.0f}, 0.6f, {0.5f, 1.0f, 0.55f, 1.0f}, {1.0f, 0.95f, 0.45f, 1.0f}},
    };
    for (size_t i = 0; i < std::size(bursts); ++i) {
        Object* rocket = layer->CreateChild("Burst" + std::to_string(i));
        rocket->transform().SetLocalPosition(glm::vec3(bursts[i].at, 0.0f));
        auto* burst = rocket->AddComponent<engine::ParticleSystem>();
        burst->main.simulationSpace = engine::ParticleSpace::World;
        burst->main.looping = false;
        burst->main.playOnAwake = false;
        burst->main.duration = 2.5f;
        burst->main.startLifetime = engine::MinMaxCurve::Between(0.8f, 1.3f);
        burst->main.startSpeed = engine::MinMaxCurve::Between(110.0f, 280.0f);
        burst->main.startSize = engine::MinMaxCurve::Between(12.0f, 24.0f);
        burst->main.startColor = engine::MinMaxGradient::Between(bursts[i].from, bursts[i].to);
        // UI units are pixels: a slow fall of about 150 pixels a second each second.
        burst->main.gravityModifier = 15.0f;
        burst->emission.rateOverTime = engine::MinMaxCurve(0.0f);
        burst->emission.bursts = {engine::ParticleBurst{bursts[i].delay, 80, 80, 1, 0.01f}};
        burst->shape.shape = engine::ParticleShape::Circle;
        burst->shape.radius = 8.0f;
        burst->sizeOverLifetime.enabled = true;
        burst->colorOverLifetime.enabled = true;
        burst->colorOverLifetime.color =
            engine::Gradient(glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
        auto* widget = rocket->AddComponent<engine::UIParticles>();
        widget->texture = art.dot;
        widget->size = glm::vec2(0.0f);
        screen.fireworks.push_back(burst);
    }
}

}  // namespace

MazeScreen BuildMazeScreen(engine::World& world, engine::Object& uiRoot,
                           const MazeContent& content) {
    MazeScreen screen;
    Object* layer = core::AddLayer(uiRoot, "MazeGame", kGamePanelDepth, false);
    screen.root = layer;
    screen.background =
        core::AddPicture(*layer, "Background", engine::Sprite::White(), {0, 0}, {100, 100}, 0);
    core::StretchOverScreen(*screen.background);
    BuildBoardPlace(world, *layer, screen);
    BuildControls(*layer, screen);
    BuildFireworks(uiRoot, screen, *content.art);
    BuildCloseControl(uiRoot, screen);
    return screen;
}

void WireScreen(engine::World& world, const MazeScreen& screen, Amaze_MainController& game,
                Amaze_LevelController& level) {
    level.backGoundUI = screen.background;
    game.currentLevelLabelUI = screen.level;
    game.btnSkipLevel = screen.skipHolder;
    for (engine::ParticleSystem* fireworks : screen.fireworks) {
        game.fireworksParticles.push_back(fireworks);
    }
    core::OnClick(*screen.close, game, [&game] { game.BtnClose(); });
    engine::Handle<Amaze_TBI> video = screen.skipVideo;
    core::OnClick(*screen.skip, game, [video] {
        if (video) video->OnClick();
    });

    // The label over the board and the next-level button under it, where the skip button was.
    minigame::WindowStyle style;
    style.panel = core::UiPicture(world, "button_green");
    style.disc = style.panel;
    style.videoIcon = core::UiPicture(world, "icon_video");
    style.go = glm::vec4(1.0f);
    style.labelAt = {0.0f, kUiHeight / 2 - kTopReserve - 70.0f};
    style.buttonAt = {0.0f, -kUiHeight / 2 + kBottomButtonY};
    minigame::WindowTexts texts;
    texts.nextLevel = core::TextOr("Maze_NextLevel", "Next level");
    // The maze has no way to lose, so its lose window and second chance never show.
    minigame::BuildResultWindows(*screen.root->parent(), game, style, texts,
                                 {[&game] { game.BtnPlayAfterWin(); }, {}, {}});
}

engine::Object* BuildMazeButton(engine::World& world, engine::Object& parent) {
    const std::shared_ptr<const MazeContent> content = ContentOf(world);
    if (!content) return nullptr;
    engine::Button* button = core::AddButton(parent, "Amaze_BtnGame", content->icon, {0, 0},
                                             glm::vec2(124.0f), 20, glm::vec4(1.0f));
    // Over the slime's top left, under the bonus button: the sides and the bottom row are the
    // other games'.
    core::PinToSafeArea(*button->target, {0.0f, 1.0f}, {215.0f, -262.0f});
    core::AddText(button->gameObject(), "Caption", core::TextOr("Maze_Title", "Maze"), {0, -84},
                  {140, 36}, 26, 21, glm::vec4(0.16f, 0.17f, 0.24f, 0.85f));
    button->gameObject().AddComponent<Amaze_BtnGame>();
    return &button->gameObject();
}

}  // namespace maze
