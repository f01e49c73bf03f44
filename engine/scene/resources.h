#pragma once
// Resources by "folder/name" path: object templates (builders) and shared assets of any type.
// Paths come from data, so the layer refuses absolute paths and "..".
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
    // Null, with a warning naming the path, when nothing of that type is there.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) const;
    template <class T>
    bool Has(std::string_view path) const;
    // Paths of every asset and template under a folder prefix, sorted.
    std::vector<std::string> List(std::string_view prefix) const;

private:
    struct Asset {
        std::type_index type;
        std::shared_ptr<void> pointer;
    };
    bool CheckPath(std::string_view path) const;

    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, Asset, std::less<>> assets_;
};

template <class T>
bool Resources::Add(std::string path, std::shared_ptr<T> asset) {
    if (!CheckPath(path)) return false;
    assets_.insert_or_assign(std::move(path), Asset{std::type_index(typeid(T)), std::move(asset)});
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
    return std::static_pointer_cast<T>(it->second.pointer);
}

template <class T>
bool Resources::Has(std::string_view path) const {
    auto it = assets_.find(path);
    return it != assets_.end() && it->second.type == std::type_index(typeid(T));
}

}  // namespace engine
