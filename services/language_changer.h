#pragma once
// Puts a screen's fixed labels and pictures into the player's language once, when the screen
// first runs. Entries with no widget, or nothing for the language, keep what the scene gave them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

namespace services {

struct LabelLanguageInfo {
    engine::Handle<engine::Label> uiLabel;
    std::string russian;
    std::string english;

    void ApplyRussianLanguage() const { Apply(russian); }
    void ApplyEnglishLanguage() const { Apply(english); }

private:
    void Apply(const std::string& text) const;
};

struct SpriteLanguageInfo {
    engine::Handle<engine::SpriteWidget> ui2dSprite;
    std::shared_ptr<engine::Sprite> russian;
    std::shared_ptr<engine::Sprite> english;

    void ApplyRussianLanguage() const { Apply(russian); }
    void ApplyEnglishLanguage() const { Apply(english); }

private:
    void Apply(const std::shared_ptr<engine::Sprite>& picture) const;
};

class LanguageChanger final : public engine::Component {
public:
    std::vector<SpriteLanguageInfo> spritesLanguageInfo;
    std::vector<LabelLanguageInfo> labelsLanguageInfo;
    // Shows English on a Russian device, to check the screen's other language.
    bool IsDebugInverseLanguages = false;

    void Start() override { ApplyCurrentlanguage(); }

    void ApplyCurrentlanguage();
    void ApplyRussianLanguage();
    void ApplyEnglishLanguage();
};

}  // namespace services
