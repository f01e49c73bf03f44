/*
 * Assembles the objects, components and links of the play slime and of a small decorative one,
 * then leaves the rest to the components' own start-up. BuildSlime makes the camera, the light,
 * the slime, a settings object holding mesh rows and kinds, and the input object. It puts no mesh
 * on the slime: SlimeSettings does that in Start, after which ActivateSlimeAtStart may start the
 * grid's activation routine. Both builders read one mesh table, generated on first use.
 * BuildMenuSlime does without grid, cloth and settings and takes what it needs from a single mesh
 * row.
 */
#include "slime/slime_scene.h"

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/cloth.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"
#include "engine/render/shader_names.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/data_folder.h"
#include "slime/additional_settings.h"
#include "slime/grid.h"
#include "slime/menu_slime.h"
#include "slime/menu_slime_sound.h"
#include "slime/mesh_deformer.h"
#include "slime/mesh_deformer_input.h"
#include "slime/piano.h"
#include "slime/slime_cloth.h"
#include "slime/slime_kind_table.h"
#include "slime/slime_mesh_factory.h"
#include "slime/slime_settings.h"
#include "slime/vertex_value_helper.h"

namespace slime {
namespace {

// Kinds apply on the first frame (SlimeSettings' first run); this switches the slime on after.
class ActivateSlimeAtStart : public engine::Component {
public:
    // Puts this Start behind SlimeSettings::Start on the same object, which has to give the slime
    // its mesh before the cloth is activated.
    int ExecutionOrder() const override { return 100; }
    void Start() override {
        // The routine is started on the grid rather than on this component, which destroys itself
        // right after.
        if (Grid* grid = Grid::Instance())
            grid->StartRoutine(grid->ClothActivate_Cor(), "ClothActivate");
        world().Destroy(this);
    }
};

// Generated once per run: a scene that is loaded again takes copies.
const std::vector<MeshSettings>& SlimeMeshes() {
    // Filled on the first call. If loading throws, nothing is kept and the next call tries again.
    static const std::vector<MeshSettings> meshes = [] {
        std::vector<MeshSettings> made;
        for (const SlimeMeshRecipe& recipe :
             LoadSlimeMeshRecipes(engine::DataFile("slime_meshes.json").string())) {
            // Table order must be kept, because a kind's meshNumber is an index into this list.
            made.push_back(MakeMeshSettings(recipe));
        }
        return made;
    }();
    return meshes;
}

void AddCameraAndLight(engine::World& world) {
    engine::Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 38;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.96f, 0.88f, 0.93f, 1.0f};
    // Straight down at the slime, which lies in the x-z plane and bulges toward the camera.
    cameraObject->transform().SetPosition({0, 30, 0});
    cameraObject->transform().SetEulerAngles({90, 0, 0});

    engine::Object* lightObject = world.CreateObject("Directional Light");
    auto* light = lightObject->AddComponent<engine::Light>();
    light->intensity = 1.0f;
    light->color = {1.0f, 0.97f, 0.94f, 1.0f};
    lightObject->transform().SetEulerAngles({62, -35, 0});
    engine::RenderRegistry::Of(world).settings.ambientLight = {0.42f, 0.38f, 0.45f, 1.0f};
}

// Makes a new material on each call, so the menu slime can be renamed and recoloured without
// changing the play slime.
std::shared_ptr<engine::Material> SlimeMaterial() {
    auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kSlimeGlossy));
    material->name = "Slime";
    material->SetColor(engine::Material::kColor, {0.93f, 0.42f, 0.72f, 0.92f});
    // A broad highlight that fades out rather than a small burnt-out disc: it runs over a
    // squished patch's slopes instead of breaking on them.
    material->SetFloat("_Glossiness", 0.85f);
    material->SetColor("_SpecColor", {0.6f, 0.6f, 0.6f, 1.0f});
    material->SetColor("_RimColor", {1.0f, 0.8f, 0.92f, 1.0f});
    material->SetFloat("_RimPower", 2.5f);
    material->SetColor("_EnvColor", {1.0f, 0.95f, 1.0f, 0.5f});
    material->SetBlendMode(engine::BlendMode::Fade);
    material->SetRenderQueue(engine::render_queue::kTransparent);
    return material;
}

// The piano's keys: one source each, all playing the same note a semitone apart.
void AddPiano(engine::World& world, engine::Object& slime,
              const std::vector<MeshSettings>& meshes) {
    auto* helper = slime.AddComponent<VertexValueHelper>();
    auto* piano = slime.AddComponent<Piano>();
    // The cloth must already be on the slime, so BuildSlime adds it before it calls AddPiano.
    helper->cloth = slime.GetComponent<engine::Cloth>();
    // The piano mesh's keys carry the distances 1, 2, 3 ... (see the mesh factory).
    for (const MeshSettings& m : meshes) {
        if (m.name != "Piano") continue;
        int keys = 0;
        // The highest distance is the number of keys: distances 0, 1, 2 and 3 give keys = 3 and
        // the values 1, 2, 3. Pinned vertices carry 0 and add no key.
        for (float d : m.cloth_maxDistance) keys = std::max(keys, static_cast<int>(d));
        for (int k = 1; k <= keys; ++k) helper->clothDistanceValues.push_back(k);
        helper->FillArrayValues(m.cloth_maxDistance);
    }
    // If the clip is missing the note is null, but the sources are still made, so piano->sounds
    // keeps one entry per distance value.
    const auto note = world.resources().Has<engine::AudioClip>("Sounds/piano_note")
                          ? world.resources().Load<engine::AudioClip>("Sounds/piano_note")
                          : nullptr;
    // Sources count from 0 and distances from 1: PianoKey_0 goes with distance value 1.
    for (size_t k = 0; k < helper->clothDistanceValues.size(); ++k) {
        auto* source =
            slime.CreateChild("PianoKey_" + std::to_string(k))->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->SetClip(note);
        piano->sounds.push_back({source, false});
    }
    // Starts switched off; AddKinds hands it to the kinds whose effects set IsPiano.
    piano->SetEnabled(false);
}

void AddKinds(engine::World& world, SlimeSettings& settings, Piano* piano) {
    // The loader is given the number of meshes, so settings.meshSettings must be filled before
    // this call.
    const std::vector<SlimeKindRow> kinds =
        LoadSlimeKinds(engine::DataFile("slime_kinds.json").string(),
                       static_cast<int>(settings.meshSettings.size()));
    for (size_t n = 0; n < kinds.size(); ++n) {
        SlimeSetting setting = kinds[n].setting;
        // A kind without effects gets no object and keeps an empty handle, which SetSettings
        // checks for.
        if (kinds[n].effects) {
            engine::Object* o =
                world.CreateObject("Effects_" + std::to_string(n), &settings.gameObject());
            auto* adds = o->AddComponent<AdditionalSettings>();
            // Assigns only the EffectTuning part of the component. It has to come before the lines
            // below, which read wavePointPosition and IsPiano from it.
            static_cast<EffectTuning&>(*adds) = *kinds[n].effects;
            engine::Object* wavePoint = o->CreateChild("WavePoint");
            wavePoint->transform().SetPosition(adds->wavePointPosition);
            adds->wavePoint = wavePoint;
            if (adds->IsPiano) adds->piano = piano;
            setting.additionalSettings = adds;
        }
        // Every row is appended, with or without effects, so a kind's number stays its row in the
        // table.
        settings.slimeSettings.push_back(setting);
    }
}

// The small dome of the table, made for a decorative slime.
constexpr const char* kMenuSlimeMesh = "SmallDome";
// A mean kind: bouncy, quick to spring back.
constexpr float kMenuSpringForce = 20;
// A squared distance: 4 means that a held vertex lets go 2 units from its rest place.
constexpr float kMenuFollowFinger = 4;
constexpr float kMenuDamping = 5;

}  // namespace

engine::Object* BuildMenuSlime(engine::World& world, const MenuSlimeOptions& options) {
    const MeshSettings* shape = nullptr;
    for (const MeshSettings& m : SlimeMeshes()) {
        // Points into the static table, which outlives this call, so the row can be used without a
        // copy.
        if (m.name == kMenuSlimeMesh) shape = &m;
    }
    // Checked before any object is created, so a failed call leaves nothing behind in the world.
    // Callers must expect null.
    if (!shape || !shape->mesh) {
        engine::log::Error("The menu slime's mesh \"" + std::string(kMenuSlimeMesh) +
                           "\" is not among the slime meshes");
        return nullptr;
    }
    engine::Object* slime = world.CreateObject("MenuSlime");
    slime->transform().SetPosition(options.position);
    slime->transform().SetRotation(shape->tr_rotation);
    // The option multiplies the row's own scale: a row scale of 2 with options.scale 0.5 gives 1.
    // The row's position is not used, as the menu chooses the place.
    slime->transform().SetLocalScale(shape->tr_scale * options.scale);
    auto* renderer = slime->AddComponent<engine::SkinnedMeshRenderer>();
    auto material = SlimeMaterial();
    material->name = "MenuSlime";
    material->SetColor(engine::Material::kColor, options.colour);
    renderer->SetSharedMaterial(material);
    // Its own copy, which its deformer writes every frame.
    auto mesh = std::make_shared<engine::Mesh>(*shape->mesh);
    mesh->MarkDynamic();
    renderer->SetSharedMesh(mesh);
    auto* box = slime->AddComponent<engine::BoxCollider>();
    box->SetCenter(shape->boxColliderCenter);
    box->SetSize(shape->boxColliderSize);

    auto* deformer = slime->AddComponent<MeshDeformer>();
    // Leaves MeshDeformer::Instance() to the play slime. SlimeSettings applies each kind through
    // that instance, and its springs are not meant for this slime.
    deformer->claimsInstance = false;
    // The border flags and neighbour tables describe the vertices of this mesh by index, so they
    // must come from the same row as the mesh.
    deformer->isVertexBorder = shape->isVertexBorder;
    deformer->vertexNeighbors = shape->vertexNeighbors;
    deformer->vertexNeighbors_2 = shape->vertexNeighbors_2;
    deformer->vertexNeighbors_3 = shape->vertexNeighbors_3;
    // No SlimeSetting is applied to this slime, so its springs are set here directly.
    deformer->springForce = kMenuSpringForce;
    deformer->sqrMagn_stopFollowToFingerLength = kMenuFollowFinger;
    deformer->damping = kMenuDamping;
    deformer->isActiveMove = true;
    // Woken a few frames in, once it stands (see the selection screen).
    deformer->SetEnabled(false);

    auto* squish = slime->AddComponent<Menu_SlimeSound>();
    // Asks before loading, so an unknown sound name leaves the clip null.
    squish->slimeSound = world.resources().Has<engine::AudioClip>(options.squishSound)
                             ? world.resources().Load<engine::AudioClip>(options.squishSound)
                             : nullptr;
    auto* menu = slime->AddComponent<MenuSlime>();
    menu->deformer = deformer;
    menu->sound = squish;
    return slime;
}

engine::Object* BuildSlime(engine::World& world, const SlimeSceneOptions& options) {
    AddCameraAndLight(world);

    engine::Object* slime = world.CreateObject("Slime");
    auto* renderer = slime->AddComponent<engine::SkinnedMeshRenderer>();
    // Only the material is set now; the mesh follows when SetSettings passes a row to the grid.
    renderer->SetSharedMaterial(SlimeMaterial());
    auto* cloth = slime->AddComponent<engine::Cloth>();
    ConfigureSlimeCloth(*cloth);
    // Stays off until the slime is activated, since there is no mesh for it to move yet.
    cloth->SetEnabled(false);
    slime->AddComponent<MeshDeformer>();
    slime->AddComponent<Grid>();

    const std::vector<MeshSettings>& meshes = SlimeMeshes();
    AddPiano(world, *slime, meshes);

    engine::Object* settingsObject = world.CreateObject("SlimeSettings");
    auto* settings = settingsObject->AddComponent<SlimeSettings>();
    // The settings get their own copy of the rows, because SetSettings writes cloth coefficients
    // into them. The shared table stays as generated for the next scene.
    settings->meshSettings = meshes;
    // Needs the mesh rows assigned above and the piano added earlier.
    AddKinds(world, *settings, slime->GetComponent<Piano>());
    // Without this flag SlimeSettings::Start applies no kind, and startSettingsIndex has no
    // effect.
    settings->isSceneMenu = true;
    settings->startSettingsIndex = options.startKind;

    world.CreateObject("SlimeInput")->AddComponent<MeshDeformerInput>();
    if (options.activateAtStart) settingsObject->AddComponent<ActivateSlimeAtStart>();
    return slime;
}

}  // namespace slime
