/*
 * Decides when to ask the player for a rating and opens the store page when the player agrees.
 * Start restores the prompt count and the last date or play time; CheckRuntime then measures the
 * wait, in played seconds for InGame and in clock time for Both, and ShowDialog starts the next
 * wait. The modes share reminderLastDateKey, which holds a float of seconds for InGame and a date
 * for Both, so timeCountType settles how the key is read and written. Offline triggers nothing in
 * either check.
 */
#include "economy/rate/rate_dialog.h"

#include <cmath>

#include "core/game_clock.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "engine/store/date_values.h"

namespace economy {
namespace {

// OnDisable removes the handler by this name and the same owner, so both calls must agree on it.
constexpr const char* kPauseHandler = "RateDialogPause";

}  // namespace

std::string StorePageUrl(const std::string& storeHost, const std::string& applicationId) {
    // Trailing slashes are dropped so the path added below follows exactly one.
    std::string host = storeHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/store/apps/details?id=" + applicationId;
}

bool IsAutoSaveMoment(float ingameTimer, float autoSaveTime) {
    // True in the first 10 ms of each period: with a period of 5, a timer at 10.004 leaves 4 ms
    // and saves, while 10.02 leaves 20 ms and does not. A period of zero or less turns saving off
    // and is tested first, before fmod would divide by it.
    return autoSaveTime > 0 && std::fmod(ingameTimer, autoSaveTime) * 1000 < 10;
}

RateDialog* RateDialog::Instance() {
    return engine::Instance<RateDialog>::Get();
}

void RateDialog::Awake() {
    engine::Instance<RateDialog>::Set(this);
    engine::Instance<core::RatePromptApi>::Set(this);
}

// The counted play time is kept when the game may be killed in the background.
void RateDialog::OnEnable() {
    engine::AppLifecycle::Of(world()).onPause.Add(this, kPauseHandler, [this](bool paused) {
        isPaused = paused;
        if (paused) SaveInGameTimer();
    });
}

void RateDialog::OnDisable() {
    engine::AppLifecycle::Of(world()).onPause.Remove(this, kPauseHandler);
}

void RateDialog::OnDestroy() {
    // Keeps the seconds counted since the last save.
    SaveInGameTimer();
}

void RateDialog::Start() {
    const engine::Settings& settings = engine::SettingsSystem::Of(world());
    rateUrl = StorePageUrl(settings.storeHost, settings.applicationId);
    // The order matters: CheckLastTimeOnStart may open the dialog, so closing it has to come
    // first, and it compares against currentShowTime, which CheckShowCounts sets.
    CloseUserDialog();
    CheckShowCounts();
    CheckLastTimeOnStart();
}

void RateDialog::CheckShowCounts() {
    engine::KeyValueStore& store = world().store();
    showCounts = store.GetInt(reminderShowCountKey, 0);
    CheckCurrentShowTime();
    // At a first run the wait begins now. Without a stored date, each start would fall back to the
    // current time and the check at start would never come due.
    if (timeCountType == TimeCountType::Both && showCounts == 0 &&
        !store.HasKey(reminderLastDateKey)) {
        engine::WriteDate(store, reminderLastDateKey, core::Now());
    }
}

void RateDialog::CheckCurrentShowTime() {
    currentShowTime = showCounts == 0 ? firstShowTime : secondShowTime;
}

void RateDialog::CheckLastTimeOnStart() {
    switch (timeCountType) {
        case TimeCountType::InGame:
            ingameTimer = world().store().GetFloat(reminderLastDateKey, 0);
            break;
        case TimeCountType::Both: {
            currentDate = core::Now();
            // Without a readable date the two dates are equal, and the test below is skipped.
            oldDate = engine::ReadDate(world().store(), reminderLastDateKey).value_or(currentDate);
            // At the first run the wait is checked whatever canShowInRuntime says.
            if (oldDate != currentDate && currentDate.SecondsSince(oldDate) >= currentShowTime) {
                ShowDialog();
            }
            break;
        }
        case TimeCountType::Offline:
            break;
    }
}

void RateDialog::CheckRuntime() {
    switch (timeCountType) {
        case TimeCountType::InGame:
            if (MayShow()) UpdateInGameTimer();
            break;
        case TimeCountType::Both:
            if (dialogOpened || !canShowInRuntime) return;
            currentDate = core::Now();
            difference = currentDate.SecondsSince(oldDate);
            if (difference >= currentShowTime) ShowDialog();
            break;
        case TimeCountType::Offline:
            break;
    }
}

// Game time: a paused game counts nothing.
void RateDialog::UpdateInGameTimer() {
    ingameTimer += world().time().deltaTime;
    if (IsAutoSaveMoment(ingameTimer, autoSaveTime)) SaveInGameTimer();
    if (!dialogOpened && canShowInRuntime && ingameTimer >= currentShowTime) ShowDialog();
}

void RateDialog::SaveInGameTimer() {
    // In the other modes the key is not a number of seconds, and a float written here would
    // replace the date.
    if (timeCountType == TimeCountType::InGame) {
        world().store().SetFloat(reminderLastDateKey, ingameTimer);
    }
}

void RateDialog::ShowDialog() {
    if (!MayShow()) return;
    engine::log::Info("ShowDialog");
    dialogOpened = true;
    showCounts += 1;
    currentShowTime = secondShowTime;
    // CheckRuntime measures from oldDate for Both, so the next wait counts from this prompt; its
    // callers in that mode set currentDate just before.
    oldDate = currentDate;
    engine::KeyValueStore& store = world().store();
    if (timeCountType == TimeCountType::InGame) {
        // The next prompt waits its own time from here; the key keeps holding seconds.
        ingameTimer = 0;
        SaveInGameTimer();
    } else {
        engine::WriteDate(store, reminderLastDateKey, currentDate);
    }
    store.SetInt(reminderShowCountKey, showCounts);
    if (dialogContainer) dialogContainer->SetActive(true);
}

void RateDialog::Rate() {
    engine::OpenHttpsUrl(world(), rateUrl);
    CloseUserDialog();
}

void RateDialog::CloseUserDialog() {
    dialogOpened = false;
    if (dialogContainer) dialogContainer->SetActive(false);
}

}  // namespace economy
