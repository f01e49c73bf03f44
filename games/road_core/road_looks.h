#pragma once
// The looks a road game sells: road looks (materials whose properties the two road materials
// take) and ball models (one shown at a time). Both choices are stored; a stored or asked number
// outside the list, negative ones too, is refused with the game's log text.
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/handle.h"

namespace engine {
class KeyValueStore;
class Material;
class Object;
}  // namespace engine

namespace road_core {

// Both road materials take every property of roadMaterials[n] and then color; n is stored under
// key. False (logged "_roadNum >= roadMaterials.Length") and nothing changed for a bad n.
bool ChangeRoad(std::span<const std::shared_ptr<engine::Material>> roadMaterials,
                std::span<const std::shared_ptr<engine::Material>> roadMats, int n,
                const glm::vec4& color, engine::KeyValueStore& store, std::string_view key);

// Shows model index alone and stores index under key; a bad index logs "_index >= models.Length"
// and shows the first model, storing nothing. Returns the index shown (-1 with no models).
int ChangeModel(std::span<const engine::Handle<engine::Object>> models, int index,
                engine::KeyValueStore& store, std::string_view key);

}  // namespace road_core
