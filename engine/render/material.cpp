/*
 * Keeps each kind of property in a map of its own, so one name may hold a colour and a float at
 * once, and a getter looks only among its own kind. Setters add or overwrite; those taking
 * floating-point values check them first and keep the old value when they refuse. The render queue
 * is worked out from the blend mode on each call unless one has been set.
 */
#include "engine/render/material.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

bool Finite(const glm::vec4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

template <class Map>
typename Map::mapped_type Find(const Map& map, std::string_view key) {
    // The maps compare with std::less<>, so a string_view is looked up without building a
    // std::string.
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) {
    // HasProperty(kColor) is therefore true from the start.
    colors_.emplace(kColor, glm::vec4(1.0f));
}

void Material::SetColor(std::string_view property, const glm::vec4& color) {
    if (!Finite(color)) {
        log::Warning("Material \"" + name + "\": NaN or infinity in colour \"" +
                     std::string(property) + "\"; refused");
        return;
    }
    colors_.insert_or_assign(std::string(property), color);
}

glm::vec4 Material::GetColor(std::string_view property) const {
    return Find(colors_, property);
}

void Material::SetFloat(std::string_view property, float value) {
    if (!std::isfinite(value)) {
        log::Warning("Material \"" + name + "\": NaN or infinity in float \"" +
                     std::string(property) + "\"; refused");
        return;
    }
    floats_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    return Find(floats_, property);
}

void Material::SetInt(std::string_view property, int value) {
    ints_.insert_or_assign(std::string(property), value);
}

int Material::GetInt(std::string_view property) const {
    return Find(ints_, property);
}

void Material::SetVector(std::string_view property, const glm::vec4& value) {
    if (!Finite(value)) {
        log::Warning("Material \"" + name + "\": NaN or infinity in vector \"" +
                     std::string(property) + "\"; refused");
        return;
    }
    vectors_.insert_or_assign(std::string(property), value);
}

glm::vec4 Material::GetVector(std::string_view property) const {
    return Find(vectors_, property);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    // A null texture is stored too: HasProperty then answers true although GetTexture gives null.
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    return Find(textures_, property);
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || ints_.contains(property) ||
           vectors_.contains(property) || textures_.contains(property);
}

void Material::EnableKeyword(std::string_view keyword) {
    keywords_.emplace(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

int Material::renderQueue() const {
    // A queue that has been set wins over the blend mode: Opaque with 3000 set gives 3000, while
    // Cutout left at -1 gives 2450.
    if (renderQueue_ != render_queue::kFromShader) return renderQueue_;
    switch (blendMode_) {
        case BlendMode::Opaque:
            return render_queue::kGeometry;
        case BlendMode::Cutout:
            return render_queue::kAlphaTest;
        case BlendMode::Fade:
        case BlendMode::Transparent:
            return render_queue::kTransparent;
    }
    // Reached only by a value outside the four modes, such as one cast from an integer.
    return render_queue::kGeometry;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // The assignment below overwrites the name as well, so it is set aside first and put back
    // after. Textures end up shared by both materials, since only their pointers are copied.
    std::string keep = std::move(name);
    *this = other;
    name = std::move(keep);
}

}  // namespace engine
