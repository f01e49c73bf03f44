/*
 * Holds a renderer's material slots as two parallel lists, shared assets and private copies, and
 * enters the renderer in its world's registry while it is enabled. The two lists must keep the
 * same length, because the index check is made against the shared one alone.
 */
#include "engine/render/renderer.h"

#include "engine/render/material.h"
#include "engine/render/render_registry.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    // The result is a reference, so the empty case needs a null pointer that outlives the call.
    static const std::shared_ptr<Material> none;
    return shared_.empty() ? none : shared_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (shared_.empty()) {
        shared_.resize(1);
        own_.resize(1);
    }
    shared_[0] = std::move(material);
    // A copy left here would go on being drawn in place of the new asset.
    own_[0].reset();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    shared_ = std::move(materials);
    own_.clear();
    own_.resize(shared_.size());
}

Material* Renderer::material(size_t index) {
    if (index >= shared_.size() || !shared_[index]) return nullptr;
    // The copy is taken once, so later edits to the shared asset do not reach it.
    if (!own_[index]) {
        own_[index] = std::make_shared<Material>(*shared_[index]);
        own_[index]->name += " (Instance)";
    }
    return own_[index].get();
}

const Material* Renderer::renderedMaterial(size_t index) const {
    if (index >= shared_.size()) return nullptr;
    return own_[index] ? own_[index].get() : shared_[index].get();
}

void Renderer::OnEnable() {
    RenderRegistry::Of(world()).Add(this);
}
void Renderer::OnDisable() {
    RenderRegistry::Of(world()).Remove(this);
}

}  // namespace engine
