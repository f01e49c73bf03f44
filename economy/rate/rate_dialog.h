#pragma once
// The prompt that asks the player to rate the game in the store. It opens by itself after a wait:
// an hour of counted play by default, seven days for each later prompt when more than one is
// allowed. What was counted and how many prompts were shown are stored, so the wait survives
// restarts. The play screen and the mini-games keep it from opening while the player is busy.
#include <string>

#include "core/rate_prompt_api.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/store/stored_date.h"

namespace economy {

enum class TimeCountType { InGame = 0, Offline = 1, Both = 2 };

class RateDialog final : public core::RatePromptApi {
public:
    bool disableInIOS = true;
    bool clearPrefs = false;
    TimeCountType timeCountType = TimeCountType::InGame;
    // At most one prompt ever.
    bool showOnce = true;
    // Seconds between saves of the counted play time.
    float autoSaveTime = 30;
    float firstShowTime = 3600;
    float secondShowTime = 604800;
    engine::Handle<engine::Object> dialogContainer;
    bool canShowInRuntime = true;
    std::string rateUrl;
    int showCounts = 0;
    float currentShowTime = 0;
    engine::StoredDate currentDate;
    engine::StoredDate oldDate;
    // currentDate - oldDate, seconds.
    double difference = 0;
    std::string reminderLastDateKey = "RateDialogReminderLastDate";
    std::string reminderShowCountKey = "RateDialogReminderShowCount";
    bool dialogOpened = false;
    bool isPaused = false;
    float ingameTimer = 0;

    static RateDialog* Instance();

    void Awake() override;
    void Start() override;
    void Update() override { CheckRuntime(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetCanShowInRuntime(bool can) override { canShowInRuntime = can; }

    void ShowDialog();
    // The rate button.
    void Rate();
    // The close button.
    void CloseUserDialog();
    void CheckShowCounts();
    void CheckCurrentShowTime();
    void CheckLastTimeOnStart();
    void CheckRuntime();
    void UpdateInGameTimer();

private:
    bool MayShow() const { return !showOnce || showCounts == 0; }
    void SaveInGameTimer();
};

// The store page of the game: the store's host, "/store/apps/details" and "id" = the game's id.
std::string StorePageUrl(const std::string& storeHost, const std::string& applicationId);

// The counted time is saved on a frame that ends less than 10 ms after a multiple of the period.
bool IsAutoSaveMoment(float ingameTimer, float autoSaveTime);

}  // namespace economy
