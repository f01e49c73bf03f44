#pragma once
// Makes everything that floats on the slime: the decorations the catalogue and the maker put in
// it (3-D objects or flat sprites) and the coins and crystals the play screen drops on it. Each
// rides on one vertex of the slime through its SwimmingObject; the catalogues are loaded by
// resource path (folder prefix + name) when an entry is selected.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioSource;
class Object;
class Sprite;
}  // namespace engine

namespace slime {

class SwimmingObjectsController : public engine::Component {
public:
    // Pickups never ride on this many vertices at each end of the vertex array.
    static constexpr int kPickupVertexMargin = 400;
    // Draws of a pickup vertex before giving up on that pickup.
    static constexpr int kPickupVertexAttempts = 64;
    // Decoration numbers from -19 to -10 are the mini sprites 119 to 110.
    static constexpr int kMiniSpriteFirst = 110;
    static constexpr int kMiniSpriteLast = 119;
    // Local units of the slime per unit of a flat decoration's drawn size.
    static constexpr float kFlatDrawnUnit = 0.12f;

    static SwimmingObjectsController* Instance();

    bool selectedIs2d = false;
    std::string resourceSpritesPath_objects;
    std::vector<std::string> objectsNames;
    engine::Handle<engine::Object> parent3dItems;
    // The resource path of the selected 3-D decoration; empty when none is selected.
    std::string selectedTemplate;
    std::string resourceSpritesPath_sprites3d;
    std::vector<std::string> spritesNames3d;
    std::string flatTemplate;
    engine::Handle<engine::Object> parent2dItems;
    std::string resourceSpritesPath_sprites2d;
    std::vector<std::string> spritesNames2d;
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::string coinTemplate;
    engine::Handle<engine::Object> coinsParent;
    engine::Handle<engine::AudioSource> coinSound;
    std::string crystalTemplate;
    engine::Handle<engine::Object> crystalsParent;
    std::vector<glm::vec3> clothVertices;
    std::vector<glm::vec4> randomColors;
    // The number in the name of the sprite last placed; it tells whether that one was a mini
    // sprite.
    int lastSpriteNumber = 0;

    void SetItem(int num, bool _is2d);
    // At the end of this frame, so the slime of a mode being loaded has its mesh by then.
    void CreateObjects(int count);
    engine::Object* CreatNewObject_3d();
    engine::Object* CreatNewObject_2d();
    void GenerateCoin();
    void GenerateCrystal();
    // Null, with a log line, when the slime has no vertex a pickup may ride on.
    engine::Object* CreatNewCoin();
    engine::Object* CreatNewCrystal();
    int GetCountItems() const;
    // Removes every decoration, for a slime that is loaded anew.
    void RemoveAllItems();

    std::shared_ptr<engine::Sprite> Get2dSprite(int num) const;
    std::shared_ptr<engine::Sprite> Get3dSprite(int num) const;
    // The resource path of 3-D decoration num; empty (with a log line) outside the list.
    std::string Get3DTemplate(int num) const;
    const std::string& Get2DTemplate() const { return flatTemplate; }
    bool IsNewMiniItems(int index, bool isPPindex) const;

    void Awake() override;
    void Update() override;

private:
    engine::Routine CreateObjectsAtFrameEnd(int count);
    engine::Object* CreatePickup(const std::string& path, engine::Object* parent);
    // A vertex the deformer and the cloth both have, drawn at random; -1 when there is none.
    int RandomDecorationVertex();
    glm::vec3 VertexPosition(int vertex) const;
};

}  // namespace slime
