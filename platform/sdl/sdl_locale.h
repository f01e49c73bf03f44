#pragma once
// The system's preferred language as SDL reports it ("ru_RU", "en"), empty when it says nothing.
#include <string>

namespace platform {

std::string PreferredLocale();

}  // namespace platform
