#pragma once
// Keeps one object shown exactly when another is (its own flag, not its parents').
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace services {

class CopyActive final : public engine::Component {
public:
    engine::Handle<engine::Object> fromObject;
    engine::Handle<engine::Object> toObject;

    void Start() override { Copy(); }
    void Update() override { Copy(); }

private:
    void Copy();
};

}  // namespace services
