/*
 * Keeps object templates and shared assets in two maps keyed by path. Registration and the lookups
 * that hand something out refuse a malformed path with a warning. An asset given as a recipe stays
 * empty until Load reaches Made, and UnloadUnused empties it again once nobody outside shares it.
 */
#include "engine/scene/resources.h"

namespace engine {

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen: for "ui/" the last pass starts at
    // 3, the length, finds an empty part and refuses the path.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool Resources::CheckPath(std::string_view path) const {
    if (IsValidPath(path)) return true;
    log::Warning("Resource path \"" + std::string(path) + "\" refused: paths are folder/name");
    return false;
}

bool Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    if (!CheckPath(path)) return false;
    templates_.insert_or_assign(std::move(path), std::move(builder));
    return true;
}

const TemplateBuilder* Resources::FindTemplate(std::string_view path) const {
    if (!CheckPath(path)) return nullptr;
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        log::Warning("Template \"" + std::string(path) + "\" not found");
        return nullptr;
    }
    return &it->second;
}

const std::shared_ptr<void>& Resources::Made(const Asset& asset) const {
    // Load is const, hence the mutable pointer. A recipe that yields null is still counted, and
    // runs again at the next Load.
    if (!asset.pointer && asset.recipe) {
        asset.pointer = asset.recipe();
        ++made_;
    }
    return asset.pointer;
}

size_t Resources::UnloadUnused() {
    size_t released = 0;
    for (auto& [path, asset] : assets_) {
        // A count of 1 means the registry's own pointer is the last one. Assets given by Add have
        // no recipe to bring them back, so they stay.
        if (asset.recipe && asset.pointer && asset.pointer.use_count() == 1) {
            asset.pointer.reset();
            ++released;
        }
    }
    return released;
}

bool Resources::IsLoaded(std::string_view path) const {
    auto it = assets_.find(path);
    return it != assets_.end() && it->second.pointer != nullptr;
}

std::vector<std::string> Resources::List(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& [path, asset] : assets_) {
        if (std::string_view(path).starts_with(prefix)) found.push_back(path);
    }
    for (const auto& [path, builder] : templates_) {
        if (std::string_view(path).starts_with(prefix)) found.push_back(path);
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace engine
