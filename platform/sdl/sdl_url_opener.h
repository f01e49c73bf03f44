#pragma once
// Opens addresses with SDL's URL opener, which hands them to the system's browser directly.
#include "engine/platform/url_opener.h"

namespace platform {

class SdlUrlOpener final : public engine::UrlOpener {
public:
    bool Open(const std::string& url) override;
};

void InstallSdlUrlOpener(engine::World& world);

}  // namespace platform
