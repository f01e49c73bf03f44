/*
 * Loads the promo codes from their JSON table, turns an expiry vector into a date and pays out a
 * single reward. Each code row has its own reader and each reward in it a nested one, and a
 * failure in either keeps the code out of the list. Expiries are tested with the same conversion
 * that redemption uses later. Only the words of kept rows are remembered, so a broken row does not
 * block a later good one with the same word.
 */
#include "economy/promo_codes/promo_code.h"

#include <cmath>
#include <set>

#include "core/wallet_api.h"
#include "engine/scene/table_reader.h"

namespace economy::PromoCodes {
namespace {

using json = nlohmann::json;

// In the order of PromoRewardItemType, since the index found is cast to it.
constexpr const char* kRewardNames[] = {"Money", "Custom"};

// The shortest decimal form of a float: 10 for 10.0, 1.5 for 1.5.
std::string Shortest(float value) {
    // std::to_string writes six decimals: 10 gives "10.000000", which loses its zeros and then its
    // point. The point stops the erasing, so the zero of 10 itself stays.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void PromoRewardItem::GetReward() const {
    if (type != PromoRewardItemType::Money) return;
    if (core::WalletApi* wallet = core::WalletApi::Instance()) wallet->AddCurrency(value, true);
}

std::optional<engine::StoredDate> GenerateDateTimeFromVector3(glm::vec3 expireDate) {
    // The vector is day first but the text is month first: {1, 10, 2018} becomes "10.1.2018", the
    // first of October.
    return engine::StoredDate::ParseMonthDayYear(
        Shortest(expireDate.y) + "." + Shortest(expireDate.x) + "." + Shortest(expireDate.z));
}

std::vector<PromoCode> LoadPromoCodes(const std::filesystem::path& file) {
    engine::TableErrors errors(file.filename().string());
    const json document = engine::ReadTableFile(file, errors);
    std::vector<PromoCode> codes;
    if (document.is_null()) return codes;
    std::set<std::string> words;
    const std::span<const json> rows = engine::TableRows(document, "codes", errors);
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors, "codes[" + std::to_string(i) + "]");
        PromoCode code;
        r.Require({"word", "rewards"});
        r.ReadName("word", code.promoWord);
        if (r.Has("expires")) {
            code.useExpireDate = true;
            float dayMonthYear[3] = {1, 10, 2018};
            r.Read("expires", std::span<float>(dayMonthYear), 1, 9999);
            code.expireDate = {dayMonthYear[0], dayMonthYear[1], dayMonthYear[2]};
            if (!GenerateDateTimeFromVector3(code.expireDate)) {
                r.Error("expires", "is not a day of the calendar");
            }
        }
        const std::span<const json> rewards = r.Items("rewards");
        for (size_t k = 0; k < rewards.size(); ++k) {
            engine::TableRowReader item(rewards[k], errors,
                                        r.rowName() + ".rewards[" + std::to_string(k) + "]");
            PromoRewardItem reward;
            int type = 0;
            item.Require({"type", "value"});
            item.ReadChoice("type", kRewardNames, type);
            reward.type = static_cast<PromoRewardItemType>(type);
            item.Read("value", reward.value, 0, 1'000'000);
            if (item.KeepRow()) {
                code.rewardItems.push_back(reward);
            } else {
                // One unreadable reward rejects the whole code, so a code never pays just a part
                // of what its row lists.
                r.Error("rewards", "holds a reward that could not be read");
            }
        }
        if (words.contains(code.promoWord)) {
            r.Error("word", "\"" + code.promoWord + "\" is already a code; the first one stands");
        }
        if (r.KeepRow()) {
            // The word is copied into the set before the move below, which may leave promoWord
            // empty.
            words.insert(code.promoWord);
            codes.push_back(std::move(code));
        }
    }
    return codes;
}

}  // namespace economy::PromoCodes
