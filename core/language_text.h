#pragma once
// One row of the game's text table: a key and the text in each of the game's two languages.
#include <string>

namespace core {

struct LanguageText {
    std::string name;
    std::string english;
    std::string russian;
};

}  // namespace core
