#pragma once
// The base of everything drawn in the world: its materials (one per sub-mesh), sorting order
// and whether it is drawn. Enabled renderers on shown objects are listed by the RenderRegistry.
//
// sharedMaterial() is the asset and may be shared by many renderers. material() gives this
// renderer a copy of it on first access and returns that copy from then on, so editing it changes
// this renderer only. The renderer draws its copy where one exists, else the shared one.
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Material;

class Renderer : public Component {
public:
    // Higher draws later (on top) among renderers of the same render queue.
    int sortingOrder = 0;

    const std::shared_ptr<Material>& sharedMaterial() const;
    // Replaces the asset of slot 0 and drops this renderer's own copy of it.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of slot `index` (made now if needed; null when the slot holds no
    // material or does not exist).
    Material* material(size_t index = 0);
    // What the front end draws slot `index` with: the own copy, else the shared asset.
    const Material* renderedMaterial(size_t index = 0) const;
    size_t materialCount() const { return shared_.size(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> shared_;
    std::vector<std::shared_ptr<Material>> own_;
};

}  // namespace engine
