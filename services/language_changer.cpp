/*
 * Chooses one language from the system language and writes it into the listed pictures, then the
 * labels. Each entry checks its own widget and content, so a gap in one does not hold up the
 * others.
 */
#include "services/language_changer.h"

#include "engine/platform/system_language.h"

namespace services {

void LabelLanguageInfo::Apply(const std::string& text) const {
    if (uiLabel && !text.empty()) uiLabel->text = text;
}

void SpriteLanguageInfo::Apply(const std::shared_ptr<engine::Sprite>& picture) const {
    if (ui2dSprite && picture) ui2dSprite->sprite = picture;
}

void LanguageChanger::ApplyCurrentlanguage() {
    // The debug flag only turns Russian into English; on a device in another language it changes
    // nothing.
    if (engine::SystemLanguage::IsRussian() && !IsDebugInverseLanguages) {
        ApplyRussianLanguage();
    } else {
        ApplyEnglishLanguage();
    }
}

void LanguageChanger::ApplyRussianLanguage() {
    for (const SpriteLanguageInfo& info : spritesLanguageInfo) info.ApplyRussianLanguage();
    for (const LabelLanguageInfo& info : labelsLanguageInfo) info.ApplyRussianLanguage();
}

void LanguageChanger::ApplyEnglishLanguage() {
    for (const SpriteLanguageInfo& info : spritesLanguageInfo) info.ApplyEnglishLanguage();
    for (const LabelLanguageInfo& info : labelsLanguageInfo) info.ApplyEnglishLanguage();
}

}  // namespace services
