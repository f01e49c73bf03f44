#pragma once
// The settings the game ships with, as a test world should see them: the data folder's defaults
// with nothing from the environment.
#include <optional>
#include <string_view>

#include "engine/platform/settings.h"
#include "engine/scene/data_folder.h"

namespace testing_settings {

inline engine::Settings ShippedSettings() {
    return engine::LoadSettings(engine::DataFile("settings.default.json"), {},
                                [](std::string_view) { return std::nullopt; });
}

}  // namespace testing_settings
