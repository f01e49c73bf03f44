/*
 * Builds the economy's widgets from small steps: each helper makes a named child, places it from
 * its parent's centre and hangs widget components on it. Buttons, the loading indicator, the close
 * icon and the dialog card are all pictures from the same helper with more added on top. Callers
 * get raw pointers to objects that belong to the scene tree, so they live only as long as their
 * parent. A dialog is handed back hidden, and its owner has to activate the root to show it.
 */
#include "economy/ui/ui_kit.h"

#include <memory>

#include "core/rewarded_ads_checker.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/ui_panel.h"

namespace economy::ui {
namespace {

// The folder is added here, so callers pass a bare name: "icon_close" loads "UI/icon_close".
std::shared_ptr<engine::Sprite> Picture(engine::World& world, const std::string& name) {
    return world.resources().Load<engine::Sprite>("UI/" + name);
}

// The position is local to the parent and z stays 0; what lies over what is set by the widgets'
// depth.
engine::Object* Child(engine::Object& parent, const std::string& name, glm::vec2 position) {
    engine::Object* object = parent.CreateChild(name);
    object->transform().SetLocalPosition({position, 0});
    return object;
}

}  // namespace

engine::SpriteWidget* AddPicture(engine::Object& parent, const std::string& name,
                                 const std::string& picture, glm::vec2 position, glm::vec2 size,
                                 int depth) {
    auto* widget = Child(parent, name, position)->AddComponent<engine::SpriteWidget>();
    widget->sprite = Picture(parent.world(), picture);
    // Panels and buttons carry slice borders; icons have none and stretch.
    if (widget->sprite && widget->sprite->border() != glm::vec4(0)) {
        // The sprite is tested for null first because a picture that failed to load has no border
        // to ask for.
        widget->type = engine::SpriteDrawType::Sliced;
    }
    widget->size = size;
    widget->depth = depth;
    return widget;
}

engine::Label* AddText(engine::Object& parent, const std::string& name, const std::string& text,
                       glm::vec2 position, glm::vec2 size, float fontSize, int depth,
                       glm::vec4 colour) {
    auto* label = Child(parent, name, position)->AddComponent<engine::Label>();
    label->text = text;
    label->size = size;
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::Center;
    // Translations differ in length, so a long one is drawn smaller to stay in its box.
    label->overflow = engine::LabelOverflow::Shrink;
    label->depth = depth;
    label->color = colour;
    return label;
}

engine::Button* AddButton(engine::Object& parent, const std::string& name,
                          const std::string& colour, const std::string& text, glm::vec2 position,
                          glm::vec2 size, int depth) {
    engine::SpriteWidget* face =
        AddPicture(parent, name, "button_" + colour, position, size, depth);
    engine::Object& object = face->gameObject();
    object.AddComponent<engine::HitArea>();
    auto* button = object.AddComponent<engine::Button>();
    button->target = face;
    button->normalSprite = face->sprite;
    button->pressedSprite = Picture(parent.world(), "button_" + colour + "_pressed");
    if (!text.empty()) {
        // The caption is sized from the button: at 300 by 100 its box is 260 by 70 and its font
        // size 42. It sits one depth above the face so the face can't cover it, and an empty text
        // makes no label at all.
        AddText(object, "Text", text, {0, 4}, size - glm::vec2(40, 30), size.y * 0.42f, depth + 1,
                glm::vec4(1));
    }
    return button;
}

// The button's place, size and depth are copied once, so call this after they are final; moving
// the button later leaves the indicator behind.
void AddVideoLoading(engine::Button& videoButton, const std::string& text) {
    engine::Object& button = videoButton.gameObject();
    engine::Object* parent = button.parent();
    const engine::Widget* face = videoButton.target.get();
    // The indicator is made as a sibling and sized from the face, so without a parent or a face
    // nothing is added.
    if (!parent || !face) return;
    const glm::vec2 at(button.transform().localPosition());
    engine::SpriteWidget* loading =
        AddPicture(*parent, button.name() + "Loading", "button_grey", at, face->size, face->depth);
    AddText(loading->gameObject(), "Text", text, {0, 4}, face->size - glm::vec2(40, 30),
            face->size.y * 0.3f, face->depth + 1, glm::vec4(1));
    // The checker sits on the parent, not on the button it switches off, so hiding the button
    // doesn't hide the checker's own object too.
    auto* checker = parent->AddComponent<core::RewardedAdsChecker>();
    checker->objectsToDisable = {&button};
    checker->bufferingIcon = &loading->gameObject();
}

engine::Button* AddCloseButton(engine::Object& card, glm::vec2 cardSize, int depth) {
    // On a 600 by 660 card the centre lands at (266, 296), so the 84-unit icon reaches 8 units
    // past the card's top and right edges.
    engine::SpriteWidget* icon =
        AddPicture(card, "Close", "icon_close", cardSize * 0.5f - glm::vec2(34), {84, 84}, depth);
    icon->gameObject().AddComponent<engine::HitArea>();
    return icon->gameObject().AddComponent<engine::Button>();
}

void OnClick(engine::Button& button, const engine::Lived& owner, std::function<void()> fn) {
    button.onClick.Add(&owner, "economy", std::move(fn));
}

// Left and bottom are tied to 0 of the screen and right and top to 1, with no offset, so the
// widget follows any screen size.
void StretchOverScreen(engine::Widget& widget) {
    widget.anchors.left = {true, engine::AnchorTarget::Screen, 0, 0};
    widget.anchors.right = {true, engine::AnchorTarget::Screen, 1, 0};
    widget.anchors.bottom = {true, engine::AnchorTarget::Screen, 0, 0};
    widget.anchors.top = {true, engine::AnchorTarget::Screen, 1, 0};
}

Dialog AddDialog(engine::Object& parent, const std::string& name, const std::string& title,
                 glm::vec2 cardSize) {
    Dialog dialog;
    dialog.cardSize = cardSize;
    dialog.root = parent.CreateChild(name);
    // Where the anchors put it on the default screen, so it is right from its first frame.
    dialog.root->transform().SetLocalPosition({360, 640, 0});
    auto* panel = dialog.root->AddComponent<engine::UIPanel>();
    panel->modal = true;
    panel->panelDepth = kDialogPanelDepth;
    StretchOverScreen(*panel);

    auto* dim = dialog.root->CreateChild("Dim")->AddComponent<engine::SpriteWidget>();
    // A plain white sprite takes on the tint exactly; its alpha of 0.6 lets the game show through.
    dim->sprite = engine::Sprite::White();
    dim->color = {0.05f, 0.03f, 0.12f, 0.6f};
    StretchOverScreen(*dim);

    engine::SpriteWidget* card = AddPicture(*dialog.root, "Card", "panel", {0, 0}, cardSize, 1);
    dialog.card = &card->gameObject();
    // The title's box is 160 narrower than the card, which ends it 4 units short of the close
    // icon: on a 600-wide card at 220, where the icon begins at 224.
    AddText(*dialog.card, "Title", title, {0, cardSize.y * 0.5f - 80}, {cardSize.x - 160, 80}, 46,
            2);
    dialog.root->SetActive(false);
    return dialog;
}

}  // namespace economy::ui
