#include "game/painter_scenes.h"

#include "core/language_texts.h"
#include "engine/core/world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/ui_root.h"
#include "paint_photo/painter_game.h"
#include "paint_photo/painter_scene.h"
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
    bool mixingGame = false;
    engine::Handle<engine::Object> slime;
    void Start() override {
        paint_photo::PainterGame* painter = paint_photo::PainterGame::Instance();
        if (painter && slime) {
            if (auto* renderer = slime->GetComponent<engine::SkinnedMeshRenderer>())
                renderer->SetSharedMaterial(painter->PaintingMaterial());
            painter->OpenPainter(mixingGame);
        }
        world().Destroy(this);
    }
};

void BuildPainterScene(engine::World& world, bool mixingGame) {
    core::BuildLanguageTexts(world);
    services::CreateSoundPlayer(world);
    engine::Object* slime = slime::BuildSlime(world, {.startKind = slime::kPaintingSlimeKind});
    engine::Object* ui = world.CreateObject("UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    BuildPainterOnSlime(world, *ui, *slime);
    auto* opener = world.CreateObject("OpenPainter")->AddComponent<OpenPainterAtStart>();
    opener->mixingGame = mixingGame;
    opener->slime = slime;
}

}  // namespace

paint_photo::PainterGame* BuildPainterOnSlime(engine::World& world, engine::Object& uiRoot,
                                              engine::Object& slime) {
    // The canvas covers the painting kind's sheet, whose UVs run across its whole extent.
    glm::vec2 sheet{1, 1};
    for (const slime::SlimeMeshRecipe& r :
         slime::LoadSlimeMeshRecipes(engine::DataFile("slime_meshes.json").string())) {
        if (r.shape == slime::SlimeShape::ScreenSheet) sheet = {r.width, r.depth};
    }
    return paint_photo::BuildPainter(world, uiRoot, {.surfaceParent = &slime, .quadSize = sheet});
}

void RegisterPainterScenes(engine::World& world) {
    world.scenes().Register(kPainterScene, -1,
                            [](engine::World& w, engine::Scene&) { BuildPainterScene(w, false); });
    world.scenes().Register(kMixingGameScene, -1,
                            [](engine::World& w, engine::Scene&) { BuildPainterScene(w, true); });
}

}  // namespace game
