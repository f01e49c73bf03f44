#pragma once
// The slime as the maker kneads it (see core::MakerSlimeApi). It lives on the play screen's
// object beside the play screen it stops.
#include "core/maker_slime_api.h"
#include "engine/core/handle.h"

namespace slime {

class ZodGame;

class MakerSlime final : public core::MakerSlimeApi {
public:
    engine::Handle<ZodGame> game;

    void Awake() override;

    void ShowOnStage() override;
    void ShowSlime() override;
    void ActivateCloth() override;
    bool IsTouched() const override;
    float SpringForce() const override;
    void SetSpringForce(float springForce) override;
    void RemoveEffects() override;
    void SetColour(glm::vec4 colour) override;
    void SetMainTexture(std::shared_ptr<engine::Texture2D> texture) override;
    std::shared_ptr<engine::Texture2D> MainTexture() const override;
    void SetOpaque() override;
    void SelectDecoration(int num, bool is2d) override;
    int LiveDecorationCount() const override;
    void CreateDecorations(int count) override;
    std::shared_ptr<engine::Sprite> DecorationPicture(int itemsNum) const override;
    std::vector<glm::vec4> RandomTints() const override;
};

}  // namespace slime
