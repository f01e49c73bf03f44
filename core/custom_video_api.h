#pragma once
// The own cross-promotion video as the other rooms see it: games that read touches themselves
// stop taking input while it plays and take it again when it closes. The cross-promotion
// controller raises both.
#include "engine/core/event.h"

namespace core {

struct CustomVideoAdsEvents {
    static inline engine::Event<> OnCustomVideoShown;
    static inline engine::Event<> OnCustomVideoClose;
};

}  // namespace core
