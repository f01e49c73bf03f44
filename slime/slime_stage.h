#pragma once
// The slime and the play screen as the selection screen sets them up for a catalogue entry (see
// core::SlimeStageApi). It lives on the play screen's object.
#include "core/slime_stage_api.h"
#include "engine/core/handle.h"

namespace slime {

class ZodGame;

class SlimeStage final : public core::SlimeStageApi {
public:
    engine::Handle<ZodGame> game;

    void Awake() override;

    int KindCount() const override;
    bool HasDecoration(int itemsNum) const override;
    void SetMode(int mode) override;
    void ResetExtras() override;
    void SetMaterial(std::shared_ptr<engine::Material> material) override;
    void SetSettings(int kind) override;
    void StretchToScreen() override;
    void SetLava(bool on) override;
    void ShowColourButton(bool shown) override;
    void RemoveDecorations() override;
    void SpawnDecorations(int itemsNum, int count) override;
    void OpenPlayScreen() override;
    void StopPlayScreen() override;
    bool IsPlayScreenOpen() const override;

private:
    void ShowScreenUi(bool shown);
};

}  // namespace slime
