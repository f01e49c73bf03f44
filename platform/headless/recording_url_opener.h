#pragma once
// A URL opener that only writes down the addresses it was given, for tests and headless runs.
#include <string>
#include <vector>

#include "engine/platform/url_opener.h"

namespace platform {

class RecordingUrlOpener final : public engine::UrlOpener {
public:
    bool Open(const std::string& url) override;

    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
