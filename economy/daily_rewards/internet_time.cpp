/*
 * Asks the time server for a reply and turns it into a TrustedTime. Each failure passes through
 * Offline, which logs the reason and falls back to core::Now(), so the callback gets one kind of
 * result and has to look only at the offline flag.
 */
#include "economy/daily_rewards/internet_time.h"

#include "core/game_clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/platform/web_get.h"

namespace economy {
namespace {

TrustedTime Offline(const std::string& why) {
    engine::log::Warning("Daily rewards are offline: " + why);
    return {core::Now(), true};
}

// The checks go from reply to header to date, each guarding the value the next one reads and each
// logging its own reason.
TrustedTime FromReply(const engine::WebGetReply& reply) {
    if (!reply.replied()) return Offline(reply.error);
    const std::optional<std::string> header = reply.Header("date");
    if (!header) return Offline("the time server's reply has no Date header");
    const std::optional<engine::StoredDate> date = engine::StoredDate::ParseHttpDate(*header);
    if (!date) return Offline("the time server's Date header \"" + *header + "\" is not a date");
    return {*date, false};
}

}  // namespace

// The callback is moved into the reply handler because the request outlives this call.
void InternetTime::GetInternetTimeSafe(engine::Component& owner, Callback callback) {
    engine::World& world = owner.world();
    const engine::Settings& settings = engine::SettingsSystem::Of(world);
    // The date is all that is read: no body is taken from the server.
    engine::WebGet::Of(world).Get(
        owner,
        {.url = settings.timeServer, .bodyCap = 0, .timeoutSeconds = settings.webTimeoutSeconds},
        [callback = std::move(callback)](const engine::WebGetReply& reply) {
            callback(FromReply(reply));
        });
}

}  // namespace economy
