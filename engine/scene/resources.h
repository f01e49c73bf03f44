#pragma once
// Resources by "folder/name" path: object templates (builders) and shared assets of any type.
// Paths come from data, so the layer refuses absolute paths and "..".
// An asset may also be given as a recipe: it is made on its first Load, and UnloadUnused lets go
// of made assets that nothing outside holds any more, so a catalogue of pictures costs memory
// only while a page shows them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/log.h"

namespace engine {

class Object;

// Fills a freshly made root object (named after the last part of the path).
using TemplateBuilder = std::function<void(Object& root)>;

class Resources {
public:
    static bool IsValidPath(std::string_view path);

    bool RegisterTemplate(std::string path, TemplateBuilder builder);
    const TemplateBuilder* FindTemplate(std::string_view path) const;

    template <class T>
    bool Add(std::string path, std::shared_ptr<T> asset);
    // Made by make() on the first Load of path (again after it was unloaded).
    template <class T>
    bool AddRecipe(std::string path, std::function<std::shared_ptr<T>()> make);
    // Null, with a warning naming the path, when nothing of that type is there.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) const;
    template <class T>
    bool Has(std::string_view path) const;
    // Paths of every asset and template under a folder prefix, sorted.
    std::vector<std::string> List(std::string_view prefix) const;

    // Releases every asset made from a recipe that only this registry holds; returns how many.
    size_t UnloadUnused();
    // Whether the asset at path is in memory now (always for one given by Add).
    bool IsLoaded(std::string_view path) const;
    // How many assets recipes have made so far, counting remakes.
    size_t madeCount() const { return made_; }

private:
    struct Asset {
        std::type_index type;
        mutable std::shared_ptr<void> pointer;
        std::function<std::shared_ptr<void>()> recipe;
    };
    bool CheckPath(std::string_view path) const;
    // The asset's pointer, made from its recipe when there is one and it is not in memory.
    const std::shared_ptr<void>& Made(const Asset& asset) const;

    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, Asset, std::less<>> assets_;
    mutable size_t made_ = 0;
};

template <class T>
bool Resources::Add(std::string path, std::shared_ptr<T> asset) {
    if (!CheckPath(path)) return false;
    assets_.insert_or_assign(std::move(path),
                             Asset{std::type_index(typeid(T)), std::move(asset), nullptr});
    return true;
}

template <class T>
bool Resources::AddRecipe(std::string path, std::function<std::shared_ptr<T>()> make) {
    if (!CheckPath(path) || !make) return false;
    assets_.insert_or_assign(
        std::move(path),
        Asset{std::type_index(typeid(T)), nullptr,
              [make = std::move(make)]() -> std::shared_ptr<void> { return make(); }});
    return true;
}

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) const {
    if (!CheckPath(path)) return nullptr;
    auto it = assets_.find(path);
    if (it == assets_.end() || it->second.type != std::type_index(typeid(T))) {
        log::Warning("Resource \"" + std::string(path) + "\" not found");
        return nullptr;
    }
    return std::static_pointer_cast<T>(Made(it->second));
}

template <class T>
bool Resources::Has(std::string_view path) const {
    auto it = assets_.find(path);
    return it != assets_.end() && it->second.type == std::type_index(typeid(T));
}

}  // namespace engine
