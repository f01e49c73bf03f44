#pragma once
// The selection screen's "plus" buttons (the top bar's two video-reward buttons): hidden while a
// slime or a mini-game covers the screen, shown again on the selection screen.
#include <vector>

#include "core/selection_api.h"
#include "engine/core/handle.h"

namespace catalogue {

class PlusController final : public core::PlusButtonsApi {
public:
    bool showOnStart = true;
    std::vector<engine::Handle<engine::Object>> plusButtons;

    static PlusController* Instance();

    void Awake() override;
    void Start() override;

    void SetActive(bool shown);
    void ShowPlusButtons() override { SetActive(true); }
    void HidePlusButtons() override { SetActive(false); }
};

}  // namespace catalogue
