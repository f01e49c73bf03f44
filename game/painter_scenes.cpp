/*
 * Builds the painter and the photo booth, both inside the main scene and as scenes of their own. A
 * scene of its own makes the texts, the sound player and a UI root, then the painter or the booth,
 * and last a component whose Start opens the screen and then removes itself. The two painter
 * scenes share one builder and differ only in the mixingGame flag that is handed on to
 * OpenPainter.
 */
#include "game/painter_scenes.h"

#include "catalogue/optim_mode3.h"
#include "core/language_texts.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_root.h"
#include "paint_photo/game_script_photo.h"
#include "paint_photo/painter_game.h"
#include "paint_photo/painter_scene.h"
#include "paint_photo/photo_booth_scene.h"
#include "services/sound_player.h"
#include "slime/slime_kind_table.h"
#include "slime/slime_mesh_recipe.h"
#include "slime/slime_scene.h"

namespace game {
namespace {

constexpr int kUiHeight = 1280;

// The scene's painter opens once every component has woken.
class OpenPainterAtStart : public engine::Component {
public:
    // Both fields are set after AddComponent returns, so they are read in Start and not on waking.
    bool mixingGame = false;
    engine::Handle<engine::Object> slime;
    void Start() override {
        paint_photo::PainterGame* painter = paint_photo::PainterGame::Instance();
        if (painter && slime) {
            // The slime takes the painter's material before the painter opens. A slime without a
            // skinned renderer keeps its own, and the painter opens all the same.
            if (auto* renderer = slime->GetComponent<engine::SkinnedMeshRenderer>())
                renderer->SetSharedMaterial(painter->PaintingMaterial());
            painter->OpenPainter(mixingGame);
        }
        // There is one attempt: the component goes even when it found no painter or no slime.
        world().Destroy(this);
    }
};

void BuildPainterScene(engine::World& world, bool mixingGame) {
    core::BuildLanguageTexts(world);
    services::CreateSoundPlayer(world);
    // Starts in the painting kind, because the canvas made below is sized to that kind's sheet.
    engine::Object* slime = slime::BuildSlime(world, {.startKind = slime::kPaintingSlimeKind});
    engine::Object* ui = world.CreateObject("UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    BuildPainterOnSlime(world, *ui, *slime);
    auto* opener = world.CreateObject("OpenPainter")->AddComponent<OpenPainterAtStart>();
    opener->mixingGame = mixingGame;
    opener->slime = slime;
}

class OpenPhotoPanelAtStart : public engine::Component {
public:
    void Start() override {
        if (auto* booth = paint_photo::GameScript_Photo::Instance()) booth->OpenPhotoPanel();
        world().Destroy(this);
    }
};

void BuildPhotoBoothScene(engine::World& world) {
    core::BuildLanguageTexts(world);
    services::CreateSoundPlayer(world);
    // Unlike BuildPainterScene, this builder makes a camera itself, with a plain colour behind the
    // panel.
    engine::Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.96f, 0.88f, 0.93f, 1.0f};
    engine::Object* ui = world.CreateObject("UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    paint_photo::BuildPhotoBooth(world, *ui);
    world.CreateObject("OpenPhotoPanel")->AddComponent<OpenPhotoPanelAtStart>();
}

// The mixing game's colours are a catalogue page of colours: the catalogue's loader fills each
// row, a colour a description, with no locks.
core::PageLoaderApi* AddColourLoader(engine::UIGrid& grid, const paint_photo::ColourRow& row) {
    auto* loader = grid.gameObject().AddComponent<catalogue::Optim_Mode3>();
    loader->gridItems = &grid;
    loader->buttonTemplate = row.buttonTemplate;
    // Cells are square and fill a line before the next one starts: with perLine at 4, the sixth
    // colour is the second cell of the second line.
    loader->gridItemsSettings = {.positionGrid = row.firstCell,
                                 .arrangement = engine::GridArrangement::Horizontal,
                                 .cellWidth = row.cell,
                                 .cellHeight = row.cell,
                                 .rowLimit = row.perLine};
    // Descriptions are added in the row's order, so a colour's place in info is its place in the
    // row; an empty row leaves info empty.
    for (const glm::vec4& colour : row.colours) {
        catalogue::OptimItemInfo_Mode3 description;
        description.IsEnableLockItem = false;
        description.color = colour;
        description.type = row.type;
        loader->info.push_back(description);
    }
    return loader;
}

}  // namespace

void BuildPhotoBoothInMainScene(engine::World& world, engine::Object& uiRoot) {
    paint_photo::BuildPhotoBooth(world, uiRoot);
}

paint_photo::PainterGame* BuildPainterOnSlime(engine::World& world, engine::Object& uiRoot,
                                              engine::Object& slime) {
    // The canvas covers the painting kind's sheet, whose UVs run across its whole extent.
    glm::vec2 sheet{1, 1};
    // The recipes are read again for each painter built. The sheet stays 1 by 1 when no recipe is
    // a ScreenSheet, and the last one counts if there are several. The recipe's depth becomes the
    // quad's height: 6 wide and 8 deep gives a quad of 6 by 8.
    for (const slime::SlimeMeshRecipe& r :
         slime::LoadSlimeMeshRecipes(engine::DataFile("slime_meshes.json").string())) {
        if (r.shape == slime::SlimeShape::ScreenSheet) sheet = {r.width, r.depth};
    }
    // The painter gets the loader as a function, which takes a grid and its row of colours and
    // returns the catalogue's loader through the core interface.
    return paint_photo::BuildPainter(
        world, uiRoot,
        {.surfaceParent = &slime, .quadSize = sheet, .addColourLoader = AddColourLoader});
}

void RegisterPainterScenes(engine::World& world) {
    world.scenes().Register(kPainterScene, -1,
                            [](engine::World& w, engine::Scene&) { BuildPainterScene(w, false); });
    world.scenes().Register(kMixingGameScene, -1,
                            [](engine::World& w, engine::Scene&) { BuildPainterScene(w, true); });
    world.scenes().Register(kPhotoBoothScene, -1,
                            [](engine::World& w, engine::Scene&) { BuildPhotoBoothScene(w); });
}

}  // namespace game
