#pragma once
// Writes down what an ad SDK tells the game about its start and its rewarded videos, a line a
// call: "initialized", "loaded", "loadFailed CODE", "displayed", "reward", "hidden",
// "displayFailed CODE"; each line starts with the frame number when asked.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/ad_sdk.h"

namespace test_support {

class AdCallbackLog : public engine::Component {
public:
    void Listen(engine::AdSdk& sdk, bool withFrames = false);

    std::vector<std::string> lines;

private:
    void Note(const std::string& what);

    bool withFrames_ = false;
};

}  // namespace test_support
