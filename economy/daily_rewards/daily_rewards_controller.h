#pragma once
// The calendar of daily rewards: one reward each calendar day, the next one claimable from the
// next local midnight, back to the first day after the last one or after a day missed. The time
// is the time server's (InternetTime), kept running on real time between fetches; without it
// the calendar does not show and nothing is paid or stored.
#include <functional>
#include <string>
#include <vector>

#include "core/bonus_panel_api.h"
#include "core/sound_api.h"
#include "economy/daily_rewards/daily_rewards_rules.h"
#include "economy/daily_rewards/internet_time.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/store/stored_date.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_table.h"

namespace economy {

class ClaimButton;
class DailyRewardItemMono;

// The icons and the sound of one reward kind.
struct DailyRewardSprite {
    DailyRewardType type = DailyRewardType::Money;
    core::SoundClip getRewardSound;
    std::vector<std::shared_ptr<engine::Sprite>> activeIcons;
};

class DailyRewardsController final : public core::DailyRewardsApi {
public:
    DailyRewardsPeriod rewardsPeriod = DailyRewardsPeriod::Week;
    // Seconds after the next claim moment before the calendar starts again; in debug mode also
    // the wait between claims.
    int updateDayTime = 86401;
    std::vector<DailyRewardSprite> rewardItemSprites;
    bool generateDailyRewards = true;
    int generatedRewardStartValue = 100;
    int generatedRewardStepValue = 50;
    int generatedRewardBonusStep = 7;
    DailyRewardType mainGeneratedRewardType = DailyRewardType::Money;
    DailyRewardType bonusGeneratedRewardType = DailyRewardType::Crystals;
    std::vector<DailyRewardItem> dailyRewards;
    engine::Handle<engine::Object> dailyRewardContainer;
    engine::Handle<engine::Object> offlineDialog;
    engine::Handle<ClaimButton> claimButton;
    bool useOpenButton = false;
    bool hideOpenButtonIfRewardClaimed = true;
    engine::Handle<engine::Object> openButton;
    bool closeDailyRewardContainerOnStart = true;
    bool useUIGenerator = true;
    // Builds one day's cell (with its DailyRewardItemMono) on the object it is given.
    std::function<void(engine::Object& cell)> rewardItemTemplate;
    engine::Handle<engine::Object> rewardItemsContainer;
    std::vector<engine::Handle<DailyRewardItemMono>> rewardItemsMono;
    bool useTable = true;
    engine::Handle<engine::UITable> uiTableScript;
    TableGridType tableGridType = TableGridType::OneRow;
    int customTableGridCols = 4;
    engine::Handle<engine::ScrollView> itemsScrollView;
    bool needDragScrollView = true;
    engine::Handle<engine::Object> dragScrollView;
    int currentRewardDay = 0;
    bool debug = false;
    engine::Handle<engine::Label> debugCoundownLabel;
    bool isUpdated = false;
    bool needCountDown = false;
    bool needToBeCentered = false;
    bool updateOnce = true;
    engine::StoredDate currentDate;
    engine::StoredDate nextClaimDate;
    // currentDate - nextClaimDate, seconds.
    double difference = 0;
    std::string prefKey = "DailyRewardDay";
    std::string prefTimeKey = "DailyRewardLastClaimDate";

    static DailyRewardsController* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // The bonus panel opens it.
    void OpenRewardsWindow() override { InitRewards(); }
    void CloseRewardsWindow();
    // The claim button.
    void ClaimReward() { ClaimCurrentDailyReward(); }
    // Today's reward is claimed.
    bool ClaimToday() const;
    void ResetDailyRewards();

    void InitRewards();
    void Init();
    void CheckLastTime();
    void GenerateDailyRewards();
    void UpdateDailyRewards();
    void CreateDailyRewardItemsUI();
    void UpdateDailyRewardItemsUI();
    void ClaimCurrentDailyReward();
    void SaveRewardData();
    void UpdateLastTime();

    std::vector<std::shared_ptr<engine::Sprite>> GetRewardIconByType(DailyRewardType type) const;
    core::SoundClip GetRewardSoundByType(DailyRewardType type) const;

    int days() const { return static_cast<int>(dailyRewards.size()); }

private:
    void SetClaimButton(bool enabled);
    void ApplyOpenButtonRule();
    void ShowContainer(bool shown);
    void InitCell(DailyRewardItemMono& cell, int day) const;
    void OnResumeTime(const TrustedTime& time);
    void UpdateAvalabilityRuntime();
};

}  // namespace economy
