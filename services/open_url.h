#pragma once
// A button that opens a web page (the store page, the privacy policy) in the browser. Only https
// addresses are opened.
#include <string>

#include "engine/core/component.h"

namespace services {

class OpenUrl final : public engine::Component {
public:
    std::string andoidURL;
    // Kept for the other platforms' builds; this build reads only andoidURL and android.
    std::string iosURL;
    std::string wp8URL;
    bool android = true;
    bool IOS = true;
    bool WP8 = true;

    // A button switched off for this platform disappears.
    void Start() override;
    void OnClick();
};

}  // namespace services
