/*
 * Logs and stores each address instead of opening it, and reports success.
 */
#include "platform/headless/recording_url_opener.h"

#include "engine/core/log.h"

namespace platform {

bool RecordingUrlOpener::Open(const std::string& url) {
    engine::log::Info("Open URL " + url);
    opened_.push_back(url);
    return true;
}

}  // namespace platform
