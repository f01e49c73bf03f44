#pragma once
// Shows another label's text, for a shadow or a second place of the same number.
#include "engine/core/handle.h"
#include "engine/ui/label.h"

namespace services {

class CopyLabelText final : public engine::Component {
public:
    engine::Handle<engine::Label> labelFrom;
    engine::Handle<engine::Label> labelTo;

    void Update() override;
};

}  // namespace services
