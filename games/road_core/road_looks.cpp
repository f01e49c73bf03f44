/*
 * Applies a chosen road look or ball model to the live objects and records the choice in the
 * store. Both functions check the number against the list before using it, but answer a bad one
 * differently: the road stays as it was, while the models fall back to the first.
 */
#include "games/road_core/road_looks.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/store/key_value_store.h"

namespace road_core {

bool ChangeRoad(std::span<const std::shared_ptr<engine::Material>> roadMaterials,
                std::span<const std::shared_ptr<engine::Material>> roadMats, int n,
                const glm::vec4& color, engine::KeyValueStore& store, std::string_view key) {
    if (n < 0 || n >= static_cast<int>(roadMaterials.size()) ||
        !roadMaterials[static_cast<size_t>(n)]) {
        engine::log::Error("_roadNum >= roadMaterials.Length (" + std::to_string(n) + ")");
        return false;
    }
    for (const std::shared_ptr<engine::Material>& mat : roadMats) {
        if (!mat) continue;
        mat->CopyPropertiesFrom(*roadMaterials[static_cast<size_t>(n)]);
        // Set after the copy, which would otherwise overwrite this colour with the look's own.
        mat->SetColor(engine::Material::kColor, color);
    }
    store.SetInt(key, n);
    return true;
}

int ChangeModel(std::span<const engine::Handle<engine::Object>> models, int index,
                engine::KeyValueStore& store, std::string_view key) {
    // Hides every model first, so the one shown is alone whichever was active before.
    for (const engine::Handle<engine::Object>& model : models) {
        if (model) model->SetActive(false);
    }
    if (models.empty()) return -1;
    int shown = index;
    if (index < 0 || index >= static_cast<int>(models.size())) {
        engine::log::Error("_index >= models.Length (" + std::to_string(index) + ")");
        shown = 0;
    } else {
        // Stored only for a valid index, so falling back to the first model leaves the earlier
        // stored choice alone.
        store.SetInt(key, index);
    }
    if (const engine::Handle<engine::Object>& model = models[static_cast<size_t>(shown)]) {
        model->SetActive(true);
    }
    return shown;
}

}  // namespace road_core
