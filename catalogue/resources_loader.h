#pragma once
// Catalogue pictures, materials and templates by resource path (folder prefix + name), from the
// running world's resources. Catalogue art is made on first load; UnloadUnusedAssets lets go of
// what no page and no slime holds any more.
#include <memory>
#include <string_view>

namespace engine {
class Material;
class Object;
class Sprite;
}  // namespace engine

namespace catalogue {

class ResourcesLoader {
public:
    // Null, with a warning naming the path, when there is no such asset.
    static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path);
    static std::shared_ptr<engine::Material> LoadMaterial(std::string_view path);
    // A new object from the template at path under parent; null (logged) when there is none.
    static engine::Object* LoadObjectTemplate(std::string_view path, engine::Object* parent);
    // Returns how many assets were released.
    static size_t UnloadUnusedAssets();
};

}  // namespace catalogue
