#include "core/ui_kit_toast.h"

#include <algorithm>

#include "core/ui_kit.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_panel.h"

namespace core {
namespace {

constexpr const char* kToastName = "Toast";
constexpr glm::vec2 kToastSize{640, 112};
// Under the middle of the screen, below the modal cards, where a message about a press on one of
// their buttons does not hide the card.
constexpr glm::vec2 kToastPlace{0, 250};

}  // namespace

void Toast::SetText(const std::string& text) {
    if (engine::Label* shown = label.get()) shown->text = text;
}

void Toast::DestroyToast() {
    // Hidden at once: the object itself goes at the end of the frame.
    gameObject().SetActive(false);
    world().Destroy(&gameObject());
}

void Toast::Start() {
    startTime = world().time().unscaledTime;
}

void Toast::Update() {
    const double fading = world().time().unscaledTime - startTime - holdTime;
    const float alpha = fadeTime > 0 ? 1.0f - static_cast<float>(std::max(0.0, fading) / fadeTime)
                                     : (fading > 0 ? 0.0f : 1.0f);
    if (engine::Widget* widget = gameObject().GetComponent<engine::Widget>()) {
        widget->SetAlpha(std::max(alpha, 0.0f));
    }
    if (alpha <= 0) DestroyToast();
}

Toast* ShowToast(engine::Object& uiRoot, const std::string& text, float holdTime) {
    for (engine::Object* shown : uiRoot.FindChildrenWithPrefix(kToastName)) {
        if (Toast* toast = shown->GetComponent<Toast>()) toast->DestroyToast();
    }
    engine::Object* object = uiRoot.CreateChild(kToastName);
    auto* panel = object->AddComponent<engine::UIPanel>();
    panel->panelDepth = kToastPanelDepth;
    panel->size = kToastSize;
    PinToSafeArea(*panel, {0.5f, 0}, kToastPlace);
    // Where the anchors put it on the default screen, so it is right from its first frame.
    object->transform().SetLocalPosition({360, kToastPlace.y, 0});
    AddPicture(*object, "Plate", "panel_dark", {0, 0}, kToastSize, 0);
    auto* toast = object->AddComponent<Toast>();
    toast->holdTime = holdTime;
    toast->label =
        AddText(*object, "Text", text, {0, 2}, kToastSize - glm::vec2(50, 24), 32, 1, glm::vec4(1));
    return toast;
}

}  // namespace core
