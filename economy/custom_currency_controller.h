/*
 * Declares the scene component behind the crystal dialogs, with handles to their objects, labels
 * and icons and to the item and button being served. A crystal-priced lock item enters through
 * ShowBuyDialog and a crystal video button through ShowRewardDialog, each passing itself. The
 * button comes back to CloseRewardDialog once its video has been shown.
 */
#pragma once
// The crystal dialogs: the video offer of a crystal video button, the buy dialog of a
// crystal-priced lock item and the not-enough-crystals dialog. Every spending path asks
// CanBuyForCrystals first.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"

namespace economy {

class CustomCurrencyData;
class CustomCurrencyLI;
class CustomCurrencyTBI;

class CustomCurrencyController final : public engine::Component {
public:
    engine::Handle<engine::Object> rewardDialogUI;
    engine::Handle<engine::Label> rewardRewardLabel;
    engine::Handle<engine::Object> noCrystalsDialogUI;
    engine::Handle<engine::Object> buyDialogUI;
    engine::Handle<engine::Label> buyPriceLabel;
    // A lock item takes one of these two icons in its InitLockItem: the custom one when priced in
    // crystals, otherwise the default one.
    std::shared_ptr<engine::Sprite> defaultCurrencyIconSprite;
    std::shared_ptr<engine::Sprite> customCurrencyIconSprite;
    engine::Handle<CustomCurrencyLI> currentLI;
    engine::Handle<CustomCurrencyTBI> currentTBI;
    engine::Handle<CustomCurrencyData> ccd;

    static CustomCurrencyController* Instance();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool CanBuyForCrystals(int price) const;
    bool SpinRoulette(int spinPrice);

    void ShowRewardDialog(CustomCurrencyTBI* tbi);
    void CloseRewardDialog();
    // Confirming the offer goes straight to the video; no price is checked here.
    void RewardDialogYes() { ShowVideoBanner(); }
    void ShowBuyDialog(CustomCurrencyLI* li);
    void OpenBuyDialog();
    void CloseBuyDialog();
    void BuyDialogYes();
    void OpenNoCrystalsDialog();
    void CloseNoCrystalsDialog();
    void SetTimeBasedItem(CustomCurrencyTBI* tbi);
    void ClearTimeBasedItem();
    void SetLockItem(CustomCurrencyLI* li);
    void ClearLockItem();
    void ShowVideoBanner();

private:
    CustomCurrencyData* Store() const;
};

}  // namespace economy
