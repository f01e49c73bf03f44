/*
 * Puts decorations, coins and crystals on the slime by drawing a random vertex, instantiating a
 * template at its world position and giving the object's SwimmingObject that vertex number.
 * Decorations go through SetItem, which stores the choice, and then CreateObjects, which makes the
 * copies at the end of the frame. Coins and crystals skip the selection and share one path that
 * avoids the ends of the vertex array and the border vertices. Update refreshes clothVertices from
 * the grid's cloth, and the draw for decorations uses its size as a second upper limit. Random
 * numbers here come from the kEffects stream.
 */
#include "slime/swimming_objects_controller.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/render/cloth.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "slime/grid.h"
#include "slime/mesh_deformer.h"
#include "slime/swimming_object.h"
#include "slime/zod_game.h"

namespace slime {
namespace {

// The whole name as a decimal number, or nothing.
std::optional<int> ParseNumber(const std::string& name) {
    // from_chars stops at the first character that is not a digit, so the test against end is what
    // turns "12a" away. An empty name or a number too large for int gives an error and also ends
    // as nothing.
    int value = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

void SetVertex(engine::Object& object, int vertex) {
    // An object whose template has no SwimmingObject is kept, but it gets no vertex.
    if (auto* swimming = object.GetComponent<SwimmingObject>()) swimming->numberOfVertex = vertex;
}

}  // namespace

SwimmingObjectsController* SwimmingObjectsController::Instance() {
    return engine::Instance<SwimmingObjectsController>::Get();
}

void SwimmingObjectsController::Awake() {
    engine::Instance<SwimmingObjectsController>::Set(this);
}

// Once a frame for every floating object, which then only copies its own vertex.
void SwimmingObjectsController::Update() {
    Grid* grid = Grid::Instance();
    // Without a grid or a cloth the positions of the last frame that had one stay in place.
    if (engine::Cloth* cloth = grid ? grid->cloth.get() : nullptr)
        clothVertices = cloth->vertices();
}

// Changes one of the two selections and leaves the other as it was; selectedIs2d tells which one
// counts. A number outside the list leaves a null sprite or an empty path here.
void SwimmingObjectsController::SetItem(int num, bool _is2d) {
    if (_is2d) {
        selectedSprite = Get2dSprite(num);
    } else {
        selectedTemplate = Get3DTemplate(num);
    }
    selectedIs2d = _is2d;
}

void SwimmingObjectsController::CreateObjects(int count) {
    StartRoutine(CreateObjectsAtFrameEnd(count));
}

// The selection is read after the wait, so a SetItem later in the same frame still decides what is
// made. An empty 3-D path makes nothing, and neither does a count of zero or less.
engine::Routine SwimmingObjectsController::CreateObjectsAtFrameEnd(int count) {
    co_await engine::WaitEndOfFrame{};
    for (int i = 0; i < count; ++i) {
        if (selectedIs2d) {
            CreatNewObject_2d();
        } else if (!selectedTemplate.empty()) {
            CreatNewObject_3d();
        }
    }
}

int SwimmingObjectsController::RandomDecorationVertex() {
    const MeshDeformer* deformer = MeshDeformer::Instance();
    // The smaller of the two sizes is the limit, so the number is valid in both arrays: 15,769
    // deformer vertices with 2,437 in the cloth draw below 2,437. Before the cloth has delivered
    // any positions, the deformer's count stands alone.
    const size_t count =
        deformer ? std::min(deformer->vertexCount(),
                            clothVertices.empty() ? deformer->vertexCount() : clothVertices.size())
                 : 0;
    if (count == 0) return -1;
    return world()
        .random()
        .Stream(engine::RandomStreams::kEffects)
        .Range(0, static_cast<int>(count));
}

// Neither the deformer nor the index is checked here. Call it with a vertex just drawn from the
// current deformer, as the callers do after turning -1 away.
glm::vec3 SwimmingObjectsController::VertexPosition(int vertex) const {
    const MeshDeformer* deformer = MeshDeformer::Instance();
    return deformer->transform().TransformPoint(
        deformer->displacedVertices[static_cast<size_t>(vertex)]);
}

engine::Object* SwimmingObjectsController::CreatNewObject_3d() {
    const int a = RandomDecorationVertex();
    if (a < 0) {
        engine::log::Warning("SwimmingObjectsController: no slime to put a decoration on");
        return nullptr;
    }
    // A point in the unit sphere times 360 gives a random turn of at most 360 degrees either way
    // about each axis.
    const glm::vec3 euler =
        world().random().Stream(engine::RandomStreams::kEffects).InsideUnitSphere() * 360.0f;
    engine::Object* object = world().Instantiate(
        selectedTemplate, VertexPosition(a), engine::FromEulerDegrees(euler), parent3dItems.get());
    if (!object) return nullptr;
    SetVertex(*object, a);
    return object;
}

engine::Object* SwimmingObjectsController::CreatNewObject_2d() {
    const int a = RandomDecorationVertex();
    if (a < 0) {
        engine::log::Warning("SwimmingObjectsController: no slime to put a decoration on");
        return nullptr;
    }
    engine::Object* object =
        world().Instantiate(flatTemplate, VertexPosition(a),
                            engine::FromEulerDegrees({-90, 180, 0}), parent2dItems.get());
    if (!object) return nullptr;
    SetVertex(*object, a);
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    // The object stays on the slime without a sprite renderer, but lastSpriteNumber then keeps the
    // number of an earlier sprite.
    if (!renderer) return object;
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    renderer->sprite = selectedSprite;
    renderer->color = {1, 1, 1, random.Range(0.5f, 1.0f)};
    const std::optional<int> number =
        selectedSprite ? ParseNumber(selectedSprite->name) : std::nullopt;
    // Must be set before IsNewMiniItems below, which reads it. A name that is no number stores 0,
    // which lies outside the mini range.
    lastSpriteNumber = number.value_or(0);
    if (!number || !selectedSprite) return object;
    float drawnSize = 7;
    // The index is ignored when the second argument is false. A sprite named "112" counts as mini:
    // it is drawn at 4 instead of 7, and a colour from randomColors replaces the white with its
    // random alpha.
    if (IsNewMiniItems(0, false)) {
        if (!randomColors.empty()) {
            renderer->color = randomColors[static_cast<size_t>(
                random.Range(0, static_cast<int>(randomColors.size())))];
        }
        drawnSize = 4;
    }
    // The sprite is drawn drawnSize units across whatever its own size.
    const glm::vec2 own = glm::vec2(selectedSprite->bounds().extents) * 2.0f;
    // A sprite 2 units wide gets the x scale 7 * 0.12 / 2 = 0.42, or 0.24 as a mini. The axes are
    // scaled apart, so an oblong sprite is stretched to a square. The test keeps a zero size out
    // of the division.
    if (own.x > 0 && own.y > 0) {
        object->transform().SetLocalScale(
            glm::vec3(drawnSize * kFlatDrawnUnit / own.x, drawnSize * kFlatDrawnUnit / own.y, 1));
    }
    return object;
}

void SwimmingObjectsController::GenerateCoin() {
    const ZodGame* game = ZodGame::Instance();
    // Without a ZodGame to give the lifetime, the coin is destroyed after a delay of 5.
    if (engine::Object* coin = CreatNewCoin())
        world().Destroy(coin, game ? game->timeDestroyCoin : 5);
}

void SwimmingObjectsController::GenerateCrystal() {
    const ZodGame* game = ZodGame::Instance();
    if (engine::Object* crystal = CreatNewCrystal()) {
        world().Destroy(crystal, game ? game->timeDestroyCrystal : 5);
    }
}

engine::Object* SwimmingObjectsController::CreatNewCoin() {
    return CreatePickup(coinTemplate, coinsParent.get());
}

engine::Object* SwimmingObjectsController::CreatNewCrystal() {
    return CreatePickup(crystalTemplate, crystalsParent.get());
}

// A small mesh has few or no vertices between the margins that are not pinned, so the draw is
// bounded and the pickup skipped rather than spinning for ever.
engine::Object* SwimmingObjectsController::CreatePickup(const std::string& path,
                                                        engine::Object* parent) {
    const MeshDeformer* deformer = MeshDeformer::Instance();
    const int count = deformer ? static_cast<int>(deformer->vertexCount()) : 0;
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    int a = -1;
    // Needs at least 801 vertices, which leave just number 400 to draw. With 2,437 the draw runs
    // from 400 up to the bound 2,037. A missing deformer counts as 0 and fails here, so it is not
    // dereferenced further down.
    if (count > 2 * kPickupVertexMargin) {
        for (int attempt = 0; attempt < kPickupVertexAttempts && a < 0; ++attempt) {
            const int drawn = random.Range(kPickupVertexMargin, count - kPickupVertexMargin);
            // A border vertex leaves a at -1, and the loop draws again until its attempts run out.
            if (!deformer->IsBorder(static_cast<size_t>(drawn))) a = drawn;
        }
    }
    if (a < 0) {
        engine::log::Warning("SwimmingObjectsController: no free vertex of the " +
                             std::to_string(count) + " of the slime found for \"" + path +
                             "\"; it is not dropped");
        return nullptr;
    }
    engine::Object* object =
        world().Instantiate(path, VertexPosition(a), glm::quat(1, 0, 0, 0), parent);
    if (!object) return nullptr;
    object->transform().SetEulerAngles({45, random.Range(0.0f, 360.0f), 0});
    SetVertex(*object, a);
    return object;
}

// Counts the direct children of the two decoration parents. The parents of coins and crystals are
// not looked at, and a parent that is not set adds nothing.
int SwimmingObjectsController::GetCountItems() const {
    return static_cast<int>((parent3dItems ? parent3dItems->childCount() : 0) +
                            (parent2dItems ? parent2dItems->childCount() : 0));
}

void SwimmingObjectsController::RemoveAllItems() {
    for (const auto& parent : {parent3dItems, parent2dItems}) {
        if (!parent) continue;
        // Walking by index counts on Destroy leaving the child list unchanged during the loop. If
        // children left it at once, every second one would be skipped.
        for (size_t i = 0; i < parent->childCount(); ++i) world().Destroy(parent->child(i));
    }
}

std::shared_ptr<engine::Sprite> SwimmingObjectsController::Get2dSprite(int num) const {
    // Negative numbers map to the entries from 101 up: -1 gives 101, -10 gives 110 and -19 gives
    // 119.
    const int index = num >= 0 ? num : 100 - num;
    if (static_cast<size_t>(index) >= spritesNames2d.size()) {
        engine::log::Warning("SwimmingObjectsController: there is no flat decoration " +
                             std::to_string(num));
        return nullptr;
    }
    return world().resources().Load<engine::Sprite>(resourceSpritesPath_sprites2d +
                                                    spritesNames2d[static_cast<size_t>(index)]);
}

std::shared_ptr<engine::Sprite> SwimmingObjectsController::Get3dSprite(int num) const {
    if (num < 0 || static_cast<size_t>(num) >= spritesNames3d.size()) {
        engine::log::Warning("SwimmingObjectsController: there is no icon of 3-D decoration " +
                             std::to_string(num));
        return nullptr;
    }
    return world().resources().Load<engine::Sprite>(resourceSpritesPath_sprites3d +
                                                    spritesNames3d[static_cast<size_t>(num)]);
}

std::string SwimmingObjectsController::Get3DTemplate(int num) const {
    // Unlike Get2dSprite, a negative number has no entry here. The empty path makes
    // CreateObjectsAtFrameEnd skip the object.
    if (num < 0 || static_cast<size_t>(num) >= objectsNames.size()) {
        engine::log::Warning("SwimmingObjectsController: there is no 3-D decoration " +
                             std::to_string(num));
        return {};
    }
    return resourceSpritesPath_objects + objectsNames[static_cast<size_t>(num)];
}

bool SwimmingObjectsController::IsNewMiniItems(int index, bool isPPindex) const {
    // With isPPindex the index is a decoration number, and -19 to -10 are the same ten that
    // Get2dSprite maps to 119 to 110. Otherwise the answer is about the flat sprite placed last.
    if (isPPindex) return index >= -19 && index <= -10;
    return lastSpriteNumber >= kMiniSpriteFirst && lastSpriteNumber <= kMiniSpriteLast;
}

}  // namespace slime
