#pragma once
// The trusted time of the daily rewards: the Date header of the reply of the time server (the
// "timeServer" setting), so that moving the device's clock wins nothing. Without a readable
// date in time (no network, no reply before the timeout, a reply without a good Date header)
// the time is the device's own clock, marked offline; the callers then pay and store nothing.
#include <functional>

#include "engine/store/stored_date.h"

namespace engine {
class Component;
}

namespace economy {

struct TrustedTime {
    engine::StoredDate date;
    bool offline = false;
};

class InternetTime {
public:
    using Callback = std::function<void(const TrustedTime&)>;
    // The callback runs on the main thread in a later frame (the same frame in a repeatable run),
    // unless owner is gone by then.
    static void GetInternetTimeSafe(engine::Component& owner, Callback callback);
};

}  // namespace economy
