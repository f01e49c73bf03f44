#pragma once
// A video-reward button that pays crystals, through the crystal video offer.
#include "core/time_based_item.h"

namespace economy {

class CustomCurrencyController;

class CustomCurrencyTBI final : public core::TimeBasedItem {
public:
    engine::Handle<CustomCurrencyController> ccc;

    void Start() override;
    void ShowUserDialog() override;
    void OnVideoShown() override;
};

}  // namespace economy
