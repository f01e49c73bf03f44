#pragma once
// The promo window: the player types a code; each known code pays once per installation, up to
// the end of its expiry day when it has one. Every refusal (unknown, used, expired, empty) shows
// the same notice and changes nothing else.
#include <string>
#include <vector>

#include "economy/promo_codes/promo_code.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace economy::PromoCodes {

class PromoCodeController final : public engine::Component {
public:
    std::vector<PromoCode> promoCodes;
    engine::Handle<engine::Object> promoWindow;
    engine::Handle<engine::Label> userInputLabel;
    engine::Handle<engine::Object> invalidCode;
    std::string prefPrefix = "PromoCode_";
    // The text input on the object of userInputLabel.
    engine::Handle<engine::TextInput> userInputScript;
    engine::StoredDate currentDate;
    // currentDate - the expiry, whole days.
    int difference = 0;

    void Awake() override { InitPromoCodes(); }
    void Start() override { ClosePromoWindow(); }

    void OpenPromoWindow();
    void ClosePromoWindow();
    void CheckPromoCode() { CheckPromoCodeInList(); }
    void CheckPromoCodeInList();

    void InitPromoCodes();
    void SaveCodeUse(const std::string& prefKey);
    bool LoadCodeUse(const std::string& prefKey) const;
};

}  // namespace economy::PromoCodes
