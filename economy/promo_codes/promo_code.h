#pragma once
// A promo code and what it pays; redeemed codes are remembered under "PromoCode_" + the word.
#include <filesystem>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/stored_date.h"

namespace economy::PromoCodes {

enum class PromoRewardItemType { Money = 0, Custom = 1 };

struct PromoRewardItem {
    PromoRewardItemType type = PromoRewardItemType::Money;
    int value = 0;

    // Money goes to the wallet (and counts for the coin achievement); Custom pays nothing here.
    void GetReward() const;
};

struct PromoCode {
    bool used = false;
    std::string promoWord;
    bool useExpireDate = false;
    // Day, month, year: valid to the end of that day, local time.
    glm::vec3 expireDate{1, 10, 2018};
    std::vector<PromoRewardItem> rewardItems;
};

// The expiry's local midnight, read month first whatever the device's locale; empty when the
// vector names no day of the calendar (a fraction, 31 February).
std::optional<engine::StoredDate> GenerateDateTimeFromVector3(glm::vec3 expireDate);

// The codes of assets/data/promo_codes.json, checked with file and field named in every error:
// a code with no word, a word seen before (the first is kept) or an expiry that is no date is
// left out, so it is refused when typed.
std::vector<PromoCode> LoadPromoCodes(const std::filesystem::path& file);

}  // namespace economy::PromoCodes
