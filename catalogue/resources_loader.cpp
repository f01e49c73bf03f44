/*
 * Passes each request to the world that is current at the time of the call. Sprites and materials
 * come back as shared pointers, so holding one keeps it in use; template objects come back as
 * plain pointers.
 */
#include "catalogue/resources_loader.h"

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace catalogue {

std::shared_ptr<engine::Sprite> ResourcesLoader::LoadSprite(std::string_view path) {
    return engine::World::Current().resources().Load<engine::Sprite>(path);
}

std::shared_ptr<engine::Material> ResourcesLoader::LoadMaterial(std::string_view path) {
    return engine::World::Current().resources().Load<engine::Material>(path);
}

engine::Object* ResourcesLoader::LoadObjectTemplate(std::string_view path, engine::Object* parent) {
    return engine::World::Current().Instantiate(path, parent);
}

size_t ResourcesLoader::UnloadUnusedAssets() {
    return engine::World::Current().resources().UnloadUnused();
}

}  // namespace catalogue
