#pragma once
// On a button: a press replaces the loaded scenes with levelName, loaded in the background.
#include <string>

#include "engine/core/component.h"

namespace catalogue {

class LoadLevelOnClickAsync : public engine::Component {
public:
    std::string levelName;

    void OnEnable() override;
    void OnDisable() override;

    void OnPress();
    engine::Routine LoadNewLevel();

private:
    bool loading_ = false;
};

}  // namespace catalogue
