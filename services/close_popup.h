#pragma once
// A close button that hides its popup.
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace services {

class ClosePopup final : public engine::Component {
public:
    engine::Handle<engine::Object> popup;

    void OnClick();
};

}  // namespace services
